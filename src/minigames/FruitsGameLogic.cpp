/*
 * Runs a stacking game on its own physics world, one fruit at a time. SpawnFruits makes a static
 * body, the pointer methods slide it and turn it dynamic, and Update steps the world and then
 * looks for a settled fruit, fallen fruits and the end of time. The body's type is the shared
 * state: static means waiting, and only dynamic fruits are scored. Input and the level clock do
 * nothing until OnBegin, and EndAfter starts the countdown after which onResult is called once.
 */
#include "minigames/FruitsGameLogic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

const char* const FruitsGameLogic::FruitsPrefabName[FruitsData::kKinds] = {
    "gk3_apple", "gk3_banana", "gk3_blueberry", "gk3_carambola", "gk3_orange", "gk3_strawberry", "gk3_watermelon"};

FruitsGameLogic::FruitsGameLogic(FruitsData data, uint64_t seed)
    : data_(std::move(data)), rng_(seed), world_(std::make_unique<engine::PhysicsWorld>()) {
    world_->fixedDeltaTime = kStep;
    plate_ = &world_->CreateBody(engine::BodyType::Static, data_.platePosition);
    plate_->AddBox(data_.plateSize).name = "Plate";
    firstFruits_ = data_.theFirstThreeFruits;
    curTime = data_.levelTime;
    // The callbacks can't be set yet, so this first fruit is not reported through onSpawn; the
    // owner reads it from Current() or fruits.
    SpawnFruits();
}

FruitsGameLogic::~FruitsGameLogic() = default;

int FruitsGameLogic::GradeOf(int score, engine::Vec2 lines) {
    float s = static_cast<float>(score);
    if (lines.y <= s) return 2;
    if (s >= lines.x) return 1;
    return 0;
}

int FruitsGameLogic::BossAnimation() const {
    if (curScore >= data_.maxScore) return 3;
    if (curScore >= data_.passScore) return 2;
    return 1;
}

// Gives the waiting or last dropped fruit, or null once it is removed. The pointer leads into the
// fruits vector, so don't keep it across a spawn or a removal.
const FruitsGameLogic::Fruit* FruitsGameLogic::Current() const {
    for (const Fruit& f : fruits)
        if (f.id == currentId_) return &f;
    return nullptr;
}

engine::Vec2 FruitsGameLogic::PositionOf(const Fruit& f) const { return f.body->position(); }
float FruitsGameLogic::RotationOf(const Fruit& f) const { return f.body->rotation(); }
bool FruitsGameLogic::IsWaiting(const Fruit& f) const { return f.body->type() == engine::BodyType::Static; }

float FruitsGameLogic::LineY() const {
    const Fruit* c = Current();
    return c ? PositionOf(*c).y - kLineGap : 0;
}

// The first kinds from the tuning in order, then random kinds, never the last one twice.
void FruitsGameLogic::SpawnFruits() {
    isSpawn = true;
    currentId_ = 0;
    int kind;
    if (!firstFruits_.empty()) {
        kind = static_cast<int>(firstFruits_.front());
        firstFruits_.erase(firstFruits_.begin());
    } else {
        // Draws again until the kind differs from the previous one, which may have come from the
        // tuning's list. Repeats inside that list are kept.
        do {
            kind = rng_.Range(0, FruitsData::kKinds);
        } while (kind == curType);
    }
    curType = kind;
    const FruitsData::Fruit& t = data_.fruits[static_cast<size_t>(kind)];
    float spin = static_cast<float>(rng_.Range(0, 360));
    engine::PhysicsBody& body = world_->CreateBody(engine::BodyType::Static, data_.spawnPosition, spin);
    // The radius is a box's half height, so the banana with width 110 and radius 22 becomes a 110
    // by 44 box.
    engine::PhysicsCollider& c = t.width > 0 ? body.AddBox({t.width, 2 * t.radius}) : body.AddCircle(t.radius);
    c.name = FruitsPrefabName[kind];
    body.SetMass(t.mass);
    Fruit f{nextId_++, static_cast<FruitsType>(kind), &body, spin};
    fruits.push_back(f);
    currentId_ = f.id;
    ++spawned;
    if (onSpawn) onSpawn(f);
}

void FruitsGameLogic::PointerDown(engine::Vec2 p) {
    const Fruit* c = Current();
    if (!isOpenEnd || gameEnd || !c || !IsWaiting(*c) || isDowm) return;
    isDowm = true;
    lastPointerX_ = p.x;
}

// The waiting fruit follows 0.9 of the pointer's sideways movement, within the stage.
void FruitsGameLogic::PointerMove(engine::Vec2 p) {
    const Fruit* c = Current();
    if (!isOpenEnd || gameEnd || !c || !IsWaiting(*c)) return;
    if (!isDowm) {
        // A move without a press starts the drag here, so the first shift is zero and the fruit
        // doesn't jump after ForgetDrag or ReTry.
        isDowm = true;
        lastPointerX_ = p.x;
    }
    engine::Vec2 pos = PositionOf(*c);
    // A pointer move of 100 takes a fruit from x 360 to 450. The clamp holds the centre, not the
    // edges, within 0 to 720.
    pos.x = std::clamp(pos.x + 0.9f * (p.x - lastPointerX_), 0.f, kStageWidth);
    c->body->SetPosition(pos);
    lastPointerX_ = p.x;
}

void FruitsGameLogic::PointerUp(engine::Vec2 p) {
    const Fruit* c = Current();
    if (!isOpenEnd || gameEnd || !c || !IsWaiting(*c)) return;
    if (p.y <= kDropLine || !isDowm) return;  // the fruit waits, the drag flag stays
    isDowm = false;
    isSpawn = false;
    c->body->SetType(engine::BodyType::Dynamic);
    // The small downward speed keeps CheckNewFruits from taking a fruit just released at rest for
    // a settled one, as its limit is -0.1.
    c->body->SetVelocity({0, -1});
}

void FruitsGameLogic::ReTry() {
    if (gameEnd) return;
    while (!fruits.empty()) RemoveFruit(fruits.size() - 1);
    isDowm = false;
    SpawnFruits();
}

// The world steps first so the checks see fresh positions. Fruits still move and can fall off
// after gameEnd, and the result uses the score at the end of the countdown.
void FruitsGameLogic::Update(float dt) {
    if (dt <= 0) return;
    world_->Simulate(dt);
    if (!gameEnd && isOpenEnd) CheckNewFruits();
    CheckRay();
    CheckOutScreen();
    if (isOpenEnd) {  // the level time waits for the teaching
        curTime -= dt;
        if (curTime <= 0 && !gameEnd) EndAfter(kTimeUpDelay);
    }
    if (resultLeft_ >= 0) {
        resultLeft_ -= dt;
        if (resultLeft_ <= 0) {
            // Back to -1, the idle value, before the call, so the result is given once.
            resultLeft_ = -1;
            if (onResult) onResult(curScore >= data_.passScore, scoreLeve);
        }
    }
}

// A dropped fruit that has stopped falling counts; the next one waits.
void FruitsGameLogic::CheckNewFruits() {
    const Fruit* c = Current();
    if (!c || IsWaiting(*c)) return;
    engine::Vec2 v = c->body->velocity();
    if (!(v.y > -0.1f && std::abs(v.x) < 3)) return;
    CheckScore();
    if (CheckPassGame()) return;
    // Must come before SpawnFruits, whose push_back may move the vector's storage and leave c
    // dangling.
    c->body->SetGravityScale(kSettledGravity);
    SpawnFruits();
}

// Sums afresh instead of adding, so removed fruits drop out by themselves. A fallen watermelon and
// apple give 8 + 3 = 11, whatever is waiting.
void FruitsGameLogic::CheckScore() {
    int sum = 0;
    for (const Fruit& f : fruits)
        if (!IsWaiting(f)) sum += data_.fruits[static_cast<size_t>(f.kind)].score;
    curScore = sum;
    scoreLeve = GradeOf(curScore, data_.levelscoreLine);
    if (onGrade) onGrade(scoreLeve);
}

bool FruitsGameLogic::CheckPassGame() {
    if (curScore < data_.maxScore) return false;
    EndAfter(kMaxScoreDelay);
    return true;
}

// The first ending wins: if time runs out during the 2 s after the top score, the delay isn't
// shortened.
void FruitsGameLogic::EndAfter(float delay) {
    if (gameEnd) return;
    gameEnd = true;
    isDowm = false;
    resultLeft_ = delay;
}

void FruitsGameLogic::RemoveFruit(size_t i) {
    if (fruits[i].id == currentId_) currentId_ = 0;
    world_->DestroyBody(*fruits[i].body);
    fruits.erase(fruits.begin() + static_cast<long>(i));
}

void FruitsGameLogic::CheckOutScreen() {
    bool removed = false;
    // Erasing moves the next fruit into slot i, so i advances only when nothing was removed.
    for (size_t i = 0; i < fruits.size();) {
        if (PositionOf(fruits[i]).y >= kOutY) {
            ++i;
            continue;
        }
        RemoveFruit(i);
        removed = true;
        if (!isSpawn && !gameEnd) SpawnFruits();  // the fallen one was the last dropped
    }
    if (removed) CheckScore();
}

// The nearest surface under the aiming line, at least kRayMinDistance below it.
void FruitsGameLogic::CheckRay() {
    const Fruit* c = Current();
    if (!c) return;
    engine::Vec2 from{PositionOf(*c).x, LineY()};
    // Stays 0, the stage's bottom, when the ray finds no surface far enough away.
    colliderHight = 0;
    for (const auto& hit : world_->RaycastAll(from, {0, -1}, 2 * kStageHeight))
        if (hit.distance >= kRayMinDistance) {
            colliderHight = hit.point.y;
            break;
        }
}
