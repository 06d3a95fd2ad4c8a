/*
 * Passes a click on the catcher through to one target rectangle, or reports a wrong click. The
 * target is held by a handle read anew at each click, and disabling clears it, so clicks count as
 * wrong until SetTarget is called again.
 */
#include "progress/UIPassEvent.h"

#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

void UIPassEvent::SetTarget(engine::RectTransform* target) {
    _targetRTF = target;
}

void UIPassEvent::OnDisable() {
    _targetRTF = nullptr;
}

void UIPassEvent::OnPointerClick(engine::PointerEventData& e) {
    if (engine::EventSystem::touchCount() >= 2) return;
    PassEvent(e);
}

void UIPassEvent::PassEvent(engine::PointerEventData& e) {
    engine::RectTransform* target = _targetRTF.get();
    if (!target || !target->ContainsScreenPoint(e.screenPosition)) {
        ListenerManager::Trigger(GEventType::GuideErrorClick);
        return;
    }
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(e.screenPosition)) {
        // The catcher is itself hit by the ray and must be passed over to reach what lies beneath.
        if (hit.node == node() || hit.node == e.pointerEnter) continue;
        if (hit.node->rectTransform() != target) continue;
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            hit.node, [&](engine::IPointerClickHandler& h) { h.OnPointerClick(e); });
        // One element at most receives the click.
        break;
    }
    auto cb = _clickCB;  // the callback may bind another
    if (cb) cb();
}
