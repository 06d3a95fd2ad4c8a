#pragma once
// A headless game on the shipped tables with the album and the mini-game frame registered, a new
// save, and helpers to open game 1 and play its stages.

#include <map>
#include <string>

#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/testing/Driver.h"
#include "engine/time/Time.h"
#include "memories/MemoriesFeature.h"
#include "memories/MemoryProxy.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameView.h"
#include "minigames/MinigamesFeature.h"
#include "support/GameFixture.h"
#include "ui/frame/ViewManager.h"

namespace minigames {

class MiniGamesTest : public hmtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartShipped({}, {&MemoriesFeature::Register, &MinigamesFeature::Register});
    }
    // Opens game 1 and runs the frames up to its start.
    MiniGameView* OpenDoors() {
        ViewManager::OpenView(ViewType::MiniGameView);
        driver->Step(2);
        return Doors();
    }
    static MiniGameView* Doors() {
        return dynamic_cast<MiniGameView*>(ViewManager::GetView(ViewType::MiniGameView));
    }
    static bool Open(ViewType t) { return ViewManager::IsViewOpened(t); }
    static float Scale() { return engine::Time::timeScale(); }
    // Marks game 1's teaching as seen, so a play begins by itself 1.5 s after the start.
    static void SeenTeaching() { PlayerPrefsManager::userData.miniGameFirstPlay.push_back(1); }
    // Runs until the stage's choices are offered and timing has begun (intro, gap and pop-in).
    void ToChoices(MiniGameView* v) {
        for (int i = 0; i < 400 && !(v->choosing() && v->startUpdataTime); ++i) driver->Step();
    }
    static double Money() { return PlayerPrefsManager::userData.money; }
};

}  // namespace minigames
