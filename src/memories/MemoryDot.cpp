/*
 * Makes the dot as a small inactive panel that is no raycast target, leaving taps to the button
 * beneath; Set accepts a null dot.
 */
#include "memories/MemoryDot.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "ui/frame/UILayout.h"

namespace MemoryDot {

engine::Node* Make(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Image* img = UILayout::Panel(name, parent, pos, {28, 28}, {0.93f, 0.2f, 0.2f, 1});
    img->SetRaycastTarget(false);
    img->node()->SetActive(false);
    return img->node();
}

void Set(engine::Node* dot, bool shown) {
    if (dot) dot->SetActive(shown);
}

}  // namespace MemoryDot
