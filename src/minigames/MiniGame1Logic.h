#pragma once
// The throw game's rules (game 2): targets climb from spawn points towards the windows; the
// thrower charges while the finger is down and throws on release; a thrown object shrinks as it
// flies up and lands where the shrink ends, hitting a target under it or missing. A target at a
// window costs points. The game ends when its time is up: a win at the pass score, graded by the
// score lines. The window (MiniGame1View) draws this state and forwards the touches; the model
// runs on the scaled frame time it is given, so the frame's pause stops it.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame1Data.h"

class MiniGame1Logic {
public:
    enum class GameState { GAMEING = 0, PAUSE = 1 };

    struct Enemy {
        int id = 0;
        engine::Vec2 pos;
        float moveSpeed = 0;
        float appearLeft = 0;   // pop-in and the short wait before it climbs
        float failLeft = -1;    // >= 0 while its "fail" clip plays at a window
        bool isMove = false;
        bool isHit = false;     // knocked away: it falls with `velocity`
        bool hidden = false;
        engine::Vec2 velocity;
    };
    struct Bullet {
        int id = 0;
        engine::Vec2 pos;
        engine::Vec2 velocity;
        float scale = 1;
        float missTestLeft = -1;  // >= 0 from landing to the miss test
        bool checkHit = false;
        bool isHit = false;
        bool isEnd = false;
        bool hidden = false;
    };
    // What the window shows once: the effect kinds of the effect pools.
    enum class EffectType { Decal = 0, buzhongtx = 1, JumpNum = 2, JumpNumAdd = 3, HitEff = 4 };
    struct Effect {
        EffectType type;
        engine::Vec2 pos;
        float scale = 1;
    };

    explicit MiniGame1Logic(MiniGame1Data data, uint64_t seed = 1);

    // Enable: score, time and spawn clock from the start; state GAMEING; play waits for OnBegin.
    void Enable();
    void OnBegin() { isBegin = true; }
    void Update(float dt);
    void SetPause(bool paused) { gameState = paused ? GameState::PAUSE : GameState::GAMEING; }

    void OnPointerDown(engine::Vec2 pos);
    void OnDrag(engine::Vec2 pos);
    void OnPointerUp();
    void AddScore(int n);

    static int GradeFor(int score, engine::Vec2 scoreLine);  // 0 B, 1 A, 2 S

    // Called once at time-up with [win, grade].
    std::function<void(bool isWin, int grade)> onEnd;
    // Called when an object is thrown (the "zidan" moment of the thrower's "go" clip).
    std::function<void()> onThrow;
    // Called after every score change with [score, grade].
    std::function<void(int score, int grade)> onScore;

    std::vector<Effect> TakeEffects();

    const MiniGame1Data& Data() const { return data_; }
    GameState gameState = GameState::PAUSE;
    bool isBegin = false;
    bool isTouching = false;
    bool showPowerBar = false;
    float curPower = 0;
    float timeCount = 0;
    float spawnEnemyTime = 1;
    float curTime = 0;
    int curScore = 0;
    int scoreLeve = 0;
    float boyX = 360;
    std::vector<Enemy> enemies;
    std::vector<Bullet> bullets;
    int throwsPending() const { return static_cast<int>(throwAt_.size()); }

private:
    void SpawnEnemy();
    void SpawnBullet();
    void UpdateEnemy(Enemy& e, float dt);
    void UpdateBullet(Bullet& b, float dt);
    bool TryHit(Bullet& b);
    bool OffScreen(engine::Vec2 p) const;

    MiniGame1Data data_;
    engine::RandomGenerator rng_;
    engine::Vec2 dragPosition_;
    std::vector<float> throwAt_;  // seconds to each pending throw's "zidan"
    std::vector<Effect> effects_;
    int nextId_ = 1;
    bool ended_ = false;
};
