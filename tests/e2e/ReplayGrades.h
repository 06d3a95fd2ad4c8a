#pragma once
// Shared steps of the whole-game grade runs of replay games 8 to 13: each run starts from a new save
// with the debug panel off, reaches the game's random event as ReplayReach does (its option opens
// the game's first play), then plays the game again from its album card. Commands, registered for
// the life of the object:
//  - "paid G" prints "paid G MONEY B A S": the money and game G's grades recorded in the album (1/0);
//  - "seed N" fixes the engine's random source, which seeds each game's own source at its start;
//  - "hold TARGET DX SECONDS" presses TARGET, drags DX sideways, holds SECONDS and lets go;
//  - "touch X Y", "move X Y", "release X Y": the pointer pressed, moved and let go at a screen point;
//  - "bubbles G SECONDS" waits for the characters' bubbles and plays each one's dialogue to its
//    options: an option that opens game G is tapped and ends the command; otherwise the first
//    option's reward is taken and the next bubble awaited.
// The games' own commands read what the screen shows (through the window's model, never changing
// it) and answer with taps, drags and holds.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Text.h"
#include "memories/MemoryProxy.h"

namespace e2e {

class GradeCommands {
public:
    GradeCommands() {
        ScriptRunner::Register(
            "paid", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
                if (a.words.size() != 1) return "needs a game id";
                int g = std::stoi(a.words[0]);
                out << "paid " << g << " " << static_cast<long long>(PlayerPrefsManager::userData.money);
                for (int lv = 0; lv < 3; ++lv) out << " " << MemoryProxy::GetGameScoreLevelUnlockState(g, lv);
                out << "\n";
                return {};
            });
        ScriptRunner::Register(
            "seed", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
                if (a.words.size() != 1) return "needs a seed";
                engine::Random::InitState(std::stoull(a.words[0]));
                return {};
            });
        ScriptRunner::Register(
            "hold", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
                if (a.words.size() != 3) return "needs a target, a sideways drag and seconds";
                engine::Node* n = engine::Driver::Find(a.words[0]);
                if (!n || !engine::Driver::IsShown(*n)) return a.words[0] + " is not shown";
                engine::Vec2 c = *engine::Driver::Centre(*n);
                float dx = std::stof(a.words[1]);
                engine::Input::InjectPointerDown(0, c);
                d.Step();
                for (int i = 1; i <= 5; ++i) {
                    engine::Input::InjectPointerMove(0, {c.x + dx * static_cast<float>(i) / 5, c.y});
                    d.Step();
                }
                d.Advance(std::stod(a.words[2]));
                engine::Input::InjectPointerUp(0, {c.x + dx, c.y});
                d.Step();
                return {};
            });
        ScriptRunner::Register(
            "bubbles", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
                if (a.words.size() != 2) return "needs a game id and seconds";
                return Bubbles(d, std::stoi(a.words[0]), std::stod(a.words[1]));
            });
        for (const char* c : {"touch", "move", "release"})
            ScriptRunner::Register(c,
                                   [c = std::string(c)](engine::Driver& d, const ScriptRunner::Args& a,
                                                        std::ostream&) -> std::string {
                                       if (a.words.size() != 2) return "needs a screen point";
                                       engine::Vec2 p{std::stof(a.words[0]), std::stof(a.words[1])};
                                       Pointer(c, p);
                                       d.Step();
                                       return {};
                                   });
    }
    ~GradeCommands() {
        for (const char* c : {"paid", "seed", "hold", "bubbles", "touch", "move", "release"})
            ScriptRunner::Unregister(c);
    }
    GradeCommands(const GradeCommands&) = delete;
    GradeCommands& operator=(const GradeCommands&) = delete;

private:
    static bool WaitFor(engine::Driver& d, const std::string& target, double seconds, const char* tap) {
        for (double t = 0; t <= seconds; t += 0.5) {
            if (engine::Driver::Shown(target)) return true;
            if (tap && engine::Driver::Shown(tap)) d.Tap(tap);
            d.Advance(0.5);
        }
        return false;
    }
    static std::string Bubbles(engine::Driver& d, int g, double most) {
        std::vector<std::string> wanted;
        for (const RandomEventsOptionsCfg* o : CfgManager::GetCfgList<RandomEventsOptionsCfg>())
            if (o->OptionsType == 1 && o->Conditions1 == g)
                wanted.push_back(CfgManager::GetLanguage(o->OptionsDes));
        for (double spent = 0; spent < most; spent += 1) {
            if (!WaitFor(d, "#Bubble/Img", 1, nullptr)) continue;
            // The home page's event list turns the camera to the oldest event's character.
            d.Tap("#RandomEventBtn");
            d.Advance(0.5);
            d.Tap("#cell0/normalBt");
            d.Advance(0.5);
            if (!d.Tap("#Bubble/Img")) return "the listed event's bubble is not on the screen";
            if (!WaitFor(d, "#Option0", 30, "#ContinueBt")) return "the bubble's dialogue brought no options";
            for (int i = 0; i < 4; ++i) {
                engine::Node* n = engine::Driver::Find("#Option" + std::to_string(i) + "/nameText");
                auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
                if (!t || std::find(wanted.begin(), wanted.end(), t->text()) == wanted.end()) continue;
                d.Tap("#Option" + std::to_string(i));
                return {};
            }
            d.Tap("#Option0");
            d.Advance(1);
            if (engine::Driver::Shown("#GotBtn")) d.Tap("#GotBtn");
            d.Advance(2);
        }
        return "no bubble offered game " + std::to_string(g);
    }
    static void Pointer(const std::string& what, engine::Vec2 p) {
        if (what == "touch")
            engine::Input::InjectPointerDown(0, p);
        else if (what == "move")
            engine::Input::InjectPointerMove(0, p);
        else
            engine::Input::InjectPointerUp(0, p);
    }
};

// The ways to the games' events from a new save (those of ReplayReach): a course or a job run to
// its end and its event list opened, or the characters' bubbles awaited.
inline const std::string kJobOne =
    "tap #NBarBtn1\nadvance 0.5\n"
    "tap #WorkBar1/UnlockPanel/toWorkBT\nadvance 62\n"
    "tap #GotBtn\nadvance 1\n"
    "tap #WorkView/root/Header/RandomEventBt\nadvance 1\n";
inline const std::string kCourseOne =
    "tap #NBarBtn0\nadvance 0.5\n"
    "tap #UpgradeItem0/Open/toWorkBT\nadvance 32\n"
    "tap #GotBtn\nadvance 1\n"
    "tap #UpgradeView/EventBtn\nadvance 1\n";
inline const std::string kToOptions = "tap #cell0/OkBt\nuntil #Option0 30 #ContinueBt\n";
// The first event answered with its reward, the list closed and `again` run to its next event.
inline std::string AnsweredThen(const std::string& again, int answer) {
    return again + kToOptions + "tap #Option" + std::to_string(answer) +
           "\nadvance 1\ntap #GotBtn\nadvance 2\n" + "tap #RandomEventListView/Bg/btnClose\nadvance 0.5\n" +
           again + kToOptions;
}

// The first play's begin button once its countdown shows it.
inline std::string AfterBegin(const std::string& view) {
    return "until #" + view + "/Mask/mask/t/Bt 10\ntap #" + view + "/Mask/mask/t/Bt\nadvance 0.5\n";
}

// After a play: the result popup awaited, its get button tapped twice (paid once) or its back
// button, the popup gone and the album's record printed.
inline std::string Settle(int g, const std::string& view) {
    return "until #MiniGamePopView/Bg 90\n"
           "try tap #MiniGamePopView/Bg/WinNode/btnGet\n"
           "try tap #MiniGamePopView/Bg/WinNode/btnGet\n"
           "try tap #MiniGamePopView/Bg/FialNode/btnBack\n"
           "advance 1.5\nexpect-hidden #" +
           view + "\npaid " + std::to_string(g) + "\n";
}

// One play from the album card's start button (the short teaching, then play 1.5 s later).
inline std::string FromCard(int g, const std::string& view, const std::string& play) {
    return "tap #MemoryItem" + std::to_string(g) + "/btnStartMemory\nadvance 2\n" + play + Settle(g, view);
}

// The run's "paid" lines: [game, money, B, A, S].
inline std::vector<std::vector<long long>> Paid(const std::string& out) {
    return TaggedNumbers(out, "paid", 5);
}

// The last part of a failed run's error stream.
inline std::string Tail(const std::string& err) {
    return err.substr(err.size() > 1500 ? err.size() - 1500 : 0);
}

}  // namespace e2e
