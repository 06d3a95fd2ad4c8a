// The tutorial window's watch over its current step, so that no step holds the player: a focus
// whose target lies off the screen (a chore's bubble or a panel of the house after a restart) sends
// the house camera to it, as the step's own way in would have. When the target is still off the
// screen shortly after, or a step holds input while it shows neither a focus on the screen, its next
// button nor a dialogue for a few seconds, the step ends with a log line and the tutorial goes on.
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "house/CameraControl.h"
#include "progress/FocusCtl.h"
#include "progress/GuideView.h"
#include "progress/UIPassEvent.h"

namespace {
constexpr float kLookSeconds = 0.3f;
}  // namespace

void GuideView::Update() {
    BaseView::Update();
    Watch(engine::Time::deltaTime());
}

void GuideView::Watch(float dt) {
    const GuideStepRow* row = GuideStepTable::Find(_curStep);
    // Steps a feature ends (the lead's walk, a gift) and open dialogues have their own way on.
    bool watched = row && !_curEnded && row->way != GuideEndWay::Outside && !_showTalk;
    bool focusShown = MyFocusCtl && MyFocusCtl->IsShown();
    // A step whose next button shows leads on by it, wherever its focus points.
    bool nextShown = NextBtnObj && NextBtnObj->activeInHierarchy();
    if (watched && focusShown && !nextShown && !MyFocusCtl->TargetOnScreen()) {
        if (!_cameraSent && MyFocusCtl->target()) BringOnScreen(*MyFocusCtl->target());
        _cameraSent = true;
        if ((_offScreen += dt) > kOffScreenSeconds) return GiveUp("its focus target is off the screen");
    } else {
        _offScreen = 0;
        _cameraSent = false;
    }
    bool blocked = (TransparentBG && TransparentBG->activeSelf()) ||
                   (MyFocusCtl && MyFocusCtl->PassEventCtl && MyFocusCtl->PassEventCtl->node()->activeSelf());
    // Unblocked, the player may be busy elsewhere (a dialogue of its own, a window the step points
    // into that is still to be opened): only a step that holds input is ended.
    if (watched && blocked && !ShowsWayOn()) {
        if ((_noWayOn += dt) > kNoWayOnSeconds) return GiveUp("nothing on the screen leads on from it");
    } else {
        _noWayOn = 0;
    }
}

bool GuideView::ShowsWayOn() const {
    if (_showTalk) return true;
    if (NextBtnObj && NextBtnObj->activeInHierarchy()) return true;
    return MyFocusCtl && MyFocusCtl->IsShown() && MyFocusCtl->TargetOnScreen();
}

// A house object, or an interface panel pinned over the house: the camera centres on the point
// under it.
void GuideView::BringOnScreen(engine::Transform& target) {
    CameraControl* cam = CameraControl::instance;
    if (!cam) return;
    engine::Transform* to = &target;
    if (engine::RectTransform* rect = target.asRect()) {
        engine::Camera* main = engine::Camera::main();
        if (!main) return;
        if (!_lookPoint.get()) _lookPoint = engine::Node::Create("CameraPoint", node());
        _lookPoint->transform()->SetPosition(main->ScreenToWorldPoint(rect->ScreenRect().center()));
        to = _lookPoint->transform();
    }
    engine::Log::Info("GuideView: step " + std::to_string(_curStep) + ": the camera goes to its focus target");
    cam->LookAt(to, kLookSeconds);
}

void GuideView::GiveUp(const std::string& why) {
    int step = _curStep;
    engine::Log::Error("GuideView: step " + std::to_string(step) + " ends: " + why);
    _offScreen = _noWayOn = 0;
    _cameraSent = false;
    SetBlocker(false);
    HideFocus();
    HideTips();
    End(step);
}
