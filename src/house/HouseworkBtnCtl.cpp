/*
 * Shows the button while chores are pending and sends the camera to one on each press. One timer
 * repeats the check, and a second one holds _isAni for the length of the camera move.
 */
#include "house/HouseworkBtnCtl.h"

#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "house/CameraControl.h"
#include "house/HouseCtl.h"
#include "house/PartCtl.h"
#include "jobs/HouseworkProxy.h"

void HouseworkBtnCtl::OnEnable() {
    CheckHasWork();
    _scheduleId = ScheduleHelper::Schedule([this] { CheckHasWork(); }, 1, ScheduleHelper::Repeatforever, 1);
}

void HouseworkBtnCtl::OnDisable() {
    ScheduleHelper::UnSchedule(_scheduleId);
    ScheduleHelper::UnSchedule(_aniSchedule);
    // _isAni is cleared by hand because the timer that would do it has just been cancelled;
    // otherwise the button would stay locked when enabled again.
    _scheduleId = _aniSchedule = 0;
    _isAni = false;
}

void HouseworkBtnCtl::CheckHasWork() {
    if (MainNode) MainNode->SetActive(HouseworkProxy::GetWorkNum() > 0);
}

void HouseworkBtnCtl::OnBtnClick() {
    if (_isAni) return;
    int partId = HouseworkProxy::GetNextWork(_curIndex);
    PartCtl* part = partId && HouseCtl::instance ? HouseCtl::instance->GetPart(partId) : nullptr;
    CameraControl* cam = CameraControl::instance;
    // Checked before _isAni is set, so a press that finds no target leaves the button usable.
    if (!part || !cam || !part->HouseworkUIPos()) return;
    _isAni = true;
    cam->SetEnabled(true);
    cam->SetOrthographicSize(part->CameraFocusScale);
    cam->LookAt(part->HouseworkUIPos(), kMoveSeconds);
    _aniSchedule = ScheduleHelper::ScheduleOnce([this] {
        _aniSchedule = 0;
        _isAni = false;
    }, kMoveSeconds);
}
