#include "main/MainFeature.h"

#include "core/runtime/ResetList.h"
#include "main/BottomNavigationBar.h"
#include "main/JumpRouter.h"
#include "main/MainFuncView.h"
#include "main/MainHooks.h"
#include "ui/frame/ViewLayouts.h"

namespace MainFeature {

void Register() {
    ViewLayouts::Add(ViewType::MainFuncView, &MainFuncView::BuildLayout);
    ViewLayouts::Add(ViewType::BottomNavigationBar, &BottomNavigationBar::BuildLayout);
    JumpRouter::Register();
    ResetList::Add(&MainFeature::Reset);
}

void Reset() {
    MainHooks::Reset();
    MainFuncView::instance = nullptr;
    BottomNavigationBar::instance = nullptr;
}

}  // namespace MainFeature
