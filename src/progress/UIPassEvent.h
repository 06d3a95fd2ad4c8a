#pragma once
// The tutorial's full-screen click catcher. A click inside the target rectangle is handed to the
// real interface element under it (the first element hit below the catcher whose own rectangle is
// the target), then the tutorial's click callback runs, whether or not an element took the click.
// Any other click raises GuideErrorClick (the focus flashes). A click while two or more fingers
// are down does nothing at all.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class RectTransform;
}

class UIPassEvent : public engine::Component, public engine::IPointerClickHandler {
public:
    void SetTarget(engine::RectTransform* target);
    void BindTargetClickCB(std::function<void()> action) { _clickCB = std::move(action); }
    engine::RectTransform* target() const { return _targetRTF.get(); }

    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    void PassEvent(engine::PointerEventData& e);

    engine::Handle<engine::RectTransform> _targetRTF;
    std::function<void()> _clickCB;
};
