/*
 * Maps a game id to its window type and opens that window only if its layout is registered.
 */
#include "minigames/MiniGameTable.h"

#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"

namespace MiniGameTable {

std::optional<ViewType> ViewOf(int gameId) {
    if (gameId < 1 || gameId > kCount) return std::nullopt;
    return kViews[static_cast<size_t>(gameId - 1)];
}

bool IsBuilt(ViewType type) { return ViewLayouts::All().count(type) != 0; }

bool IsBuilt(int gameId) {
    std::optional<ViewType> type = ViewOf(gameId);
    return type && IsBuilt(*type);
}

bool AnyOpen() {
    for (ViewType t : kViews)
        if (ViewManager::IsViewOpened(t) || ViewManager::IsLoading(t)) return true;
    return false;
}

bool Open(int gameId) {
    if (!IsBuilt(gameId)) return false;
    // The optional holds a value here, since IsBuilt has already rejected ids outside 1..13.
    ViewManager::OpenView(*ViewOf(gameId));
    return true;
}

}  // namespace MiniGameTable
