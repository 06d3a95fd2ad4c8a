/*
 * Wires the main screen into the shared registries: layout builders by ViewType, the jump router,
 * the tutorial's targets and two promote queries. It also hands its own Reset to the reset list,
 * so the static state set up here is undone together with the rest.
 */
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
#include "ui/widgets/GuideBtn.h"

namespace MainFeature {

void Register() {
    ViewLayouts::Add(ViewType::MainFuncView, &MainFuncView::BuildLayout);
    ViewLayouts::Add(ViewType::BottomNavigationBar, &BottomNavigationBar::BuildLayout);
    ViewLayouts::Add(ViewType::TopMsgBar, &TopMsgBar::BuildLayout);
    ViewLayouts::Add(ViewType::CommonJumpView, &CommonJumpView::BuildLayout);
    JumpRouter::Register();
    // The tutorial's targets on the main screen.
    GuideBtn::Declare({42100, 44100}, "BottomNavigationBar/NBarBtn0");
    GuideBtn::Declare({30100, 41500, 43000, 44500}, "BottomNavigationBar/NBarBtn1");
    GuideBtn::Declare({30700, 42500, 43600}, "BottomNavigationBar/NBarBtn2");
    GuideBtn::Declare(70400, "BottomNavigationBar/NBarBtn3");
    GuideBtn::Declare(70800, "TopMsgBar/btnRole");
    GuideBtn::Declare(42800, "TopMsgBar/MoneyCtl/AddBtn");
    GuideBtn::Declare(42900, "CommonJumpView/FreeBtnObj");
    MainHooks& hooks = MainHooks::instance();
    hooks.isUpgrading = &UpgradeProxy::IsUpgrading;
    hooks.isUpgradingOver = &UpgradeProxy::IsUpgradingOver;
    ResetList::Add(&MainFeature::Reset);
}

void Reset() {
    // Empties the whole hook table, including the two promote hooks, which stay unset until
    // Register runs again.
    MainHooks::Reset();
    // Only the pointers are dropped here, no node is destroyed. MainFuncView and TopMsgBar clear
    // instance in OnDestroy only if it still names them, so a late destroy cannot wipe a newer
    // one.
    MainFuncView::instance = nullptr;
    BottomNavigationBar::instance = nullptr;
    TopMsgBar::instance = nullptr;
}

}  // namespace MainFeature
