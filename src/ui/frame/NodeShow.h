#pragma once
// Shows or hides a node that a layout may not have (a null node is left alone).

#include "engine/core/Node.h"

namespace ui {

inline void Show(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}

}  // namespace ui
