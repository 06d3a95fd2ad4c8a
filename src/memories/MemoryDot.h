#pragma once
// The album's red dots: a small red mark whose node is shown or hidden. The cells set their dots
// while their pages are still being built, before the dots' own components would wake, so the mark
// is a plain node rather than an animated UIRedPoint.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace MemoryDot {

engine::Node* Make(const std::string& name, engine::Node* parent, engine::Vec2 pos);  // hidden
void Set(engine::Node* dot, bool shown);

}  // namespace MemoryDot
