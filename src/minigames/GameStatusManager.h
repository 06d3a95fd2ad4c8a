#pragma once
// The pause hub of the replay games. The open game registers its pause and play handlers; the
// pause popup and the teaching sequences pause and resume whatever game is open through it. With no
// game registered, SetPause and SetGameing do nothing.
//
// Handlers are keyed (CallbackKey) so a game removes exactly its own; adding a key that is already
// there replaces its handler, so a game registered twice still runs once per call.

#include <functional>
#include <vector>

#include "core/events/CallbackKey.h"

namespace Zelvo {

class GameStatusManager {
public:
    enum class GameStatus { PAUSE = 0, GAMING = 1 };
    struct Handler {
        CallbackKey key;
        std::function<void()> fn;
    };

    static void AddPause(Handler h) { Put(puaseCallback_, std::move(h)); }
    static void AddGaming(Handler h) { Put(gamingCallback_, std::move(h)); }
    static void Remove(const CallbackKey& key);

    static void SetPause();    // every pause handler
    static void SetGameing();  // every play handler
    static bool HasHandlers() { return !puaseCallback_.empty() || !gamingCallback_.empty(); }
    static void Reset() {
        puaseCallback_.clear();
        gamingCallback_.clear();
    }

private:
    static void Put(std::vector<Handler>& list, Handler h);
    static void Run(const std::vector<Handler>& list);
    static inline std::vector<Handler> puaseCallback_;
    static inline std::vector<Handler> gamingCallback_;
};

}  // namespace Zelvo
