#pragma once
// A node marker for line drawings: the transforms it connects from and to. No behaviour.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class UIConnectNode : public engine::Component {
public:
    std::vector<engine::Transform*> inNodes;
    std::vector<engine::Transform*> outNodes;
};
