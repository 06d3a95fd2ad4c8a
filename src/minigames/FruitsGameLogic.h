#pragma once
// The fruits game's rules (game 13) on a rigid-body world of its own: a fruit waits at the top as a
// static body and follows the pointer's sideways drag; released above the bottom 15 % of the stage
// it falls as a dynamic body onto the pile. When it has settled the score is counted (the sum of
// the prices of every fallen fruit) and the next fruit waits; a fruit below y -50 is removed and
// the score counted again. The game ends 2 s after the score reaches maxScore or 0.1 s after the
// level time runs out: a win from passScore, graded by the score lines. The world steps at a fixed
// rate on the scaled time given to Update and every draw comes from the game's own source, so a
// pause stops it and the same seed and input stack the same way.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "minigames/FruitsData.h"

namespace engine {
class PhysicsBody;
class PhysicsWorld;
}  // namespace engine

class FruitsGameLogic {
public:
    using FruitsType = FruitsData::FruitsType;
    static constexpr float kStageWidth = 720;
    static constexpr float kStageHeight = 1280;
    static constexpr float kDropLine = 0.15f * kStageHeight;  // a release at or below it keeps the fruit
    static constexpr float kOutY = -50;
    static constexpr float kLineGap = 50;       // the aiming line under the waiting fruit
    static constexpr float kRayMinDistance = 100;
    static constexpr float kSettledGravity = 50;
    static constexpr float kMaxScoreDelay = 2;
    static constexpr float kTimeUpDelay = 0.1f;
    static constexpr float kStep = 1.f / 60;
    static const char* const FruitsPrefabName[FruitsData::kKinds];

    struct Fruit {
        int id = 0;
        FruitsType kind = FruitsType::APPLE;
        engine::PhysicsBody* body = nullptr;
        float spin = 0;  // its starting turn, degrees
    };

    explicit FruitsGameLogic(FruitsData data, uint64_t seed = 1);
    ~FruitsGameLogic();
    FruitsGameLogic(const FruitsGameLogic&) = delete;
    FruitsGameLogic& operator=(const FruitsGameLogic&) = delete;

    void OnBegin() { isOpenEnd = true; }
    void PointerDown(engine::Vec2 p);
    void PointerMove(engine::Vec2 p);
    void PointerUp(engine::Vec2 p);
    void ForgetDrag() { isDowm = false; }  // a resume forgets a drag under way
    void ReTry();  // every fruit cleared and a new one waits; score, grade and time stay
    void Update(float dt);

    static int GradeOf(int score, engine::Vec2 lines);  // 0 B, 1 A, 2 S
    int BossAnimation() const;                          // 1, 2 or 3
    const Fruit* Current() const;
    engine::Vec2 PositionOf(const Fruit& f) const;
    float RotationOf(const Fruit& f) const;
    bool IsWaiting(const Fruit& f) const;
    float LineY() const;
    const FruitsData& Data() const { return data_; }

    std::vector<Fruit> fruits;  // every fruit on the stage, oldest first
    int curType = 0;
    int curScore = 0;
    int scoreLeve = 0;
    float curTime = 0;
    float colliderHight = 0;
    bool isOpenEnd = false;
    bool isDowm = false;
    bool isSpawn = false;
    bool gameEnd = false;
    int spawned = 0;

    std::function<void(bool win, int grade)> onResult;
    std::function<void(int grade)> onGrade;  // every count
    std::function<void(const Fruit&)> onSpawn;

private:
    void SpawnFruits();
    void CheckNewFruits();
    void CheckScore();
    bool CheckPassGame();
    void CheckOutScreen();
    void CheckRay();
    void EndAfter(float delay);
    void RemoveFruit(size_t i);

    FruitsData data_;
    engine::RandomGenerator rng_;
    std::unique_ptr<engine::PhysicsWorld> world_;
    engine::PhysicsBody* plate_ = nullptr;
    int currentId_ = 0;
    std::vector<FruitsType> firstFruits_;
    float lastPointerX_ = 0;
    float resultLeft_ = -1;
    int nextId_ = 1;
};
