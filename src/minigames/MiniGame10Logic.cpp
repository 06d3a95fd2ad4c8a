/*
 * Runs the fish game's rules: pointer calls set the hand's state and place, and Update advances
 * timers by frame time and bodies by fixed steps. Trigger callbacks note which fish the hand
 * touches and whether it is over the pot. CheckGetFish turns a touched fish into a held one, and
 * LetGo scores it or sends it jumping back. A swimming fish takes its position from its body,
 * while in the other states the fish's own position leads and its colliders are off. Results leave
 * through onScore and onEnd.
 */
#include "minigames/MiniGame10Logic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kJumpOffset = 150;
constexpr float kJumpHeight = 200;
constexpr float kPotSwimSpeed = 30;

// Turns along the shorter way round: from 350 to 10 the sum is 200, so d is 20 and not -340. The
// result is not wrapped back into one turn.
float LerpAngle(float from, float to, float t) {
    float d = std::fmod(to - from + 540.f, 360.f) - 180.f;
    return from + d * std::clamp(t, 0.f, 1.f);
}

float Length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

MiniGame10Logic::MiniGame10Logic(MiniGame10Data data, uint64_t seed)
    : data_(std::move(data)), rng_(seed), world_(std::make_unique<engine::PhysicsWorld>()) {
    world_->SetGravity({0, 0});
    world_->fixedDeltaTime = kStep;
    // The pond's border: four walls just outside it.
    engine::Vec2 c = data_.areaPos, h{data_.areaSize.x / 2, data_.areaSize.y / 2};
    // Each wall is 40 thick with its centre 20 outside the edge, so its inner face lies on the
    // pond's border. By default the top wall is centred at y 860 and spans 840 to 880, with the
    // edge at 620 + 220 = 840. The extra 80 of length closes the corners.
    const engine::Vec2 walls[4][2] = {{{c.x, c.y + h.y + 20}, {2 * h.x + 80, 40}},
                                      {{c.x, c.y - h.y - 20}, {2 * h.x + 80, 40}},
                                      {{c.x - h.x - 20, c.y}, {40, 2 * h.y + 80}},
                                      {{c.x + h.x + 20, c.y}, {40, 2 * h.y + 80}}};
    for (const auto& w : walls) world_->CreateBody(engine::BodyType::Static, w[0]).AddBox(w[1]).tag = "Border";
    auto& pot = world_->CreateBody(engine::BodyType::Static, data_.potPos).AddBox(data_.potSize);
    pot.tag = "Pot";
    pot.SetTrigger(true);
    handPos = {c.x, c.y + h.y + 80};
    hand_ = &world_->CreateBody(engine::BodyType::Dynamic, handPos);
    hand_->SetGravityScale(0);
    engine::PhysicsCollider& touch = hand_->AddCircle(data_.handRadius);
    touch.tag = "Hand";
    // As a trigger the hand reports the fish it overlaps without pushing them.
    touch.SetTrigger(true);
    touch.callbacks.onTriggerEnter = [this](const engine::PhysicsContact& k) { OnHandTrigger(k.other, true); };
    touch.callbacks.onTriggerExit = [this](const engine::PhysicsContact& k) { OnHandTrigger(k.other, false); };
    gameTime = data_.gameTime;
}

MiniGame10Logic::~MiniGame10Logic() = default;

// Keeps the state being left, so that PauseGame(false) can go back to it, be it READY or GAMING.
void MiniGame10Logic::SetState(GameState s) {
    lastGameState = gameState;
    gameState = s;
}

void MiniGame10Logic::PauseGame(bool paused) { SetState(paused ? GameState::PAUSE : lastGameState); }

// Both lines are inclusive. With the default tuning all fish together give 3*10 + 2*20 + 30 = 100,
// so the top grade needs every one of them in the pot.
int MiniGame10Logic::GetScoreLevel() const {
    float s = static_cast<float>(score);
    if (s >= data_.scoreLine.z) return 2;
    if (s >= data_.scoreLine.y) return 1;
    return 0;
}

int MiniGame10Logic::FishLeft() const {
    return static_cast<int>(std::count_if(fishes.begin(), fishes.end(),
                                          [](const Fish& f) { return f.state != FishState::INPOT; }));
}

void MiniGame10Logic::OnBegin() {
    // A negative spawnLeft_ means no spawn is pending. The two tests make a second begin harmless,
    // both during the delay and after the fish exist.
    if (spawnLeft_ < 0 && fishes.empty()) spawnLeft_ = kSpawnDelay;
}

// Fish are kept by id because the vector may move its elements as it grows; use the returned
// pointer only until the next fish is added.
MiniGame10Logic::Fish* MiniGame10Logic::FindFish(int id) {
    for (Fish& f : fishes)
        if (f.id == id) return &f;
    return nullptr;
}

MiniGame10Logic::Fish* MiniGame10Logic::FishOf(const engine::PhysicsCollider* c) {
    for (Fish& f : fishes)
        if (c && &c->body() == f.body) return &f;
    return nullptr;
}

// Each kind's fish near the pond's middle; play starts.
void MiniGame10Logic::SpawnFish() {
    for (const auto& [type, d] : data_.fishData)
        for (int i = 0; i < d.spawnNum; ++i) {
            // The square root spreads the points evenly over the disc; without it they would crowd
            // at the middle. The default radius is 560 * 0.2 = 112.
            float a = rng_.Range(0.f, 2 * kPi), r = std::sqrt(rng_.Value()) * data_.areaSize.x * 0.2f;
            Fish f;
            f.id = nextId_++;
            f.type = type;
            f.pos = {data_.areaPos.x + r * std::cos(a), data_.areaPos.y + r * std::sin(a)};
            f.body = &world_->CreateBody(engine::BodyType::Dynamic, f.pos);
            f.body->SetGravityScale(0);
            f.body->SetFixedRotation(true);
            engine::PhysicsCollider& box = f.body->AddBox(data_.fishSize);
            box.tag = "Enemy";
            int id = f.id;
            box.callbacks.onCollisionEnter = [this, id](const engine::PhysicsContact& k) {
                Fish* self = FindFish(id);
                // After a turn at the border the fish ignores further border contacts for two
                // seconds of physics steps, so it can swim clear before it may be turned again. A
                // new fish starts with the same wait.
                if (self && k.other && k.other->tag == "Border" && self->checkColliderTime <= 0) {
                    InitSwimDir(*self, false);
                    self->checkColliderTime = 2;
                }
            };
            fishes.push_back(f);
            Fish& added = fishes.back();
            SetFishState(added, FishState::NORMAL);
            // The speed must be drawn before the heading, since InitSwimDir scales moveDir by it.
            // The angle is then set straight to the heading, so the fish does not start with a
            // turn.
            ChangeSpeed(added);
            InitSwimDir(added, false);
            added.angle = std::atan2(added.moveDir.y, added.moveDir.x) * 180 / kPi;
        }
    SetState(GameState::GAMING);
}

void MiniGame10Logic::SetFishState(Fish& f, FishState s) {
    // The state is written before the colliders change: should disabling them raise a trigger
    // exit, OnHandTrigger already sees GET and leaves fishList_ alone while CheckGetFish walks it.
    f.state = s;
    for (const auto& c : f.body->colliders()) c->SetEnabled(s == FishState::NORMAL);
    if (s != FishState::NORMAL) f.body->SetVelocity({0, 0});
    if (s == FishState::GET) {
        f.clip = "get";
        const auto& d = data_.fishData.at(f.type);
        f.struggleTime = rng_.Range(d.struggleTime.x, d.struggleTime.y);
    } else {
        f.clip = "idle";
    }
    if (s == FishState::INPOT) InitSwimDir(f, true);
}

void MiniGame10Logic::ChangeSpeed(Fish& f) {
    const auto& d = data_.fishData.at(f.type);
    f.speed = rng_.Range(d.speed.x, d.speed.y);
    f.changeSpeedTime = rng_.Range(d.changeSpeedTime.x, d.changeSpeedTime.y);
}

// A new point to head for: in the pond, or in the pot at a slow fixed speed.
void MiniGame10Logic::InitSwimDir(Fish& f, bool inPot) {
    engine::Vec2 centre = inPot ? data_.potPos : data_.areaPos;
    // The default pond radius is 280, more than the half height of 220, so a target can lie beyond
    // the border; the wall contact or changeDirTime then brings a new one.
    float radius = inPot ? data_.potSize.x * 0.3f : data_.areaSize.x * 0.5f;
    float a = rng_.Range(0.f, 2 * kPi), r = std::sqrt(rng_.Value()) * radius;
    f.targetPos = {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
    engine::Vec2 d{f.targetPos.x - f.pos.x, f.targetPos.y - f.pos.y};
    // The lower limit avoids a division by zero when the target falls on the fish itself.
    float len = std::max(1e-3f, Length(d));
    float speed = inPot ? kPotSwimSpeed : f.speed;
    f.moveDir = {d.x / len * speed, d.y / len * speed};
    f.changeDirTime = static_cast<float>(rng_.Range(1, 6));
}

bool MiniGame10Logic::InPressZone(engine::Vec2 p) const {
    float y = data_.areaPos.y;
    // With the default pond this accepts x between 100 and 670 and y between 400 and 940, limits
    // excluded.
    return p.x > 100 && p.x < kStageWidth - 50 && p.y > y - ClampY() && p.y < y + ClampY() + 100;
}

void MiniGame10Logic::PointerDown(engine::Vec2 p) {
    // Recorded even when the press is refused, because PointerMove shifts the hand by the
    // difference from this point.
    dragPosition_ = p;
    if (ended || gameState != GameState::GAMING || handState != HandState::IDLE || !InPressZone(p)) return;
    handState = HandState::GO;
    handClip_ = data_.goClipSeconds;
    getEnd = true;
    handPos = p;
}

void MiniGame10Logic::PointerMove(engine::Vec2 p) {
    float y = data_.areaPos.y;
    handPos.x = std::clamp(handPos.x + p.x - dragPosition_.x, 100.f, kStageWidth - 50);
    // The lower limit reaches well below the pond, by default to 620 - 2.2 * 220 = 136, so the
    // hand can carry a fish down to the pot at y 200.
    handPos.y = std::clamp(handPos.y + p.y - dragPosition_.y, y - 2.2f * ClampY(), y + ClampY());
    dragPosition_ = p;
}

void MiniGame10Logic::PointerUp() {
    if (ended) return;
    LetGo();
}

void MiniGame10Logic::OnHandTrigger(const engine::PhysicsCollider* other, bool enter) {
    if (!other) return;
    if (other->tag == "Pot") {
        inPot = enter;
        return;
    }
    Fish* f = FishOf(other);
    if (!f) return;
    if (enter) {
        // The first swimming fish touched stays the candidate until it leaves; others that enter
        // meanwhile are not noted.
        if (fishList_.empty() && f->state == FishState::NORMAL) fishList_.push_back(f->id);
    } else if (f->state != FishState::GET) {
        fishList_.erase(std::remove(fishList_.begin(), fishList_.end(), f->id), fishList_.end());
    }
}

// When the reach ends the hand takes the fish it touches (one at most).
void MiniGame10Logic::CheckGetFish() {
    for (int id : fishList_) {
        Fish* f = FindFish(id);
        if (!f || f->state != FishState::NORMAL) continue;
        // StepFish subtracts the y part, so the held fish hangs about 100 below the hand, varied
        // by up to 20 each way.
        f->holdOffset = {static_cast<float>(rng_.Range(-20, 20)), 100.f + static_cast<float>(rng_.Range(-20, 20))};
        SetFishState(*f, FishState::GET);
        getfishList_.push_back(id);
    }
    fishList_.clear();
}

void MiniGame10Logic::LetGo() {
    int sum = 0;
    for (int id : getfishList_) {
        Fish* f = FindFish(id);
        if (!f) continue;
        if (inPot) {
            // The position must be set first, because SetFishState picks the pot heading from
            // where the fish is.
            f->pos = data_.potPos;
            SetFishState(*f, FishState::INPOT);
            sum += data_.fishData.at(f->type).score;
        } else {
            JumpBack(*f);
        }
    }
    getfishList_.clear();
    // Resetting the state and the clip also cancels an unfinished reach: a release before
    // goClipSeconds have passed catches nothing.
    handState = HandState::IDLE;
    getEnd = true;
    handClip_ = 0;
    if (sum != 0) {
        // The total is raised before the callback, whose receiver reads score and the grade from
        // here.
        score += sum;
        if (onScore) onScore(sum);
    }
}

void MiniGame10Logic::JumpBack(Fish& f) {
    f.state = FishState::JumpBack;
    for (const auto& c : f.body->colliders()) c->SetEnabled(false);
    f.jumpFrom = f.pos;
    f.jumpTo = {data_.areaPos.x + rng_.Range(-kJumpOffset, kJumpOffset),
                data_.areaPos.y + rng_.Range(-kJumpOffset, kJumpOffset)};
    f.jumpT = 0;
    f.jumpLength = rng_.Range(0.3f, 0.5f);
    f.clip = "idle";
}

void MiniGame10Logic::Update(float dt) {
    if (dt <= 0 || gameState == GameState::PAUSE) return;
    if (spawnLeft_ >= 0) {
        spawnLeft_ -= dt;
        if (spawnLeft_ <= 0) {
            spawnLeft_ = -1;
            SpawnFish();
        }
    }
    UpdateHand(dt);
    for (Fish& f : fishes) UpdateFish(f, dt);
    accumulator_ += dt;
    // Whole steps are taken and the rest is carried over: a frame of 0.04 s runs two steps of 1/60
    // and keeps about 0.007 s for the next frame.
    while (accumulator_ >= kStep) {
        accumulator_ -= kStep;
        for (Fish& f : fishes) StepFish(f);
        // The hand is placed before the world steps, so its triggers are tested at the latest drag
        // position.
        hand_->SetPosition(handPos);
        world_->Step(kStep);
        for (Fish& f : fishes)
            if (f.state == FishState::NORMAL) f.pos = f.body->position();
    }
    if (gameState != GameState::GAMING || ended) return;
    gameTime = std::max(0.f, gameTime - dt);
    if (gameTime <= 0 || FishLeft() == 0) ToEnd();
}

// Chains the hand's phases: the reach (GO) ends in a grab, then the closing (GET) ends with
// getEnd. By default an empty grab is idle again about 0.65 s after the press.
void MiniGame10Logic::UpdateHand(float dt) {
    if (handClip_ > 0) {
        handClip_ -= dt;
        if (handClip_ <= 0) {
            handClip_ = 0;
            if (handState == HandState::GO) {
                handState = HandState::GET;
                getEnd = false;
                handClip_ = data_.getClipSeconds;
                CheckGetFish();
            } else if (handState == HandState::GET) {
                getEnd = true;
            }
        }
    }
    // Tested on each call, not just when the clip ends, because a held fish may struggle free much
    // later.
    if (handState == HandState::GET && getEnd && getfishList_.empty()) handState = HandState::IDLE;
}

void MiniGame10Logic::UpdateFish(Fish& f, float dt) {
    if (f.state == FishState::GET) {
        f.struggleTime -= dt;
        if (f.struggleTime <= 0) {  // struggles free, even while the pointer is held
            // The id leaves the held list before the jump, so a later release cannot score this
            // fish.
            getfishList_.erase(std::remove(getfishList_.begin(), getfishList_.end(), f.id), getfishList_.end());
            JumpBack(f);
        }
    } else if (f.state == FishState::NORMAL) {
        f.changeSpeedTime -= dt;
        if (f.changeSpeedTime <= 0) ChangeSpeed(f);
        f.changeDirTime -= dt;
        if (f.changeDirTime <= 0) InitSwimDir(f, false);
    }
}

// One physics step of a fish: swimming where it faces and turning towards its heading, following
// the hand, swimming in the pot, or on its jump back to the pond.
void MiniGame10Logic::StepFish(Fish& f) {
    switch (f.state) {
        case FishState::NORMAL: {
            f.checkColliderTime -= kStep;
            // Each step closes 4/60 of the remaining angle, 6 degrees of a 90 degree turn at
            // first. The velocity follows this angle and not moveDir, so the fish swims in a
            // curve.
            f.angle = LerpAngle(f.angle, std::atan2(f.moveDir.y, f.moveDir.x) * 180 / kPi, kStep * 4);
            float a = f.angle * kPi / 180;
            f.body->SetVelocity({std::cos(a) * f.speed, std::sin(a) * f.speed});
            break;
        }
        case FishState::GET:
            f.pos = {handPos.x + f.holdOffset.x, handPos.y - f.holdOffset.y};
            break;
        case FishState::INPOT: {
            f.pos = {f.pos.x + f.moveDir.x * kStep, f.pos.y + f.moveDir.y * kStep};
            f.angle = LerpAngle(f.angle, std::atan2(f.moveDir.y, f.moveDir.x) * 180 / kPi, kStep * 10);
            engine::Vec2 d{f.targetPos.x - f.pos.x, f.targetPos.y - f.pos.y};
            if (Length(d) < 20) InitSwimDir(f, true);
            break;
        }
        case FishState::JumpBack: {
            f.jumpT += kStep;
            float t = std::min(1.f, f.jumpT / f.jumpLength);
            // The added term is 0 at both ends and peaks at t = 0.5 with 800 * 0.25 = 200 above
            // the straight line.
            f.pos = {f.jumpFrom.x + (f.jumpTo.x - f.jumpFrom.x) * t,
                     f.jumpFrom.y + (f.jumpTo.y - f.jumpFrom.y) * t + 4 * kJumpHeight * (t - t * t)};
            if (t >= 1) {
                // The body stayed behind during hold and jump. It must move to the landing point
                // first, as Update copies its position back into a swimming fish.
                f.body->SetPosition(f.pos);
                SetFishState(f, FishState::NORMAL);
            }
            break;
        }
    }
}

// Marks the end before reporting it, so the grade goes out once; the PAUSE state then makes Update
// return early.
void MiniGame10Logic::ToEnd() {
    if (ended) return;
    ended = true;
    SetState(GameState::PAUSE);
    if (onEnd) onEnd(GetScoreLevel());
}
