/*
 * Places UI panels over points of the house by turning the target's world position into a screen
 * point and then into an offset from the screen centre. Position is computed once per call, so a
 * moving camera needs repeated calls.
 */
#include "house/PanelPin.h"

#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "house/AdaptationCamera2D.h"

float PanelPin::ZoomScale() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || cam->orthographicSize() <= 0) return 1;
    // With a starting size of 10 and a current size of 5 the panel doubles in scale.
    return AdaptationCamera2D::initOrthographicSize / cam->orthographicSize();
}

void PanelPin::Pin(engine::Node& panel, const engine::Node& target) {
    Pin(panel, *target.transform());
}

void PanelPin::Pin(engine::Node& panel, const engine::Transform& target) {
    engine::Camera* cam = engine::Camera::main();
    auto* rt = panel.rectTransform();
    if (!cam || !rt) return;
    engine::Vec2 s = cam->WorldToScreenPoint(target.position());
    float scale = ZoomScale();
    // The screen centre becomes {0, 0}; y is flipped because the screen point counts downwards.
    rt->SetAnchoredPosition({s.x - engine::Screen::kDesignWidth / 2.f, engine::Screen::kDesignHeight / 2.f - s.y});
    panel.transform()->SetLocalScale({scale, scale, 1});
}

void PanelPin::ShowFor(engine::Node* obj, int& scheduleId, float seconds) {
    ScheduleHelper::UnSchedule(scheduleId);
    obj->SetActive(true);
    // The callback writes through the caller's id, so both that variable and obj must outlive the
    // wait.
    scheduleId = ScheduleHelper::ScheduleOnce([obj, &scheduleId] {
        scheduleId = 0;
        obj->SetActive(false);
    }, seconds);
}
