#include "minigames/MinigamesFeature.h"

#include "core/runtime/ResetList.h"
#include "minigames/GameStatusManager.h"
#include "minigames/MiniGameHooks.h"
#include "minigames/MiniGamePauseView.h"
#include "minigames/MiniGamePopView.h"
#include "minigames/MiniGameView.h"
#include "ui/frame/ViewLayouts.h"

void MinigamesFeature::Register() {
    ViewLayouts::Add(ViewType::MiniGamePopView, &MiniGamePopView::BuildLayout);
    ViewLayouts::Add(ViewType::MiniGamePauseView, &MiniGamePauseView::BuildLayout);
    ViewLayouts::Add(ViewType::MiniGameView, &MiniGameView::BuildLayout);  // game 1
    // --- games 2 and 3 ---
    void RegisterMiniGame23();  // MiniGame23Registration.cpp: the throw (2) and rings (3) windows
    RegisterMiniGame23();
    // --- end of games 2 and 3 ---
    ResetList::Add(&MinigamesFeature::Reset);
}

void MinigamesFeature::Reset() {
    Zelvo::GameStatusManager::Reset();
    MiniGameHooks::Reset();  // the boot wires them again
}
