#include "main/MainFeature.h"

#include "core/runtime/ResetList.h"
#include "jobs/UpgradeProxy.h"
#include "main/BottomNavigationBar.h"
#include "main/CommonJumpView.h"
#include "main/JumpRouter.h"
#include "main/MainFuncView.h"
#include "main/MainHooks.h"
#include "main/TopMsgBar.h"
#include "ui/frame/ViewLayouts.h"

namespace MainFeature {

void Register() {
    ViewLayouts::Add(ViewType::MainFuncView, &MainFuncView::BuildLayout);
    ViewLayouts::Add(ViewType::BottomNavigationBar, &BottomNavigationBar::BuildLayout);
    ViewLayouts::Add(ViewType::TopMsgBar, &TopMsgBar::BuildLayout);
    ViewLayouts::Add(ViewType::CommonJumpView, &CommonJumpView::BuildLayout);
    JumpRouter::Register();
    MainHooks& hooks = MainHooks::instance();
    hooks.isUpgrading = &UpgradeProxy::IsUpgrading;
    hooks.isUpgradingOver = &UpgradeProxy::IsUpgradingOver;
    ResetList::Add(&MainFeature::Reset);
}

void Reset() {
    MainHooks::Reset();
    MainFuncView::instance = nullptr;
    BottomNavigationBar::instance = nullptr;
    TopMsgBar::instance = nullptr;
}

}  // namespace MainFeature
