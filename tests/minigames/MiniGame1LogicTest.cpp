// The throw game's rules (game 2): throwing power, hits and misses, targets at the windows, the
// score's floor, the end at time-up with its win line and grades, touches before the start, and
// the spawn intervals.

#include <gtest/gtest.h>

#include "minigames/MiniGame1Logic.h"

namespace {

using Effect = MiniGame1Logic::EffectType;

MiniGame1Data Tuning() {
    MiniGame1Data d;
    d.levelTime = 1000;  // long enough that tests end it themselves
    return d;
}

// Starts a game already in play, so a test that needs the state before the start must build its
// own logic. The end callback captures this, so a Game must stay where it was constructed and not
// be copied or moved.
struct Game {
    MiniGame1Logic logic;
    bool ended = false, win = false;
    int grade = -1;
    explicit Game(MiniGame1Data d = Tuning()) : logic(std::move(d)) {
        logic.onEnd = [this](bool w, int g) {
            ended = true;
            win = w;
            grade = g;
        };
        logic.Enable();
        logic.OnBegin();
        logic.spawnEnemyTime = 1e9f;  // tests place their own targets
    }
    void Run(float seconds, float dt = 0.01f) {
        // Adding up float steps can give one step more or less than the exact count, so the tests
        // leave a margin of a few steps around each expected moment.
        for (float t = 0; t < seconds; t += dt) logic.Update(dt);
    }
    // A still target centred at p.
    void PlaceEnemy(engine::Vec2 p) {
        MiniGame1Logic::Enemy e;
        e.id = 999;
        e.pos = p;
        e.appearLeft = 1e9f;
        logic.enemies.push_back(e);
    }
    bool Has(Effect t) {
        for (const auto& e : logic.TakeEffects())
            if (e.type == t) return true;
        return false;
    }
};

TEST(MiniGame1Logic, ReleasingAtOnceThrowsAtPowerTenAndHoldingChargesToTheMost) {
    Game g;
    g.logic.OnPointerDown({360, 100});
    EXPECT_TRUE(g.logic.showPowerBar);
    g.logic.OnPointerUp();
    EXPECT_FALSE(g.logic.showPowerBar);
    // The bullet appears only once the throw delay has passed. The extra 0.02 s covers that moment
    // and still ends before the landing, which would take the bullet out of the list.
    g.Run(g.logic.Data().throwEventTime + 0.02f);
    ASSERT_EQ(g.logic.bullets.size(), 1u);
    EXPECT_FLOAT_EQ(g.logic.bullets[0].velocity.y, 500);  // impulse 10 x 50
    EXPECT_FLOAT_EQ(g.logic.bullets[0].velocity.x, 0);

    g.logic.OnPointerDown({360, 100});
    g.Run(0.5f);
    // Charging starts again from 10 on this second press. The tolerance of 0.2 absorbs a step of
    // rounding in the run.
    EXPECT_NEAR(g.logic.curPower, 10 + 0.5f * g.logic.Data().powerStep, 0.2f);
    g.Run(10);
    EXPECT_FLOAT_EQ(g.logic.curPower, g.logic.Data().maxPower);
}

TEST(MiniGame1Logic, AThrowLandsOnATargetOrMisses) {
    const MiniGame1Data d = Tuning();
    // Flight is at constant speed for scaleTime seconds, so the distance is power x 50 x
    // scaleTime, added to the thrower's own height.
    const float landY = d.boyY + MiniGame1Data::kStartPower * 50 * d.scaleTime;

    Game miss;
    miss.logic.OnPointerDown({0, 0});
    miss.logic.OnPointerUp();
    miss.Run(d.throwEventTime + d.scaleTime + 0.1f);
    EXPECT_TRUE(miss.logic.bullets.empty());
    auto fx = miss.logic.TakeEffects();
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_EQ(fx[0].type, Effect::Decal);
    EXPECT_EQ(fx[1].type, Effect::buzhongtx);
    // At 500 units a second one 0.01 s step covers 5 units, so 10 allows the landing to fall two
    // steps off.
    EXPECT_NEAR(fx[0].pos.y, landY, 10);
    EXPECT_EQ(miss.logic.curScore, 0);

    Game hit;
    // A release without a drag throws straight up, so the target shares the thrower's x and sits
    // at the computed landing height.
    hit.PlaceEnemy({hit.logic.boyX, landY});
    hit.logic.OnPointerDown({0, 0});
    hit.logic.OnPointerUp();
    hit.Run(d.throwEventTime + d.scaleTime + 0.1f);
    EXPECT_EQ(hit.logic.curScore, d.hitScore);
    // A hit target may stay in the list, marked isHit, while it falls, so both states are accepted
    // here.
    EXPECT_TRUE(hit.logic.enemies.empty() || hit.logic.enemies[0].isHit);
    auto hfx = hit.logic.TakeEffects();
    ASSERT_GE(hfx.size(), 2u);
    EXPECT_EQ(hfx[0].type, Effect::JumpNumAdd);
    EXPECT_EQ(hfx[1].type, Effect::HitEff);
    // The knocked target falls off the screen and is gone; it cannot be hit twice.
    hit.Run(3);
    EXPECT_TRUE(hit.logic.enemies.empty());
    EXPECT_EQ(hit.logic.curScore, d.hitScore);
}

TEST(MiniGame1Logic, ATargetAtAWindowCostsPointsButTheScoreStaysAtZeroOrAbove) {
    Game g;
    const auto& d = g.logic.Data();
    g.logic.AddScore(3);  // less than one window's cost
    MiniGame1Logic::Enemy e;
    // Puts the target's upper edge one unit short of the window line, so the first short run
    // carries it across.
    e.pos = {200, d.windowY - d.targetSize.y / 2 - 1};
    e.moveSpeed = 100;
    e.isMove = true;
    g.logic.enemies.push_back(e);
    g.Run(0.05f);
    EXPECT_EQ(g.logic.curScore, 3);  // its "fail" clip plays first
    g.Run(d.failTime + 0.05f);
    EXPECT_EQ(g.logic.curScore, 0);
    EXPECT_TRUE(g.logic.enemies.empty());
    EXPECT_TRUE(g.Has(Effect::JumpNum));

    // With enough points the whole cost is taken; the floor only matters when the result would go
    // below zero.
    g.logic.AddScore(20);
    g.logic.AddScore(-d.subtractScore);
    EXPECT_EQ(g.logic.curScore, 20 - d.subtractScore);
}

TEST(MiniGame1Logic, TimeUpEndsOnceAWinFromThePassScoreGradedByTheLines) {
    struct Case {
        int score;
        bool win;
        int grade;
    };
    MiniGame1Data d = Tuning();
    d.levelTime = 2;
    d.passScore = 60;
    d.scoreLine = {90, 130};
    // Both kinds of line are inclusive: 60 wins and 59 loses, 90 already earns grade 1, 129 still
    // has it, and 130 reaches grade 2. A win below 90 keeps grade 0.
    for (const Case& c : {Case{60, true, 0}, Case{59, false, 0}, Case{90, true, 1}, Case{130, true, 2},
                          Case{129, true, 1}}) {
        Game g(d);
        g.logic.AddScore(c.score);
        g.Run(1.9f);
        EXPECT_FALSE(g.ended);
        g.Run(0.2f);
        EXPECT_TRUE(g.ended) << c.score;
        EXPECT_EQ(g.win, c.win) << c.score;
        EXPECT_EQ(g.grade, c.grade) << c.score;
        // Clearing the flag lets a second call of onEnd show up during the next second.
        g.ended = false;
        g.Run(1);
        EXPECT_FALSE(g.ended) << "the end is reported once";
    }
}

TEST(MiniGame1Logic, TouchesBeforeTheStartAndAPausedGameDoNothing) {
    // Built without Game, whose constructor would begin play. The 100 updates make 2 s, longer
    // than the 1 s after which a begun game spawns its first target.
    MiniGame1Logic logic(Tuning());
    logic.Enable();
    logic.OnPointerDown({300, 100});
    logic.OnDrag({500, 100});
    logic.OnPointerUp();
    for (int i = 0; i < 100; ++i) logic.Update(0.02f);
    EXPECT_FALSE(logic.isTouching);
    EXPECT_FLOAT_EQ(logic.boyX, 360);
    EXPECT_TRUE(logic.bullets.empty());
    EXPECT_TRUE(logic.enemies.empty());

    logic.OnBegin();
    logic.SetPause(true);
    float left = logic.curTime;
    for (int i = 0; i < 100; ++i) logic.Update(0.02f);
    EXPECT_FLOAT_EQ(logic.curTime, left);
    logic.SetPause(false);
    logic.Update(0.02f);
    EXPECT_LT(logic.curTime, left);
}

TEST(MiniGame1Logic, DraggingMovesTheThrowerWithinItsBounds) {
    Game g;
    g.logic.OnPointerDown({300, 100});
    g.logic.OnDrag({340, 120});
    // The drag is relative to the last touch, not a jump to it: 360 + (340 - 300) = 400. The
    // vertical part has no effect.
    EXPECT_FLOAT_EQ(g.logic.boyX, 400);
    g.logic.OnDrag({2000, 120});
    EXPECT_FLOAT_EQ(g.logic.boyX, 670);  // screen width - 50
    g.logic.OnDrag({-2000, 120});
    EXPECT_FLOAT_EQ(g.logic.boyX, 100);
}

TEST(MiniGame1Logic, SpawnIntervalsFollowTheTimeTable) {
    MiniGame1Data d;
    // Each pair holds the last second it covers, inclusive, and the interval used until then: 10
    // still gives 2, 10.5 gives 1, and times past the last pair keep its interval.
    d.timeSpace = {{10, 2.f}, {30, 1.f}};
    EXPECT_FLOAT_EQ(d.GetSpawnEnemyTime(0), 2);
    EXPECT_FLOAT_EQ(d.GetSpawnEnemyTime(10), 2);
    EXPECT_FLOAT_EQ(d.GetSpawnEnemyTime(10.5f), 1);
    EXPECT_FLOAT_EQ(d.GetSpawnEnemyTime(45), 1);
    d.timeSpace.clear();
    EXPECT_FLOAT_EQ(d.GetSpawnEnemyTime(5), 0);
    EXPECT_EQ(d.Check(), "timeSpace");

    // In play: the first target after 1 s, then one every 2 s up to 10 s.
    d.timeSpace = {{10, 2.f}, {30, 1.f}};
    d.levelTime = 100;
    d.moveSpeedRange = {1, 1};
    MiniGame1Logic logic(d);
    logic.Enable();
    logic.OnBegin();
    int spawned = 0;
    for (int i = 0; i < 1000; ++i) {  // 10 s
        size_t before = logic.enemies.size();
        logic.Update(0.01f);
        // This counts net growth, so a target removed during the loop would lower the total. The
        // fixed slow speed keeps targets on the board for these 10 s.
        spawned += static_cast<int>(logic.enemies.size() - before);
    }
    EXPECT_EQ(spawned, 5);  // at 1, 3, 5, 7, 9 s
}

TEST(MiniGame1Data, CheckNamesTheBadValue) {
    EXPECT_EQ(MiniGame1Data{}.Check(), "");
    // One value is spoiled at a time, with a reset in between, so the name returned can only come
    // from that value. Here the range's lower end exceeds its upper end.
    MiniGame1Data d;
    d.scaleRange = {1, 0.5f};
    EXPECT_EQ(d.Check(), "scaleRange");
    d = {};
    d.levelTime = 0;
    EXPECT_EQ(d.Check(), "levelTime");
    d = {};
    d.spawnX.clear();
    EXPECT_EQ(d.Check(), "spawnX");
}

}  // namespace
