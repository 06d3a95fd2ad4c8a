#include "minigames/GameStatusManager.h"

#include <algorithm>

namespace Zelvo {

void GameStatusManager::Put(std::vector<Handler>& list, Handler h) {
    for (Handler& old : list)
        if (old.key == h.key) {
            old.fn = std::move(h.fn);
            return;
        }
    list.push_back(std::move(h));
}

void GameStatusManager::Remove(const CallbackKey& key) {
    auto drop = [&](std::vector<Handler>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Handler& h) { return h.key == key; }),
                   list.end());
    };
    drop(puaseCallback_);
    drop(gamingCallback_);
}

// A copy runs, so a handler may unregister (or a game close) while the call is under way.
void GameStatusManager::Run(const std::vector<Handler>& list) {
    std::vector<Handler> copy = list;
    for (const Handler& h : copy)
        if (h.fn) h.fn();
}

void GameStatusManager::SetPause() { Run(puaseCallback_); }
void GameStatusManager::SetGameing() { Run(gamingCallback_); }

}  // namespace Zelvo
