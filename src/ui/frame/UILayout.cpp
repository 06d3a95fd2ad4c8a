/*
 * Builds the nodes of a window layout from code, each call returning the node or component it made
 * so the caller can go on from there. Rect places a node, Panel and Label add a graphic to it, and
 * MakeButton, RedDot and Bar start from a Panel and add their behaviour. Shapes come from Theme,
 * while the colour passed in stays on the image as its tint.
 */
#include "ui/frame/UILayout.h"

#include "ui/frame/Theme.h"

#include "core/audio/ButtonClickSound.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"

namespace UILayout {

engine::Node* Rect(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::Node* n = engine::Node::CreateUI(name, parent);
    engine::RectTransform* rt = n->rectTransform();
    // With both anchors on the parent's centre, pos is the offset between the two centres and the
    // size delta is the size itself. At pos {0, 150} with size {200, 60} a node spans 120 to 180
    // above the parent's centre.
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
    if (Theme::TakesCard(color, size.x, size.y)) Theme::Skin(img, Theme::Shape::Card);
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
    // Asked for after Panel, which may already have chosen the card shape for an opaque colour.
    Theme::Skin(img, Theme::Shape::Button);
    auto* b = img->node()->AddComponent<engine::Button>();
    b->SetTargetGraphic(img);
    img->node()->AddComponent<ButtonClickSound>();
    // An empty captionName means no label is made, even when a caption is given.
    if (!captionName.empty()) {
        Label(captionName, img->node(), {0, 0}, size, caption, 30, engine::TextAnchor::MiddleCenter,
              engine::Color::White());
    }
    return b;
}

UIRedPoint* RedDot(const std::string& name, engine::Node* parent, engine::Vec2 pos, float size) {
    engine::Image* img = Panel(name, parent, pos, {size, size}, {0.93f, 0.2f, 0.2f, 1});
    Theme::Skin(img, Theme::Shape::Dot);
    img->SetRaycastTarget(false);
    // The dot starts undrawn and appears only once its image is enabled.
    img->SetEnabled(false);
    auto* dot = img->node()->AddComponent<UIRedPoint>();
    dot->redPointImage = img;
    return dot;
}

ProgressBar* Bar(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                 ProgressBarMode mode, engine::Color color) {
    engine::Image* track = Panel(name, parent, pos, size, {0.25f, 0.2f, 0.2f, 0.8f});
    Theme::Skin(track, Theme::Shape::Track);
    track->SetRaycastTarget(false);
    engine::Node* barNode = engine::Node::CreateUI("Bar", track->node());
    engine::RectTransform* rt = barNode->rectTransform();
    bool vertical = mode == ProgressBarMode::VERTICAL;
    // The bar is pinned to the track's lower left corner and stretched across its thickness, so a
    // change of length moves only the right or top end. A horizontal bar of 300 by 20 gets a size
    // delta of {300, 0}: 300 long, and as thick as the track.
    rt->SetAnchors({0, 0}, vertical ? engine::Vec2{1, 0} : engine::Vec2{0, 1});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta(vertical ? engine::Vec2{0, size.y} : engine::Vec2{size.x, 0});
    // These two modes fill the whole track instead, replacing the anchors and size set above.
    if (mode == ProgressBarMode::FILLED || mode == ProgressBarMode::NODES) rt->StretchToParent();
    auto* img = barNode->AddComponent<engine::Image>();
    img->SetColor(color);
    img->SetRaycastTarget(false);
    Theme::Skin(img, Theme::Shape::Fill);
    if (mode == ProgressBarMode::FILLED) {
        // Replaces the Sliced type that Skin gives a Simple image; the other modes keep what Skin
        // left.
        img->SetType(engine::Image::Type::Filled);
        img->SetFillMethod(engine::Image::FillMethod::Horizontal);
        img->SetFillOrigin(0);
    }
    auto* bar = track->node()->AddComponent<ProgressBar>();
    bar->barImage = img;
    bar->mode = mode;
    bar->totalLength = vertical ? size.y : size.x;
    // Comes last, so that the image, mode and length are in place when the first progress is set.
    bar->SetProgress(0);
    return bar;
}

}  // namespace UILayout
