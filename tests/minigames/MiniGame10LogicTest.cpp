// The fish game's rules (game 11) on its rigid-body world: the press zone, one fish per grab and
// none when let go early, the pot's score, the struggle and jump back, the border turn, the last
// fish ending the game, and the grade lines.

#include <gtest/gtest.h>

#include "engine/physics/PhysicsBody.h"
#include "minigames/MiniGame10Logic.h"

namespace {

using FS = MiniGame10Logic::FishState;
using HS = MiniGame10Logic::HandState;
using Type = MiniGame10Data::Type;

MiniGame10Data Tuning(int hei = 2, int hong = 1) {
    MiniGame10Data d;
    d.fishData = {{Type::HEI, {10, {60, 60}, {50, 50}, {2, 2}, hei}}, {Type::HONG, {20, {80, 80}, {50, 50}, {3, 3}, hong}}};
    d.scoreLine = {0, 20, 40};
    return d;
}

struct Game {
    MiniGame10Logic logic;
    std::vector<int> scores;
    int ends = 0, grade = -1;
    explicit Game(MiniGame10Data d = Tuning()) : logic(std::move(d), 9) {
        logic.onScore = [this](int p) { scores.push_back(p); };
        logic.onEnd = [this](int g) {
            ++ends;
            grade = g;
        };
        logic.OnBegin();
        Run(0.05f);
    }
    void Run(float seconds, float dt = 1.f / 60) {
        for (float t = 0; t < seconds - dt / 2; t += dt) logic.Update(dt);
    }
    // Holds a fish still at `p` (speed 0, no change of speed or heading for a long while).
    void Park(MiniGame10Logic::Fish& f, engine::Vec2 p) {
        f.speed = 0;
        f.changeSpeedTime = f.changeDirTime = 1e6f;
        f.pos = p;
        f.body->SetPosition(p);
        f.body->SetVelocity({0, 0});
    }
    void ParkAll() {
        float x = 150;
        for (auto& f : logic.fishes) Park(f, {x += 150, 800});
    }
    // A press at p held through the reach; true when a fish is held.
    bool Grab(engine::Vec2 p) {
        logic.PointerDown(p);
        Run(logic.Data().goClipSeconds + 0.05f);
        for (const auto& f : logic.fishes)
            if (f.state == FS::GET) return true;
        return false;
    }
    void DragTo(engine::Vec2 p) {
        logic.PointerMove({p.x, p.y});
        Run(0.05f);
    }
};

TEST(MiniGame10Logic, APressOutsideTheZoneOnlyMovesTheDragOrigin) {
    Game g;
    ASSERT_EQ(g.logic.gameState, MiniGame10Logic::GameState::GAMING);
    ASSERT_EQ(g.logic.fishes.size(), 3u);
    const float y = g.logic.Data().areaPos.y, h = g.logic.ClampY();
    struct Case {
        engine::Vec2 p;
        bool in;
    } cases[] = {{{360, y}, true}, {{100, y}, false}, {{101, y}, true}, {{670, y}, false},
                 {{360, y - h}, false}, {{360, y + h + 99}, true}, {{360, y + h + 100}, false}};
    for (const auto& c : cases) EXPECT_EQ(g.logic.InPressZone(c.p), c.in) << c.p.x << "," << c.p.y;
    g.logic.PointerDown({50, y});
    EXPECT_EQ(g.logic.handState, HS::IDLE);
}

TEST(MiniGame10Logic, OneFishPerGrabAndNoneWhenLetGoEarly) {
    Game g;
    g.ParkAll();
    g.Park(g.logic.fishes[0], {300, 700});
    g.Park(g.logic.fishes[1], {320, 700});  // two under the hand
    g.logic.PointerDown({310, 700});
    g.logic.PointerUp();  // before the reach ends
    g.Run(0.5f);
    EXPECT_EQ(g.logic.handState, HS::IDLE);
    EXPECT_EQ(g.logic.fishes[0].state, FS::NORMAL);
    ASSERT_TRUE(g.Grab({310, 700}));
    int held = 0;
    for (const auto& f : g.logic.fishes) held += f.state == FS::GET;
    EXPECT_EQ(held, 1);
}

TEST(MiniGame10Logic, AFishLetGoOverThePotScoresItsKind) {
    Game g;
    g.ParkAll();
    g.Park(g.logic.fishes[2], {300, 700});  // the red one, 20 points
    ASSERT_TRUE(g.Grab({300, 700}));
    g.logic.PointerUp();  // not over the pot: it jumps back
    EXPECT_EQ(g.logic.fishes[2].state, FS::JumpBack);
    g.Run(0.6f);
    EXPECT_EQ(g.logic.fishes[2].state, FS::NORMAL);
    EXPECT_TRUE(g.scores.empty());
    g.Park(g.logic.fishes[2], {300, 700});
    ASSERT_TRUE(g.Grab({300, 700}));
    g.DragTo({300, 700 - (700 - g.logic.Data().potPos.y)});  // the hand over the pot
    ASSERT_TRUE(g.logic.inPot);
    g.logic.PointerUp();
    EXPECT_EQ(g.logic.fishes[2].state, FS::INPOT);
    EXPECT_EQ(g.scores, std::vector<int>{20});
    EXPECT_EQ(g.logic.score, 20);
    g.logic.PointerUp();  // over the pot with nothing held: no score
    EXPECT_EQ(g.scores.size(), 1u);
}

TEST(MiniGame10Logic, AHeldFishStrugglesFreeWhileThePointerIsHeld) {
    Game g;
    g.ParkAll();
    g.Park(g.logic.fishes[0], {300, 700});
    ASSERT_TRUE(g.Grab({300, 700}));
    g.Run(1.9f);
    EXPECT_EQ(g.logic.fishes[0].state, FS::GET);
    g.Run(0.2f);  // its struggle time of 2 s
    EXPECT_EQ(g.logic.fishes[0].state, FS::JumpBack);
    g.Run(0.6f);
    EXPECT_EQ(g.logic.fishes[0].state, FS::NORMAL);
    EXPECT_EQ(g.logic.handState, HS::IDLE);  // nothing held once its grab has played
}

TEST(MiniGame10Logic, AFishTurnsAtTheBorder) {
    Game g;
    g.ParkAll();
    auto& f = g.logic.fishes[0];
    const auto& d = g.logic.Data();
    g.Park(f, {d.areaPos.x + d.areaSize.x / 2 - 60, d.areaPos.y});
    f.speed = 150;
    f.angle = 0;
    f.moveDir = {150, 0};  // straight at the right wall
    f.checkColliderTime = 0;
    for (int i = 0; i < 120 && f.checkColliderTime <= 0; ++i) g.logic.Update(1.f / 60);
    EXPECT_GT(f.checkColliderTime, 1.5f);  // the wall gave it a new heading
    EXPECT_LT(f.pos.x, d.areaPos.x + d.areaSize.x / 2 + 20);
}

TEST(MiniGame10Logic, TheLastFishInThePotEndsTheGameAtOnceAsAWin) {
    Game g(Tuning(0, 1));
    ASSERT_EQ(g.logic.fishes.size(), 1u);
    g.Park(g.logic.fishes[0], {300, 700});
    ASSERT_TRUE(g.Grab({300, 700}));
    g.DragTo({300, g.logic.Data().potPos.y});
    g.logic.PointerUp();
    g.Run(0.05f);
    EXPECT_EQ(g.ends, 1);
    EXPECT_EQ(g.grade, 1);  // 20: the A line
    EXPECT_GT(g.logic.gameTime, 30);
    g.Run(60);
    EXPECT_EQ(g.ends, 1);
}

TEST(MiniGame10Logic, TimeUpIsAWinGradedByTheScore) {
    MiniGame10Data d = Tuning();
    d.gameTime = 2;
    Game g(d);
    g.Run(2.1f);
    EXPECT_EQ(g.ends, 1);
    EXPECT_EQ(g.grade, 0);
}

TEST(MiniGame10Data, CheckNamesABadValue) {
    EXPECT_EQ(MiniGame10Data{}.Check(), "");
    MiniGame10Data d;
    d.fishData.clear();
    EXPECT_EQ(d.Check(), "fishData");
    d = {};
    d.fishData[Type::HEI].struggleTime = {3, 1};
    EXPECT_EQ(d.Check(), "fishData struggleTime");
}

}  // namespace
