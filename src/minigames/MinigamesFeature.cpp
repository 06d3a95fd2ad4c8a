#include "minigames/MinigamesFeature.h"

#include "core/runtime/ResetList.h"
#include "minigames/GameStatusManager.h"
#include "minigames/MiniGame1View.h"
#include "minigames/MiniGame2View.h"
#include "minigames/MiniGame3View.h"
#include "minigames/MiniGame4View.h"
#include "minigames/MiniGame5View.h"
#include "minigames/MiniGame6View.h"
#include "minigames/MiniGameHooks.h"
#include "minigames/MiniGamePauseView.h"
#include "minigames/MiniGamePopView.h"
#include "minigames/MiniGameView.h"
#include "ui/frame/ViewLayouts.h"

void MinigamesFeature::Register() {
    ViewLayouts::Add(ViewType::MiniGamePopView, &MiniGamePopView::BuildLayout);
    ViewLayouts::Add(ViewType::MiniGamePauseView, &MiniGamePauseView::BuildLayout);
    ViewLayouts::Add(ViewType::MiniGameView, &MiniGameView::BuildLayout);    // game 1, doors
    ViewLayouts::Add(ViewType::MiniGame1View, &MiniGame1View::BuildLayout);  // game 2, throw
    ViewLayouts::Add(ViewType::MiniGame2View, &MiniGame2View::BuildLayout);  // game 3, rings
    ViewLayouts::Add(ViewType::MiniGame3View, &MiniGame3View::BuildLayout);  // game 4, arrows
    ViewLayouts::Add(ViewType::MiniGame4View, &MiniGame4View::BuildLayout);  // game 5, lanes
    ViewLayouts::Add(ViewType::MiniGame5View, &MiniGame5View::BuildLayout);  // game 6, cats
    ViewLayouts::Add(ViewType::MiniGame6View, &MiniGame6View::BuildLayout);  // game 7, power
    ResetList::Add(&MinigamesFeature::Reset);
}

void MinigamesFeature::Reset() {
    Zelvo::GameStatusManager::Reset();
    MiniGameHooks::Reset();  // the boot wires them again
}
