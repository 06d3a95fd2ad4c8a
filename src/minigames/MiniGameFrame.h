#pragma once
// The steps every replay game repeats, kept here once: a game window's layout adds a MiniGameFrame
// to the window's root, fills its settings and teaching nodes, and the game calls these steps.
//
//  - StartFrame (when the game starts): the house camera stops taking touches, the game's music
//    plays, then InitMask.
//  - InitMask: a first play shows the first teaching and the mask's countdown, whose begin button
//    begins the game; a later play shows the short teaching and begins kBeginDelay seconds later.
//    The game's first-play id is then marked and a save asked for, and the frame registers its
//    pause and play handlers with the pause hub.
//  - PauseCallback / GamingCallBack (through the hub): the game freezes (the engine's time scale
//    is held at 0 under TimeScaleReasons::GamePaused) / resumes after a fresh read of the network
//    clock when it is valid.
//  - OnPause (the pause button): the pause popup with the quit action; SetPause (after a delay)
//    and SetGameing for the teaching sequences.
//  - Quit (the popup's quit button): the game's own stop, the freeze released, the window closed,
//    the camera back, the music "auto_Bgm", RefreshMemoryListUI [game id]. Nothing is recorded.
//  - End (the game is over): the result popup with [isWin, game id, grade], once.
//  - When the window is disabled (closed by Quit or by the result popup) the handlers leave the hub
//    and a freeze this game still holds is released, so a closed game never leaves the game frozen.
//
// Two helpers every game window's start uses: Tuned (the tuning it plays, checked) and Listen (its
// handlers of the score, time and pause events).

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "ui/frame/ViewType.h"

namespace engine {
class Node;
}
class Mask;

class MiniGameFrame : public engine::Component {
public:
    static constexpr float kBeginDelay = 1.5f;
    static constexpr const char* kGameBgm = "auto_gameBgm";
    static constexpr const char* kHomeBgm = "auto_Bgm";

    // Settings (the layout sets them).
    int gameId = 0;
    int firstPlayId = 0;          // the teaching flag's id; 0: the game has no teaching mask
    ViewType window = ViewType::MiniGameView;
    bool takeCamera = true;       // games 12 and 13 leave the camera alone at start
    std::string bgm = kGameBgm;   // empty: the music that plays goes on
    float quitCloseDelay = 0;     // games 2 and 3 close their window 0.2 s after quitting
    engine::Node* firstTeaching = nullptr;
    engine::Node* passTeaching = nullptr;
    Mask* mask = nullptr;

    // The game's own parts (the game sets them before StartFrame).
    std::function<void()> onBegin;  // play starts
    std::function<void()> onQuit;   // the quit action's game part (a state machine's pause value)
    std::function<void()> onResume; // play resumes after a pause

    // A game window's handlers of the frame's events, registered for `owner` (the window, which
    // drops them with ListenerManager::RemoveAll(owner) when it is disabled); an empty one is not
    // registered. Each runs only on a payload of its layout, anything else is passed over.
    struct GameHandlers {
        std::function<void(int)> score = {};   // MiniGameRefleshScore [score, ...]
        std::function<void(float)> time = {};  // MiniGameRefleshTime [seconds, ...]
        // MiniGameRefleshTime [left, limit, ...], in place of `time`
        std::function<void(float, float)> timeOfLimit = {};
        std::function<void(bool)> pause = {};  // MiniGamePause [paused]
    };
    static void Listen(const void* owner, GameHandlers handlers);

    // The tuning a game plays: `tuning` when its Check() passes, else the shipped one, the bad value
    // logged under the tuning's `name`.
    template <class Data>
    static Data Tuned(const Data& tuning, const char* name) {
        std::string bad = tuning.Check();
        if (bad.empty()) return tuning;
        engine::Log::Error(std::string(name) + ": bad value " + bad + ", the shipped value is used");
        return Data{};
    }

    void StartFrame();
    // The start of a game without teaching, mask or pause hub (game 12): the flags reset and the
    // house camera taken; its pause popup does not stop the time.
    void StartPlain();
    void InitMask();
    void PauseCallback();
    void GamingCallBack();
    void OnPause();
    void SetPause(float delay);
    void SetGameing();
    void Quit();
    void End(bool isWin, int grade);

    bool begun() const { return begun_; }
    bool ended() const { return ended_; }
    bool holdsPause() const { return holding_; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Begin();
    void Unregister();
    void ReleaseHold();

    bool registered_ = false;
    bool holding_ = false;
    bool begun_ = false;
    bool ended_ = false;
    bool quitting_ = false;
    int beginTimer_ = 0;
    int pauseTimer_ = 0;
};
