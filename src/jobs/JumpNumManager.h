#pragma once
// Floating labels: a label copied from a template rises from the root's centre and hides again;
// hidden labels wait under the root and are taken again before a new copy is made.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

class JumpNumManager : public engine::Component {
public:
    static constexpr float kRise = 150;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kHoldSeconds = 0.2f;

    engine::Node* jumpNum = nullptr;  // the template (inactive)

    // One label showing `showText`, rising and then hidden.
    engine::Node* ShowJumpNum1(const std::string& showText);
    size_t PoolSize() const { return pool_.size(); }
    size_t ShownCount() const;

private:
    engine::Node* Take();

    std::vector<engine::Handle<engine::Node>> pool_;  // every copy made, shown or waiting
};
