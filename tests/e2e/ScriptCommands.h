#pragma once
// Script commands of the whole-game tests that reach past the screen: "jump VIEW [N...]" follows a
// feature-jump link as a table row would, "add-money N" gives money ("roll N|off" is the script
// runner's own), "pos TARGET" prints "pos TARGET X Y", the screen
// point a tap on TARGET presses, "task-pass" meets every running main-chain task (as the debug
// panel does; the claim is still the player's tap), "claim [N]" plays N rounds (default 1) of
// claims from the home page: "task-pass", then the player opens the task window, claims each of
// the three rows and closes it (a tap on something not shown is reported as a "try" is and the
// round goes on). Registered for the life of the object.
#include <cstdlib>
#include <ostream>
#include <string>

#include "ScriptRunner.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/testing/Driver.h"
#include "progress/RandomEventProxy.h"
#include "progress/TaskProxy.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "ui/frame/ViewManager.h"

namespace e2e {

// Taps `target` when it is shown on the screen, as "try tap" does: false, with the reason on
// `out`, when it is not.
inline bool TryTap(engine::Driver& d, const std::string& target, std::ostream& out) {
    engine::Node* n = engine::Driver::Find(target);
    const char* why = !n                                                  ? "is not there"
                      : !engine::Driver::IsShown(*n)                      ? "is not shown"
                      : !engine::Driver::OnScreen(*engine::Driver::Centre(*n)) ? "is off the screen"
                      : d.Tap(target)                                     ? nullptr
                                                                          : "could not be tapped";
    if (why) out << "try failed: tap " << target << ": " << target << " " << why << "\n";
    return !why;
}

class GameCommands {
public:
    // `dt`: the frame step of the runs the commands play in (the run's --dt).
    explicit GameCommands(double dt = engine::Driver::kDefaultDt) {
        // "until TARGET SECONDS [TAP]": half a second at a time (tapping TAP, when given and shown,
        // before each step) until TARGET shows; fails when it has not within SECONDS.
        ScriptRunner::Register("until", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() < 2 || a.words.size() > 3) return "needs a target, seconds and maybe a tap target";
            double most = std::stod(a.words[1]);
            for (double t = 0; t <= most; t += 0.5) {
                if (engine::Driver::Shown(a.words[0])) return {};
                if (a.words.size() == 3 && engine::Driver::Shown(a.words[2])) d.Tap(a.words[2]);
                d.Advance(0.5);
            }
            return a.words[0] + " not shown within " + a.words[1] + " s";
        });
        ScriptRunner::Register("jump", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.empty()) return "needs a view name";
            std::vector<int> ints;
            for (size_t i = 1; i < a.words.size(); ++i) ints.push_back(std::stoi(a.words[i]));
            ViewManager::JumpToView(a.words[0], ints);
            return {};
        });
        ScriptRunner::Register("add-money", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 1) return "needs an amount";
            PlayerPrefsManager::AddMoney(std::stoi(a.words[0]));
            return {};
        });
        // "open-room N": room N opens at once, as its countdown's end opens it.
        ScriptRunner::Register("open-room", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 1) return "needs a room id";
            RoomInfo* room = HouseProxy::GetRoomInfo(std::atoi(a.words[0].c_str()));
            if (!room) return "no room " + a.words[0];
            room->LockState = static_cast<int>(LockEnum::Open);
            PlayerPrefsManager::Save();
            ListenerManager::Trigger(GEventType::RoomStateChange, {room->ID});
            return {};
        });
        ScriptRunner::Register("task-pass", [](engine::Driver&, const ScriptRunner::Args&, std::ostream&) -> std::string {
            TaskProxy::MainPass();
            return {};
        });
        ScriptRunner::Register("claim", [dt](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            int rounds = a.words.empty() ? 1 : std::atoi(a.words[0].c_str());
            if (rounds < 1 || rounds > 100) return "needs a number of rounds from 1 to 100";
            for (int r = 0; r < rounds; ++r) {
                TaskProxy::MainPass();
                TryTap(d, "#TaskBtn", out);
                d.Advance(1, dt);
                for (int row = 0; row < 3; ++row) {
                    TryTap(d, "#Task" + std::to_string(row) + "/BtnObj", out);
                    d.Advance(3, dt);
                }
                TryTap(d, "#TaskView/Bg/btnClose", out);
                d.Advance(1, dt);
            }
            return {};
        });
        ScriptRunner::Register("pos", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            if (a.words.size() != 1) return "needs a target";
            engine::Node* n = engine::Driver::Find(a.words[0]);
            if (!n) return "no node " + a.words[0];
            engine::Vec2 p = *engine::Driver::Centre(*n);
            out << "pos " << a.words[0] << " " << static_cast<int>(p.x) << " " << static_cast<int>(p.y) << "\n";
            return {};
        });
    }
    ~GameCommands() {
        for (const char* c : {"jump", "add-money", "open-room", "task-pass", "claim", "pos", "until"})
            ScriptRunner::Unregister(c);
    }
    GameCommands(const GameCommands&) = delete;
    GameCommands& operator=(const GameCommands&) = delete;
};


}  // namespace e2e
