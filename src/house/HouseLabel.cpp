/*
 * Draws a world object's text as a UI node that follows the object on screen. Start makes the
 * node, enabling and disabling show and hide it, and LateUpdate moves and scales it from the main
 * camera.
 */
#include "house/HouseLabel.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/AdaptationCamera2D.h"
#include "ui/frame/UILayout.h"

namespace {
constexpr engine::Color kTagColor{1, 0.97f, 0.9f, 1};  // the theme's cream card
}  // namespace

void HouseLabel::SetText(const std::string& t) {
    text = t;
    // Before Start there is no UI text yet; the stored string is what Start draws.
    if (_text) _text->SetText(t);
}

void HouseLabel::Start() {
    if (!canvasRoot) return;
    if (nameTag) {
        engine::Image* card = UILayout::Panel(node()->name(), canvasRoot, {0, 0}, {width, height}, kTagColor);
        card->SetRaycastTarget(false);
        _box = card->node();
        _text = UILayout::Label("Text", _box, {0, 0}, {width - 8, height}, text, fontSize,
                                engine::TextAnchor::MiddleCenter, color);
    } else {
        _text = UILayout::Label(node()->name(), canvasRoot, {0, 0}, {width, height}, text, fontSize,
                                engine::TextAnchor::MiddleCenter, color);
        _box = _text->node();
    }
    _text->SetRaycastTarget(false);
    _box->SetActive(node()->activeInHierarchy());
}

void HouseLabel::OnEnable() {
    if (_box) _box->SetActive(true);
    // A clamped scale is at least 0.35, so zero forces LateUpdate to place the label again.
    _lastScale = 0;
}

void HouseLabel::OnDisable() {
    if (_box) _box->SetActive(false);
}

void HouseLabel::OnDestroy() {
    if (_box && canvasRoot) engine::Node::Destroy(_box);
    _text = nullptr;
    _box = nullptr;
}

void HouseLabel::LateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (!_text || !cam) return;
    engine::Vec2 s = cam->WorldToScreenPoint(transform()->position());
    // A camera size twice the initial one gives 0.5; four times gives 0.25, held at 0.35.
    float scale = std::clamp(AdaptationCamera2D::initOrthographicSize / cam->orthographicSize(), 0.35f, 1.5f);
    if (s.x == _lastX && s.y == _lastY && scale == _lastScale) return;
    _lastX = s.x, _lastY = s.y, _lastScale = scale;
    auto* rt = _box->rectTransform();
    // Moves the origin from the screen's top left to its centre and turns y upwards.
    rt->SetAnchoredPosition({s.x - engine::Screen::kDesignWidth / 2.f, engine::Screen::kDesignHeight / 2.f - s.y});
    _box->transform()->SetLocalScale({scale, scale, 1});
}
