/*
 * Builds the basic UI nodes that window layouts are put together from. Everything but the
 * stretched node goes through one centred rectangle, to which an image or a text is added; a
 * button is an image panel with a click component and, if wanted, a caption. The functions keep no
 * state, and each new node is created under the given parent.
 */
#include "ui/UILayout.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace UILayout {

engine::Node* Rect(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::Node* n = engine::Node::CreateUI(name, parent);
    engine::RectTransform* rt = n->rectTransform();
    // With both anchors on the parent's centre, the size delta is the node's real size and the
    // position is an offset from that centre.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return n;
}

engine::Node* Stretch(const std::string& name, engine::Node* parent) {
    engine::Node* n = engine::Node::CreateUI(name, parent);
    n->rectTransform()->StretchToParent();
    return n;
}

engine::Image* Panel(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                     engine::Color color) {
    auto* img = Rect(name, parent, pos, size)->AddComponent<engine::Image>();
    img->SetColor(color);
    return img;
}

engine::Text* Label(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                    const std::string& text, int fontSize, engine::TextAnchor align, engine::Color color) {
    auto* t = Rect(name, parent, pos, size)->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(align);
    t->SetColor(color);
    return t;
}

engine::Button* MakeButton(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                           engine::Color color, const std::string& caption, const std::string& captionName) {
    engine::Image* img = Panel(name, parent, pos, size, color);
    auto* b = img->node()->AddComponent<engine::Button>();
    b->SetTargetGraphic(img);
    // An empty caption name means no label at all, while an empty caption still makes a label that
    // can be filled later.
    if (!captionName.empty()) {
        Label(captionName, img->node(), {0, 0}, size, caption, 30, engine::TextAnchor::MiddleCenter,
              engine::Color::White());
    }
    return b;
}

}  // namespace UILayout
