#include "ui/frame/Theme.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAssets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/LabelFit.h"

namespace Theme {
namespace {

float Linear(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(engine::Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

bool Shown(const engine::Node* n, const engine::Node* root) {
    for (; n; n = n->parent()) {
        if (!n->activeSelf()) return false;
        if (n == root) return true;
    }
    return true;
}

// A node's rect in its window root's space, from the layout alone: a window's open animation
// (scaled from nothing) or any other scale or turn does not move it.
engine::Rect RootRect(const engine::Node* n, const engine::Node* root) {
    if (n == root) return n->rectTransform()->rect();
    engine::Rect r = n->rectTransform()->rectInParent();
    for (const engine::Node* p = n->parent(); p && p != root && p->rectTransform(); p = p->parent()) {
        engine::Rect outer = p->rectTransform()->rectInParent(), own = p->rectTransform()->rect();
        r.x += outer.x - own.x;
        r.y += outer.y - own.y;
    }
    return r;
}

bool Contains(const engine::Rect& r, engine::Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

engine::Vec2 Centre(const engine::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The colour an image draws with, roughly: its tint times its picture's (a placeholder's flat colour,
// a theme shape's near-white, an icon's unknown: skipped).
bool DrawnColor(const engine::Image& img, engine::Color& out) {
    engine::Color c = img.color();
    const auto& sprite = img.sprite();
    if (sprite && sprite->placeholder()) c = c * sprite->placeholderColor;
    else if (sprite && sprite->address.rfind("Theme/", 0) != 0) return false;
    out = c;
    return c.a > 0.05f;
}

// Pre-order walk: images met before `target` that cover `point`, blended in draw order.
bool Walk(engine::Node* n, const engine::Node* target, const engine::Node* root, engine::Vec2 point,
          engine::Color& acc, bool& any) {
    if (n == target) return true;
    if (!n->activeSelf()) return false;
    if (auto* img = n->GetComponent<engine::Image>(); img && img->enabled() && n->rectTransform() &&
                                                       Contains(RootRect(n, root), point)) {
        engine::Color c;
        if (DrawnColor(*img, c)) {
            float a = any ? c.a : 1;  // the lowest layer counts as opaque
            acc = {acc.r + (c.r - acc.r) * a, acc.g + (c.g - acc.g) * a, acc.b + (c.b - acc.b) * a, 1};
            any = true;
        }
    }
    for (engine::Node* child : n->children()) {
        if (Walk(child, target, root, point, acc, any)) return true;
    }
    return false;
}

std::string PathOf(const engine::Node* n, const engine::Node* root) {
    std::string p = n->name();
    for (const engine::Node* up = n->parent(); up && up != root; up = up->parent()) p = up->name() + "/" + p;
    return p;
}

}  // namespace

std::string Address(Shape shape) {
    switch (shape) {
        case Shape::Panel: return "Theme/panel";
        case Shape::Button: return "Theme/button";
        case Shape::Track: return "Theme/track";
        case Shape::Fill: return "Theme/fill";
        case Shape::Card: return "Theme/card";
        case Shape::Dot: return "Theme/dot";
    }
    return "Theme/panel";
}

void Skin(engine::Image* image, Shape shape) {
    if (!image) return;
    if (image->type() == engine::Image::Type::Simple) image->SetType(engine::Image::Type::Sliced);
    const std::string address = Address(shape);
    if (auto cached = engine::SpriteAssets::Peek(address)) image->SetSprite(cached);
    else image->LoadSprite(address);
}

bool TakesCard(engine::Color color, float width, float height) {
    return color.a >= 0.99f && width > 8 && height > 8 && width < 700 && height < 1200;
}

float Contrast(engine::Color a, engine::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool Backdrop(const engine::Text& text, engine::Node& root, engine::Color& out) {
    const engine::RectTransform* rt = text.node()->rectTransform();
    if (!rt) return false;
    engine::Color acc{0, 0, 0, 1};
    bool any = false;
    Walk(&root, text.node(), &root, Centre(RootRect(text.node(), &root)), acc, any);
    out = acc;
    return any;
}

// A label's colour moved towards the theme's dark or light text, whichever reads better on
// `behind`, only as far as it must to reach the contrast: a red or green that says something keeps
// its hue, only darker or lighter.
engine::Color Readable(engine::Color c, engine::Color behind) {
    engine::Color to = Contrast(kTextDark, behind) >= Contrast(kTextLight, behind) ? kTextDark : kTextLight;
    engine::Color pick = c;
    for (int step = 1; step <= 10 && Contrast(pick, behind) < kMinContrast; ++step) {
        float t = static_cast<float>(step) / 10;
        pick = {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, c.a};
    }
    return pick;
}

// One label's pass: a readable colour, and fitted when it first draws, once its box has its size.
void FinishLabel(engine::Text& text, engine::Node& root) {
    engine::Color behind;
    if (Backdrop(text, root, behind) && Contrast(text.color(), behind) < kMinContrast)
        text.SetColor(Readable(text.color(), behind));
    if (!text.node()->GetComponent<LabelFit>()) text.node()->AddComponent<LabelFit>();
}

void Finish(engine::Node& root) {
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) FinishLabel(*text, root);
}

void FinishNew(engine::Node& root) {
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
        if (!text->node()->GetComponent<LabelFit>()) FinishLabel(*text, root);
}

std::vector<Problem> Audit(engine::Node& root) {
    std::vector<Problem> out;
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) {
        if (!Shown(text->node(), &root) || !text->enabled() || text->text().empty() || text->color().a < 0.3f) continue;
        if (!LabelFit::Fits(*text)) {
            out.push_back({PathOf(text->node(), &root), "clipped: \"" + text->text() + "\""});
        }
        engine::Color behind;
        if (Backdrop(*text, root, behind)) {
            float ratio = Contrast(text->color(), behind);
            if (ratio < kMinContrast) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "contrast %.2f:1", double(ratio));
                out.push_back({PathOf(text->node(), &root), std::string(buf) + " for \"" + text->text() + "\""});
            }
        }
    }
    return out;
}

void ThemeFinish::Start() {
    Finish(*node());
}

void ThemeFinish::LateUpdate() {
    // Labels appear only when the tree changes (nodes made, moved, activated, components added).
    if (engine::Scene::TreeVersion() == seenTree_) return;
    FinishNew(*node());
    seenTree_ = engine::Scene::TreeVersion();
}

}  // namespace Theme
