#pragma once
// The replay games by id: game g's window is kViews[g - 1]. The result popup closes all of them;
// the album, the random-event options and the debug panel open a game by id through Open, which
// opens only a game whose window is built in this program (its layout is registered).

#include <array>
#include <optional>

#include "ui/frame/ViewType.h"

namespace MiniGameTable {

inline constexpr int kCount = 13;
inline constexpr int kEatingBattle = -99;  // the travel eating battle's result id

inline constexpr std::array<ViewType, kCount> kViews{
    ViewType::MiniGameView,  ViewType::MiniGame1View,  ViewType::MiniGame2View,  ViewType::MiniGame3View,
    ViewType::MiniGame4View, ViewType::MiniGame5View,  ViewType::MiniGame6View,  ViewType::MiniGame7View,
    ViewType::MiniGame8View, ViewType::MiniGame9View,  ViewType::MiniGame10View, ViewType::MiniGame11View,
    ViewType::MiniGame12View};

// The window of game `gameId` (1..13); nothing for any other id.
std::optional<ViewType> ViewOf(int gameId);
// The window `type` has a layout in this program.
bool IsBuilt(ViewType type);
bool IsBuilt(int gameId);
// A replay window is open or loading.
bool AnyOpen();
// Opens game `gameId` with the empty payload when it is built; false (nothing opened) otherwise.
bool Open(int gameId);

}  // namespace MiniGameTable
