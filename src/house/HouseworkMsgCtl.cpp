/*
 * Runs one chore bubble from its first tap to settlement. SetData binds it to a part, OnBtnClick
 * counts taps up to _maxTimes, and a timer then calls OnFinishClipComplete, which frees the bubble
 * and reports the chore. A _partId of 0 means no chore is bound.
 */
#include "house/HouseworkMsgCtl.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "house/HouseCtl.h"
#include "house/PanelPin.h"
#include "house/PartCtl.h"
#include "jobs/HouseworkProxy.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/ProgressBar.h"

HouseworkMsgCtl* HouseworkMsgCtl::Build(const std::string& name, engine::Node* parent) {
    engine::Node* root = UILayout::Rect(name, parent, {0, 0}, {120, 90});
    // IsWork reads the node's active flag, so a new bubble counts as idle until SetData shows it.
    root->SetActive(false);
    auto* ctl = root->AddComponent<HouseworkMsgCtl>();
    engine::Button* body = UILayout::MakeButton("MainNode", root, {0, 0}, {110, 80}, {0.55f, 0.85f, 0.95f, 1}, "打扫");
    body->onClick.AddListener([ctl] { ctl->OnBtnClick(); });
    ctl->MainNode = body->node();
    GuideBtn::Attach(*ctl->MainNode, {42700}, true, true);  // the chore the tutorial taps
    ctl->PGBar = UILayout::Bar("PGBar", ctl->MainNode, {0, -30}, {96, 12}, ProgressBarMode::FILLED);
    ctl->FinishSpine = UILayout::Label("FinishSpine", root, {0, 0}, {120, 50}, "完成!", 30)->node();
    ctl->FinishSpine->SetActive(false);
    return ctl;
}

bool HouseworkMsgCtl::IsWork() const {
    return node()->activeSelf();
}

void HouseworkMsgCtl::SetData(int partId) {
    _partId = partId;
    _cfg = CfgManager::GetCfg<BuildInteractiveCfg>(partId, false);
    _ctl = HouseCtl::instance ? HouseCtl::instance->GetPart(partId) : nullptr;
    if (!_cfg || !_ctl) {
        engine::Log::Error("HouseworkMsgCtl: part " + std::to_string(partId) + " has no housework row or actor");
        _partId = 0;
        return;
    }
    _ctl->HouseworkPlayIdle();
    // At least one tap, which also keeps RefreshPGBar from dividing by zero. With Times 3 the bar
    // goes 1/3, 2/3, 1.
    _maxTimes = std::max(1, _cfg->Times);
    _curTimes = 0;
    _finishing = false;
    RefreshPGBar();
    node()->SetActive(true);
    MainNode->SetActive(true);
    FinishSpine->SetActive(false);
}

void HouseworkMsgCtl::RefreshPGBar() {
    if (PGBar) PGBar->SetProgress(std::min(1.f, static_cast<float>(_curTimes) / static_cast<float>(_maxTimes)));
}

void HouseworkMsgCtl::OnBtnClick() {
    if (_partId == 0 || _finishing || !_ctl) return;
    // The clip starts only if it is not the current one, so quick taps do not restart it.
    if (_ctl->houseworkClip() != _cfg->AmName) _ctl->HouseworkPlayWork(_cfg->AmName);
    ++_curTimes;
    RefreshPGBar();
    if (_curTimes >= _maxTimes) {
        // Set before the finish timer starts, so further taps are ignored and the chore cannot
        // finish twice.
        _finishing = true;
        _ctl->HouseworkEnd();
        MainNode->SetActive(false);
        FinishSpine->SetActive(true);
        _finishSchedule = ScheduleHelper::ScheduleOnce([this] {
            _finishSchedule = 0;
            OnFinishClipComplete();
        }, kFinishSeconds);
    }
    if (_clickCB) _clickCB();
}

void HouseworkMsgCtl::OnFinishClipComplete() {
    if (!_finishing || _partId == 0) return;
    // The id is saved and the bubble fully reset before WorkEnd, so anything that call triggers
    // finds this bubble idle and may bind it again.
    int id = _partId;
    _partId = 0;
    _finishing = false;
    _ctl = nullptr;
    FinishSpine->SetActive(false);
    node()->SetActive(false);
    HouseworkProxy::WorkEnd(id);
}

void HouseworkMsgCtl::LateUpdate() {
    if (!_ctl) return;
    // The tap button follows the housework anchor, but the finish label follows the part itself;
    // without an anchor the button keeps its last place.
    if (engine::Transform* anchor = _ctl->HouseworkUIPos()) PanelPin::Pin(*MainNode, *anchor);
    PanelPin::Pin(*FinishSpine, *_ctl->transform());
}

void HouseworkMsgCtl::OnDestroy() {
    // The pending finish timer captures `this`, so it must not outlive the component.
    ScheduleHelper::UnSchedule(_finishSchedule);
}
