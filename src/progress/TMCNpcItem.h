#pragma once
// A chapter badge: shows RunBg for the current main chapter, PassBg for an earlier one and LockBg
// for a later one, refreshed when enabled and at each chapter start.

#include "engine/core/Component.h"

namespace engine {
class Node;
}

class TMCNpcItem : public engine::Component {
public:
    int ChapterId = 0;
    engine::Node* LockBg = nullptr;
    engine::Node* RunBg = nullptr;
    engine::Node* PassBg = nullptr;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
