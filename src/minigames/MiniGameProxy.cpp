/*
 * Keeps the first-play flags as a plain id list in the user data, where an id's absence means the
 * game is unplayed.
 */
#include "minigames/MiniGameProxy.h"

#include <algorithm>

#include "core/save/PlayerPrefsManager.h"

bool MiniGameProxy::IsFirstPlay(int gameId) {
    const auto& list = PlayerPrefsManager::userData.miniGameFirstPlay;
    return std::find(list.begin(), list.end(), gameId) == list.end();
}

void MiniGameProxy::SetPassFirstPlay(int gameId) {
    // The test keeps a replayed game from adding its id twice.
    if (IsFirstPlay(gameId)) PlayerPrefsManager::userData.miniGameFirstPlay.push_back(gameId);
}
