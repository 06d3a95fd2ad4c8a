#pragma once
// Script commands of the whole-game route trips: what a player sees and does on the route window
// and in its games, for runs that cannot reach it by a fixed node path.
//   "route" prints "route TRAVELING ROAD EVENTS SHOPS MONEY";
//   "tap-event KIND [here]" taps the first ornament (or the one the party stands at) whose pending
//     event is of that kind (-1 talk, 1 shop, 2 jigsaw, 3 eating battle);
//   "eat-round R N" waits for the picking of the battle's round R (or its end), taps the first N
//     foods and prints "battle STATE ROUND LEFT RIGHT";
//   "board-tap" taps a tile of the first group of three or more the board shows (with none, the
//     refresh button);
//   "jigsaw N" drags N of the pieces still in the tray onto their own slots, as a player who sees
//     where each belongs, and prints "jigsaw LEFT";
//   "seed N" fixes the game's random source (the trip's draws).
// Registered for the life of the object. Below it, the script lines of a trip's common steps.
#include <ostream>
#include <sstream>
#include <string>

#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/testing/Driver.h"
#include "minigames/EatingGameView.h"
#include "minigames/HappyClearanceView.h"
#include "minigames/PictureGameView.h"
#include "travel/NewTravelDataProxy.h"
#include "ui/frame/ViewManager.h"

namespace e2e {

class RouteCommands {
public:
    RouteCommands() {
        ScriptRunner::Register("route", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            const NewTravelData& t = NewTravelDataProxy::Data();
            out << "route " << t.isTraveling << " " << t.roadCoordinate << " " << t.itemEventDataListKey.size() << " "
                << t.souvenirItemDataListKey.size() << " " << static_cast<long long>(PlayerPrefsManager::userData.money)
                << "\n";
            return {};
        });
        ScriptRunner::Register("tap-event", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            if (a.words.empty()) return "needs an event kind";
            int kind = std::stoi(a.words[0]);
            bool here = a.words.size() == 2 && a.words[1] == "here";
            const NewTravelData& t = NewTravelDataProxy::Data();
            for (size_t i = 0; i < t.itemEventDataListKey.size(); ++i) {
                if (t.itemEventDataListValue[i].newMinigameType != kind) continue;
                if (here && t.itemEventDataListKey[i] != t.standOnItemID) continue;
                std::string id = std::to_string(t.itemEventDataListKey[i]);
                if (!e2e::TryTap(d, "#NewTravelingView/Bg/bgRectTF/itemRoot/item" + id, out)) return "cannot tap " + id;
                return {};
            }
            return "no pending event of kind " + a.words[0];
        });
        ScriptRunner::Register("eat-round", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            if (a.words.size() != 2) return "needs a round and a pick count";
            int round = std::stoi(a.words[0]);
            using S = EatingGameLogic::GameState;
            auto state = [] {
                EatingGameView* v = EatingGameView::instance;
                return v && v->logic() ? v->logic()->gameState : S::END;
            };
            auto picking = [&] {
                EatingGameView* v = EatingGameView::instance;
                return state() == S::READY && v->logic()->round == round;
            };
            for (int i = 0; i < 60 * 30 && !picking() && state() != S::END; ++i) d.Step();
            if (EatingGameView* v = EatingGameView::instance; v && v->logic())
                out << "battle " << static_cast<int>(state()) << " " << v->logic()->round << " " << v->logic()->leftHp << " "
                    << v->logic()->rightHp << "\n";
            if (state() == S::END) return {};
            for (int k = 0; k < std::stoi(a.words[1]); ++k)
                if (!e2e::TryTap(d, "#EatingGameView/item" + std::to_string(k), out)) return "cannot pick food " + std::to_string(k);
            return {};
        });
        ScriptRunner::Register("board-tap", [](engine::Driver& d, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            auto* v = dynamic_cast<HappyClearanceView*>(ViewManager::GetView(ViewType::HappyClearanceView));
            if (!v || !v->logic()) return "no board";
            for (int x = 0; x < HappyClearanceLogic::kColumns; ++x)
                for (int y = 0; y < HappyClearanceLogic::kRows; ++y) {
                    if (v->logic()->Group(x, y).size() < 3) continue;
                    std::string tile = "#HappyClearanceView/ItemNode/Item" + std::to_string(x) + "_" + std::to_string(y);
                    if (!e2e::TryTap(d, tile, out)) return "cannot tap " + tile;
                    return {};
                }
            // none left: the refresh button deals a new board
            if (engine::Driver::Shown("#HappyClearanceView/RefreshNode")) {
                if (!e2e::TryTap(d, "#HappyClearanceView/RefreshNode", out)) return "cannot tap the refresh button";
                return {};
            }
            return "no group on the board and no refresh button";
        });
        ScriptRunner::Register("jigsaw", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            if (a.words.size() != 1) return "needs a piece count";
            PictureGameView* v = PictureGameView::instance;
            if (!v || !v->logic()) return "no jigsaw";
            const std::string root = "#PictureGameView/prefabRoot/tuPian/";
            int n = std::stoi(a.words[0]);
            for (size_t i = 0; i < v->logic()->pieces().size() && n > 0; ++i) {
                if (v->logic()->pieces()[i].placed) continue;
                engine::Node* piece = engine::Driver::Find(root + "piece" + std::to_string(i));
                engine::Node* slot =
                    engine::Driver::Find(root + "slot" + std::to_string(v->logic()->pieces()[i].slot));
                if (!piece || !slot || !engine::Driver::IsShown(*piece)) return "piece " + std::to_string(i) + " is not shown";
                engine::Vec2 from = *engine::Driver::Centre(*piece), to = *engine::Driver::Centre(*slot);
                engine::Input::InjectPointerDown(0, from);
                d.Step();
                for (int k = 1; k <= 8; ++k) {
                    float t = static_cast<float>(k) / 8;
                    engine::Input::InjectPointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                    d.Step();
                }
                engine::Input::InjectPointerUp(0, to);
                d.Step();
                --n;
            }
            out << "jigsaw " << v->logic()->left() << "\n";
            return {};
        });
        ScriptRunner::Register("seed", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 1) return "needs a seed";
            engine::Random::InitState(std::stoull(a.words[0]));
            return {};
        });
    }
    ~RouteCommands() {
        for (const char* c : {"route", "tap-event", "board-tap", "eat-round", "jigsaw", "seed"}) ScriptRunner::Unregister(c);
    }
    RouteCommands(const RouteCommands&) = delete;
    RouteCommands& operator=(const RouteCommands&) = delete;
};

// The start of a later session: past the title and the sign-in board, the house scrolled to the
// garage.
inline std::string ToGarage() {
    std::ostringstream s;
    s << "advance 4\ntap #StartBtnObj\nadvance 1\n" << kCloseSignBoard << "drag #Part_101005 -900 0\nadvance 0.3\n";
    return s.str();
}

// From the garage: map 1 picked on the preview, companion 2, the trip started (with the trip's
// draws seeded by `seed` when given).
inline std::string StartMapOneTrip(const std::string& seed = {}) {
    std::ostringstream s;
    s << "tap #MainView/carBtn/carUnlock/levelupCarBtn/openTraveViewBtn\nadvance 1\n"
      << "tap #TravelPreView/Bg/cellRoot/cell1\nadvance 1\n"
      << "tap #TravelTeamSelectionView/Bg/head2\nadvance 0.5\n"
      << (seed.empty() ? "" : "seed " + seed + "\n") << "tap #TravelTeamSelectionView/Bg/goBtn\nadvance 1\n";
    return s.str();
}

// The talk ornament: the party walks there, the talk plays and its first option is taken.
inline std::string TalkOrnament() {
    return "tap-event -1\nadvance 4\n"
           "until #Option0 30 #ContinueBt\ntap #Option0\nadvance 1\n"
           "tap #GotBtn\nadvance 2\n"
           "expect-hidden #EventTalkView\n";
}

// The shop ornament: the tap-to-clear board (its teaching, twelve plays, `midPlay` after the sixth)
// until its time is up, then the souvenir shop with the score.
inline std::string BoardOrnament(const std::string& midPlay = {}) {
    std::ostringstream s;
    s << "tap-event 1\nadvance 1.6\n"
      << "expect-shown #HappyClearanceView/ItemNode\n"
      << "advance 3.5\ntap #HappyClearanceView/NewMask/rectRoot/beginBT\nadvance 1.5\n";
    for (int i = 0; i < 12; ++i) s << "board-tap\nadvance 1.2\n" << (i == 5 ? midPlay : "");
    s << "advance 90\n"
      << "expect-hidden #HappyClearanceView\n"
      << "expect-shown #SouvenirShopView/Bg/scoreText\n";
    return s.str();
}

// The eating-battle ornament (its teaching first), `picks` foods picked each of the three rounds,
// `midPlay` after the first; ends when the result popup is up.
inline std::string BattleOrnament(int picks, const std::string& midPlay = {}) {
    std::ostringstream s;
    s << "tap-event 3\nadvance 4\n"
      << "expect-shown #EatingGameView/NewMask/rectRoot\n"
      << "advance 4\ntap #EatingGameView/NewMask/rectRoot/beginBT\nadvance 0.5\n";
    for (int r = 1; r <= 3; ++r) s << "eat-round " << r << " " << picks << "\n" << (r == 1 ? midPlay : "");
    s << "advance 16\n";
    return s.str();
}

}  // namespace e2e
