/*
 * Builds the focus and moves it onto a target, either a UI rectangle or a scene object. Both ways
 * of setting a target go through Place, which stores the target, switches the house camera off and
 * hands the click rectangle to the catcher; showing the finger or spotlight is a separate step.
 * From then on LateUpdate re-reads the target's position. Deactivating the focus node ends this
 * through OnDisable, which forgets the click rectangle and switches the camera back on.
 */
#include "progress/FocusCtl.h"

#include "core/events/ListenerManager.h"
#include "core/skeleton/SpineHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "house/CameraControl.h"
#include "progress/UIPassEvent.h"
#include "ui/frame/UILayout.h"

namespace {

SpineHelper* MakeSkeleton(const std::string& name, engine::Node* parent, engine::Vec2 size, const char* address) {
    engine::Node* n = UILayout::Rect(name, parent, {0, 0}, size);
    auto* skeleton = n->AddComponent<engine::SkeletonGraphic>();
    // The art overlaps the target, so it must not take the taps meant for the catcher.
    skeleton->SetRaycastTarget(false);
    skeleton->LoadSkeletonData(address);
    auto* helper = n->AddComponent<SpineHelper>();
    helper->_skeleton = skeleton;
    return helper;
}

void SwitchHouseCamera(bool on) {
    if (CameraControl::instance) CameraControl::instance->SetEnabled(on);
}

// Where a house object shows, in UI world space.
engine::Vec3 ScreenPointOf(const engine::Transform& target) {
    engine::Vec3 world = target.position();
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera the screen's own mapping stands in.
    engine::Vec2 screen = cam ? cam->WorldToScreenPoint(world) : engine::Screen::WorldToScreen(world);
    engine::Vec2 ui = engine::Screen::ScreenToUi(screen);
    return {ui.x, ui.y, 0};
}

}  // namespace

FocusCtl* FocusCtl::BuildLayout(engine::Node& parent) {
    engine::Node* catcher = UILayout::Stretch("PassEvent", &parent);
    // Alpha 0 keeps the catcher invisible while its image still gives taps something to hit.
    catcher->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto* pass = catcher->AddComponent<UIPassEvent>();

    engine::Node* focusNode = UILayout::Rect("Focus", &parent, {0, 0}, {10, 10});
    focusNode->SetActive(false);  // hidden until a target is set; never disabled before that
    engine::Node* temp = UILayout::Rect("ClickTempRect", focusNode, {0, 0}, {160, 160});
    SpineHelper* spotlight = MakeSkeleton("ZheZhao", focusNode, {260, 260}, kSpotlightAddress);
    SpineHelper* finger = MakeSkeleton("Spine", focusNode, {90, 110}, kFingerAddress);

    auto* focus = focusNode->AddComponent<FocusCtl>();
    focus->PassEventCtl = pass;
    focus->Spine = finger;
    focus->ZheZhaoSpine = spotlight;
    focus->ClickTempRect = temp;
    spotlight->node()->SetActive(false);
    temp->SetActive(false);
    catcher->SetActive(false);
    return focus;
}

bool FocusCtl::IsShown() const {
    return node() && node()->activeSelf();
}

bool FocusCtl::TargetOnScreen() const {
    engine::RectTransform* rect = _targetRTF.get();
    if (!rect) return false;
    engine::Vec2 c = rect->ScreenRect().center();
    // The right and top edges are exclusive: at width 1080, x = 1079.5 is on screen and 1080 is
    // not.
    return c.x >= 0 && c.y >= 0 && c.x < static_cast<float>(engine::Screen::width()) &&
           c.y < static_cast<float>(engine::Screen::height());
}

std::optional<std::string> FocusCtl::TextContent() const {
    if (!_target.get() || !_targetRTF.get()) return std::nullopt;
    return std::string(TargetOnScreen() ? "on screen" : "off screen");
}

void FocusCtl::Awake() {
    ListenerManager::Add(GEventType::GuideErrorClick, {{this, "OnErrorClick"}, [this](const EventArgs&) {
                             OnErrorClick();
                         }},
                         this);
}

void FocusCtl::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    ListenerManager::RemoveAll(this);
}

void FocusCtl::OnErrorClick() {
    if (!ZheZhaoSpine) return;
    ZheZhaoSpine->node()->SetActive(true);
    ZheZhaoSpine->StopAnim();
    // Plays without looping, unlike SetZheZhaoTarget; the spotlight node then stays active until
    // PlayAni hides it.
    ZheZhaoSpine->PlayAnim(0, kSpotlightAni, false);
}

void FocusCtl::OnDisable() {
    if (Spine) Spine->StopAnim();
    // Only the rectangle is cleared, not _target, so PlayAni does nothing after a Hide until Place
    // has run again.
    _targetRTF = nullptr;
    SwitchHouseCamera(true);
}

void FocusCtl::LateUpdate() {
    Follow();
}

void FocusCtl::Follow() {
    engine::Transform* target = _target.get();
    if (!target) return;
    // Place activates ClickTempRect for scene objects only, so its active state tells which
    // coordinates the target uses: scene positions need converting, UI positions are taken as they
    // are.
    if (ClickTempRect && ClickTempRect->activeSelf()) {
        transform()->SetPosition(ScreenPointOf(*target));
    } else {
        transform()->SetPosition(target->position());
    }
}

void FocusCtl::Hide() {
    // Deactivating the node is what triggers OnDisable. The catcher is a sibling, not a child, so
    // it needs its own call below.
    node()->SetActive(false);
    if (ClickTempRect) ClickTempRect->SetActive(false);
    if (PassEventCtl) PassEventCtl->node()->SetActive(false);
}

void FocusCtl::BindTargetClickCB(std::function<void()> action) {
    if (PassEventCtl) PassEventCtl->BindTargetClickCB(std::move(action));
}

bool FocusCtl::Place(engine::Transform* target) {
    if (!target) return false;
    _target = target;
    SwitchHouseCamera(false);
    engine::RectTransform* rect = target->asRect();
    // A target without a RectTransform is treated as an object of the house scene.
    bool sceneObject = rect == nullptr;
    if (ClickTempRect) ClickTempRect->SetActive(sceneObject);
    if (sceneObject) {
        if (!ClickTempRect) return false;
        rect = ClickTempRect->rectTransform();
        transform()->SetPosition(ScreenPointOf(*target));
        ClickTempRect->transform()->SetLocalPosition({0, 0, 0});  // centred on the focus
    } else {
        transform()->SetPosition(rect->position());
    }
    _targetRTF = rect;
    if (PassEventCtl) PassEventCtl->SetTarget(rect);
    return true;
}

// With isPlayAni false the target is placed but the focus is not shown; a later PlayAni call shows
// it.
void FocusCtl::SetTarget(engine::Transform* target, bool isPlayAni) {
    if (!Place(target)) return;
    if (isPlayAni) PlayAni();
}

void FocusCtl::PlayAni() {
    if (!_targetRTF) return;
    if (Spine) Spine->node()->SetActive(true);
    if (ZheZhaoSpine) ZheZhaoSpine->node()->SetActive(false);
    node()->SetActive(true);
    if (PassEventCtl) PassEventCtl->node()->SetActive(true);
    if (Spine) Spine->PlayAnim(0, kFingerAni, true);
}

void FocusCtl::SetZheZhaoTarget(engine::Transform* target, bool isPlayAni) {
    // Place runs first in the condition, so the target is set even when nothing is to be played.
    if (!Place(target) || !isPlayAni) return;
    if (Spine) Spine->node()->SetActive(false);
    node()->SetActive(true);
    if (ZheZhaoSpine) {
        ZheZhaoSpine->node()->SetActive(true);
        ZheZhaoSpine->StopAnim();
        ZheZhaoSpine->PlayAnim(0, kSpotlightAni, true);
    }
}
