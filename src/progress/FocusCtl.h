#pragma once
// The tutorial's focus: points the finger (or the spotlight) at one interface button or at one
// object of the house scene and keeps following it each frame, so a moving character, a camera
// move or a scrolled list keeps the finger on it. It owns the click catcher (UIPassEvent) that
// hands a click inside the target to the button underneath. A scene object has no rectangle of
// its own: ClickTempRect, kept at the object's screen point, is the click area then.
//
// While a target is set the house camera is switched off; it is switched on again when the focus
// object is disabled (Hide). A wrong tap (GuideErrorClick) flashes the spotlight once.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
class RectTransform;
class Transform;
}  // namespace engine
class SpineHelper;
class UIPassEvent;

class FocusCtl : public engine::Component {
public:
    static constexpr const char* kFingerAddress = "Assets/AddressableAsset/Views/GuideView/Spine/shouzhi_SkeletonData.asset";
    static constexpr const char* kSpotlightAddress =
        "Assets/AddressableAsset/Views/GuideView/Spine/zhezhao_SkeletonData.asset";
    static constexpr const char* kFingerAni = "danshouzhi";
    static constexpr const char* kSpotlightAni = "zhezhao";

    UIPassEvent* PassEventCtl = nullptr;
    SpineHelper* Spine = nullptr;         // the finger
    SpineHelper* ZheZhaoSpine = nullptr;  // the spotlight
    engine::Node* ClickTempRect = nullptr;

    // Builds under `parent` (the tutorial window) the full-screen click catcher "PassEvent" and the
    // focus "Focus" with its finger, spotlight and ClickTempRect; the focus starts hidden.
    static FocusCtl* BuildLayout(engine::Node& parent);

    engine::RectTransform* TargetRTF() const { return _targetRTF.get(); }
    engine::Transform* target() const { return _target.get(); }
    bool IsShown() const;  // the focus object is active
    // The centre of the click rectangle lies on the screen (a tap there reaches the target).
    bool TargetOnScreen() const;
    // "on screen" / "off screen" while a target is set, for scripts and the tree view.
    std::optional<std::string> TextContent() const override;

    void Hide();
    void BindTargetClickCB(std::function<void()> action);
    // Points at `target` (a UI rectangle, or a house object's transform); nothing for none.
    void SetTarget(engine::Transform* target, bool isPlayAni);
    void PlayAni();  // the finger, with the click catcher
    // The same placement with the spotlight; passes no clicks.
    void SetZheZhaoTarget(engine::Transform* target, bool isPlayAni);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Place(engine::Transform* target);
    void Follow();
    void OnErrorClick();

    engine::Handle<engine::RectTransform> _targetRTF;
    engine::Handle<engine::Transform> _target;
};
