/*
 * Connects the mini-games to the view system. Register gives ViewLayouts one builder per window
 * and puts Reset on the reset list; Reset clears the state the games share. MiniGameTable checks
 * the registered layouts before it opens a game, so the replay games can be opened by id only
 * after Register has run.
 */
#include "minigames/MinigamesFeature.h"

#include "core/runtime/ResetList.h"
#include "minigames/EatingGameView.h"
#include "minigames/GameStatusManager.h"
#include "minigames/HappyClearanceView.h"
#include "minigames/MiniGame1View.h"
#include "minigames/MiniGame2View.h"
#include "minigames/MiniGame3View.h"
#include "minigames/MiniGame10View.h"
#include "minigames/MiniGame11View.h"
#include "minigames/MiniGame12View.h"
#include "minigames/MiniGame4View.h"
#include "minigames/MiniGame5View.h"
#include "minigames/MiniGame6View.h"
#include "minigames/MiniGame7View.h"
#include "minigames/MiniGame8View.h"
#include "minigames/MiniGame9View.h"
#include "minigames/MiniGameHooks.h"
#include "minigames/MiniGamePauseView.h"
#include "minigames/MiniGamePopView.h"
#include "minigames/MiniGameView.h"
#include "minigames/PictureGameView.h"
#include "minigames/TipsViews.h"
#include "ui/frame/ViewLayouts.h"

// Replay window names run one behind the game ids: MiniGameView is game 1 and MiniGame12View is
// game 13, as in MiniGameTable::kViews. If a replay game's line is removed, MiniGameTable::Open
// returns false for that id.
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
    ViewLayouts::Add(ViewType::MiniGame7View, &MiniGame7View::BuildLayout);  // game 8, birds
    ViewLayouts::Add(ViewType::MiniGame8View, &MiniGame8View::BuildLayout);  // game 9, lantern
    ViewLayouts::Add(ViewType::MiniGame9View, &MiniGame9View::BuildLayout);    // game 10, tricks
    ViewLayouts::Add(ViewType::MiniGame10View, &MiniGame10View::BuildLayout);  // game 11, fish
    ViewLayouts::Add(ViewType::MiniGame11View, &MiniGame11View::BuildLayout);  // game 12, peek
    ViewLayouts::Add(ViewType::MiniGame12View, &MiniGame12View::BuildLayout);  // game 13, fruits
    // This window and the ones after it are not in MiniGameTable::kViews, so they have no game id
    // there, and AnyOpen does not count them.
    ViewLayouts::Add(ViewType::EatingGameView, &EatingGameView::BuildLayout);  // the travel eating battle
    ViewLayouts::Add(ViewType::HappyClearanceView, &HappyClearanceView::BuildLayout);  // the tap-to-clear board
    ViewLayouts::Add(ViewType::PictureGameView, &PictureGameView::BuildLayout);        // the photo jigsaw
    ViewLayouts::Add(ViewType::StartTipsView, &StartTipsView::BuildLayout);
    ViewLayouts::Add(ViewType::EndTipsView, &EndTipsView::BuildLayout);
    ResetList::Add(&MinigamesFeature::Reset);
}

// Clears only the status and the hooks. The layouts stay as Register left them, so this function
// does not add them again.
void MinigamesFeature::Reset() {
    Zelvo::GameStatusManager::Reset();
    MiniGameHooks::Reset();  // the boot wires them again
}
