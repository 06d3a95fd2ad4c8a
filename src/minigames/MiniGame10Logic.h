#pragma once
// The fish game's rules (game 11) on a rigid-body world of its own: fish of three kinds swim in
// the pond (bodies that turn towards their heading and pick a new one at the pond's border). A press
// in the pond sends the hand down; when its reach ends it grabs the first fish its trigger touched.
// Held, the fish follows the hand's drag; let go over the pot it scores its kind's points, elsewhere
// it jumps back, and it struggles free by itself after its struggle time. The game ends, always as a
// win graded by the score, at time-up or when every fish is in the pot. The world steps at a fixed
// rate on the scaled time given to Update; every draw comes from the game's own source.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame10Data.h"

namespace engine {
class PhysicsBody;
class PhysicsCollider;
class PhysicsWorld;
}  // namespace engine

class MiniGame10Logic {
public:
    enum class GameState { READY = 0, GAMING = 1, PAUSE = 2, DEAD = 3 };
    enum class FishState { NORMAL = 0, GET = 1, INPOT = 2, JumpBack = 3 };
    enum class HandState { IDLE = 0, GET = 1, GO = 2 };
    using Type = MiniGame10Data::Type;
    static constexpr float kStep = 1.f / 60;
    static constexpr float kStageWidth = 720;
    static constexpr float kSpawnDelay = 0.03f;

    struct Fish {
        int id = 0;
        Type type = Type::HEI;
        FishState state = FishState::NORMAL;
        engine::PhysicsBody* body = nullptr;
        engine::Vec2 pos;        // where it is drawn (the body's place while it swims)
        float angle = 0;         // its heading, degrees
        float speed = 0;
        engine::Vec2 targetPos, moveDir;
        float changeSpeedTime = 0, struggleTime = 0, changeDirTime = 0, checkColliderTime = 2;
        std::string clip = "idle";
        engine::Vec2 jumpFrom, jumpTo;  // a jump back
        float jumpT = 0, jumpLength = 0;
        engine::Vec2 holdOffset;
    };

    explicit MiniGame10Logic(MiniGame10Data data, uint64_t seed = 1);
    ~MiniGame10Logic();
    MiniGame10Logic(const MiniGame10Logic&) = delete;
    MiniGame10Logic& operator=(const MiniGame10Logic&) = delete;

    void SetState(GameState s);
    void PauseGame(bool paused);  // MiniGamePause
    void OnBegin();               // the fish spawn 0.03 s later and play starts
    void PointerDown(engine::Vec2 p);
    void PointerMove(engine::Vec2 p);
    void PointerUp();
    void Update(float dt);

    int GetScoreLevel() const;  // 0 B, 1 A, 2 S
    bool InPressZone(engine::Vec2 p) const;
    float ClampY() const { return data_.areaSize.y * 0.5f; }
    int FishLeft() const;  // fish not in the pot
    const MiniGame10Data& Data() const { return data_; }

    GameState gameState = GameState::READY;
    GameState lastGameState = GameState::READY;
    std::vector<Fish> fishes;
    engine::Vec2 handPos;
    HandState handState = HandState::IDLE;
    bool getEnd = true;
    bool inPot = false;
    int score = 0;
    float gameTime = 0;
    bool ended = false;

    std::function<void(int points)> onScore;
    std::function<void(int grade)> onEnd;

private:
    void SpawnFish();
    Fish* FindFish(int id);
    Fish* FishOf(const engine::PhysicsCollider* c);
    void SetFishState(Fish& f, FishState s);
    void ChangeSpeed(Fish& f);
    void InitSwimDir(Fish& f, bool inPot);
    void StepFish(Fish& f);
    void UpdateFish(Fish& f, float dt);
    void UpdateHand(float dt);
    void CheckGetFish();
    void LetGo();
    void JumpBack(Fish& f);
    void OnHandTrigger(const engine::PhysicsCollider* other, bool enter);
    void ToEnd();

    MiniGame10Data data_;
    engine::RandomGenerator rng_;
    std::unique_ptr<engine::PhysicsWorld> world_;
    engine::PhysicsBody* hand_ = nullptr;
    std::vector<int> fishList_;     // a fish touching the hand, at most one
    std::vector<int> getfishList_;  // held fish
    engine::Vec2 dragPosition_;
    float handClip_ = 0;            // time left of the hand's "go" or "get"
    float spawnLeft_ = -1;
    float accumulator_ = 0;
    int nextId_ = 1;
};
