// The windows of the throw game (2) and the rings game (3), registered from the folder's
// registration file (MinigamesFeature::Register).
#include "minigames/MiniGame1View.h"
#include "minigames/MiniGame2View.h"
#include "ui/frame/ViewLayouts.h"

void RegisterMiniGame23() {
    ViewLayouts::Add(ViewType::MiniGame1View, &MiniGame1View::BuildLayout);
    ViewLayouts::Add(ViewType::MiniGame2View, &MiniGame2View::BuildLayout);
}
