#include "house/HouseLabel.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "house/AdaptationCamera2D.h"
#include "ui/frame/UILayout.h"

void HouseLabel::SetText(const std::string& t) {
    text = t;
    if (_text) _text->SetText(t);
}

void HouseLabel::Start() {
    if (!canvasRoot) return;
    _text = UILayout::Label(node()->name(), canvasRoot, {0, 0}, {width, height}, text, fontSize,
                            engine::TextAnchor::MiddleCenter, color);
    _text->SetRaycastTarget(false);
    _text->node()->SetActive(node()->activeInHierarchy());
}

void HouseLabel::OnEnable() {
    if (_text) _text->node()->SetActive(true);
    _lastScale = 0;
}

void HouseLabel::OnDisable() {
    if (_text) _text->node()->SetActive(false);
}

void HouseLabel::OnDestroy() {
    if (_text && canvasRoot) engine::Node::Destroy(_text->node());
    _text = nullptr;
}

void HouseLabel::LateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (!_text || !cam) return;
    engine::Vec2 s = cam->WorldToScreenPoint(transform()->position());
    float scale = std::clamp(AdaptationCamera2D::initOrthographicSize / cam->orthographicSize(), 0.35f, 1.5f);
    if (s.x == _lastX && s.y == _lastY && scale == _lastScale) return;
    _lastX = s.x, _lastY = s.y, _lastScale = scale;
    auto* rt = _text->node()->rectTransform();
    rt->SetAnchoredPosition({s.x - engine::Screen::kDesignWidth / 2.f, engine::Screen::kDesignHeight / 2.f - s.y});
    _text->transform()->SetLocalScale({scale, scale, 1});
}
