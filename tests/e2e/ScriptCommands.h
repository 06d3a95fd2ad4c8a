#pragma once
// Script commands of the whole-game tests that reach past the screen: "jump VIEW [N...]" follows a
// feature-jump link as a table row would, "add-money N" gives money, "roll N" fixes the random
// events' 0-99 roll (or "roll off" frees it), "pos TARGET" prints "pos TARGET X Y", the screen
// point a tap on TARGET presses, "task-pass" meets every running main-chain task (as the debug
// panel does; the claim is still the player's tap). Registered for the life of the object.
#include <ostream>
#include <string>

#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/testing/Driver.h"
#include "progress/RandomEventProxy.h"
#include "progress/TaskProxy.h"
#include "ui/frame/ViewManager.h"

namespace e2e {

class GameCommands {
public:
    GameCommands() {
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
        ScriptRunner::Register("roll", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 1) return "needs a number or off";
            if (a.words[0] == "off") {
                RandomEventProxy::roll = nullptr;
                return {};
            }
            int n = std::stoi(a.words[0]);
            RandomEventProxy::roll = [n] { return n; };
            return {};
        });
        ScriptRunner::Register("task-pass", [](engine::Driver&, const ScriptRunner::Args&, std::ostream&) -> std::string {
            TaskProxy::MainPass();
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
        for (const char* c : {"jump", "add-money", "roll", "task-pass", "pos"}) ScriptRunner::Unregister(c);
    }
    GameCommands(const GameCommands&) = delete;
    GameCommands& operator=(const GameCommands&) = delete;
};

// Script lines that claim the three running main-chain tasks `rounds` times from the home page:
// "task-pass" meets them, the player opens the task window, claims each row and closes it.
inline std::string ClaimMainTasks(int rounds) {
    std::string lines;
    for (int r = 0; r < rounds; ++r) {
        lines += "task-pass\ntap #TaskBtn\nadvance 1\n";
        for (int row = 0; row < 3; ++row) lines += "try tap #Task" + std::to_string(row) + "/BtnObj\nadvance 3\n";
        lines += "tap #TaskView/Bg/btnClose\nadvance 1\n";
    }
    return lines;
}

}  // namespace e2e
