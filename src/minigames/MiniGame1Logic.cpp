/*
 * Simulates the throw game without drawing it. Pointer calls move the thrower, charge the power
 * and queue a throw; Update runs the clocks, spawns targets, releases queued throws, then moves
 * bullets before targets and removes what is hidden. Enable resets the score and clocks for a
 * play, and neither input nor Update acts until isBegin is set. Results leave through the
 * callbacks and through the effects list, which the caller empties with TakeEffects.
 */
#include "minigames/MiniGame1Logic.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
constexpr float kGravity = 2000;       // knocked targets fall off the screen
constexpr float kMissTestDelay = 0.02f;
constexpr float kBulletHalf = 30;      // half the thrown object's box at scale 1
constexpr float kScreenW = 720, kScreenH = 1280;
}  // namespace

MiniGame1Logic::MiniGame1Logic(MiniGame1Data data, uint64_t seed)
    : data_(std::move(data)), rng_(seed) {}

void MiniGame1Logic::Enable() {
    showPowerBar = false;
    curScore = 0;
    scoreLeve = 0;
    timeCount = 0;
    // The first target comes after one second; later waits come from the tuning's table.
    spawnEnemyTime = 1;
    curTime = data_.levelTime;
    gameState = GameState::GAMEING;
    ended_ = false;
}

int MiniGame1Logic::GradeFor(int score, engine::Vec2 scoreLine) {
    if (static_cast<float>(score) >= scoreLine.y) return 2;
    if (static_cast<float>(score) >= scoreLine.x) return 1;
    return 0;
}

void MiniGame1Logic::Update(float dt) {
    if (gameState != GameState::GAMEING || !isBegin) return;
    timeCount += dt;
    spawnEnemyTime -= dt;
    curTime -= dt;
    // Tested before anything moves, so the step in which time runs out adds no score. A score
    // equal to passScore wins.
    if (curTime <= 0 && !ended_) {
        // The end pauses the play (MiniGamePause [true]), so this runs once.
        ended_ = true;
        gameState = GameState::PAUSE;
        if (onEnd) onEnd(curScore >= data_.passScore, scoreLeve);
        return;
    }
    // With the defaults the charge goes from 10 to its cap of 22 in 1.2 seconds and then holds.
    if (isTouching) curPower = std::min(data_.maxPower, curPower + dt * data_.powerStep);
    if (spawnEnemyTime <= 0) {
        spawnEnemyTime = data_.GetSpawnEnemyTime(timeCount);
        SpawnEnemy();
    }
    // Several releases can be waiting at once. The index stays put after an erase, because the
    // next entry has moved into its place.
    for (size_t i = 0; i < throwAt_.size();) {
        throwAt_[i] -= dt;
        if (throwAt_[i] <= 0) {
            throwAt_.erase(throwAt_.begin() + static_cast<long>(i));
            SpawnBullet();
        } else {
            ++i;
        }
    }
    // Bullets go first, so they are tested against the targets' places from the previous step, and
    // a target hit now starts falling in this same step.
    for (auto& b : bullets) UpdateBullet(b, dt);
    for (auto& e : enemies) UpdateEnemy(e, dt);
    // Removal waits until both loops are done, since TryHit walks enemies from inside the bullet
    // loop and erasing there would invalidate references.
    std::erase_if(bullets, [](const Bullet& b) { return b.hidden; });
    std::erase_if(enemies, [](const Enemy& e) { return e.hidden; });
}

void MiniGame1Logic::OnPointerDown(engine::Vec2 pos) {
    if (!isBegin) return;
    dragPosition_ = pos;
    curPower = MiniGame1Data::kStartPower;
    isTouching = true;
    showPowerBar = true;
}

void MiniGame1Logic::OnDrag(engine::Vec2 pos) {
    if (!isBegin) return;
    // The thrower follows the finger's movement, not its position, so a press away from him does
    // not make him jump. He is kept between 100 and 670.
    boyX = std::clamp(boyX + (pos.x - dragPosition_.x), 100.f, kScreenW - 50.f);
    dragPosition_ = pos;
}

void MiniGame1Logic::OnPointerUp() {
    if (!isBegin) return;
    isTouching = false;
    showPowerBar = false;
    // The throw leaves only after this delay, and SpawnBullet reads boyX and curPower at that
    // moment.
    throwAt_.push_back(data_.throwEventTime);
}

void MiniGame1Logic::AddScore(int n) {
    // The wider sum cannot overflow before it is clamped. A score of 3 less 5 becomes 0, and the
    // grade can fall again along with the score.
    long long s = static_cast<long long>(curScore) + n;
    curScore = static_cast<int>(std::clamp<long long>(s, 0, std::numeric_limits<int>::max()));
    scoreLeve = GradeFor(curScore, data_.scoreLine);
    if (onScore) onScore(curScore, scoreLeve);
}

std::vector<MiniGame1Logic::Effect> MiniGame1Logic::TakeEffects() {
    // Hands over the list and leaves it empty, so each effect is delivered once.
    return std::exchange(effects_, {});
}

void MiniGame1Logic::SpawnEnemy() {
    Enemy e;
    e.id = nextId_++;
    // The result is used as an index, so this relies on the integer range leaving out its upper
    // end and on spawnX not being empty.
    int i = rng_.Range(0, static_cast<int>(data_.spawnX.size()));
    e.pos = {data_.spawnX[static_cast<size_t>(i)], data_.spawnY};
    // The upper end is one past the range, as the climbing speeds were tuned.
    e.moveSpeed = rng_.Range(data_.moveSpeedRange.x, data_.moveSpeedRange.y + 1);
    e.appearLeft = data_.appearTime + 0.1f;
    enemies.push_back(e);
}

void MiniGame1Logic::SpawnBullet() {
    Bullet b;
    b.id = nextId_++;
    b.pos = {boyX, data_.boyY};
    b.scale = data_.scaleRange.y;
    // Power sets the distance, because the flight lasts as long as the shrink. With the defaults
    // power 10 flies about 450 pixels in 0.9 seconds and power 22 about 990.
    b.velocity = {0, curPower * 50};  // the impulse on a body of unit mass
    bullets.push_back(b);
    if (onThrow) onThrow();
}

bool MiniGame1Logic::OffScreen(engine::Vec2 p) const {
    return p.x < -100 || p.y < -100 || p.x > kScreenW + 100 || p.y > kScreenH + 100;
}

void MiniGame1Logic::UpdateEnemy(Enemy& e, float dt) {
    // The order of these tests is the target's state: knocked away, waiting at a window,
    // appearing, climbing. A hit comes first because it overrides the rest.
    if (e.isHit) {
        e.velocity.y -= kGravity * dt;
        e.pos += e.velocity * dt;
        if (OffScreen(e.pos)) e.hidden = true;
        return;
    }
    // A negative failLeft means the target is not at a window. While it waits here it can still be
    // hit, which resets failLeft and so cancels the loss of score.
    if (e.failLeft >= 0) {
        e.failLeft -= dt;
        if (e.failLeft < 0) {
            e.hidden = true;
            effects_.push_back({EffectType::JumpNum, {e.pos.x, data_.windowY}, 1});
            AddScore(-data_.subtractScore);
        }
        return;
    }
    if (!e.isMove) {
        e.appearLeft -= dt;
        if (e.appearLeft <= 0) e.isMove = true;
        return;
    }
    e.pos.y += e.moveSpeed * dt;
    // The top edge counts: with the defaults the centre stops at about 1045, after a climb of 625
    // pixels.
    if (e.pos.y + data_.targetSize.y / 2 >= data_.windowY) {
        e.isMove = false;
        e.failLeft = data_.failTime;
    }
}

void MiniGame1Logic::UpdateBullet(Bullet& b, float dt) {
    b.pos += b.velocity * dt;
    if (OffScreen(b.pos)) {
        b.hidden = true;
        return;
    }
    // A bullet that has hit just flies on with its rebound speed until it leaves the screen.
    if (b.isEnd) return;
    float step = (data_.scaleRange.y - data_.scaleRange.x) / data_.scaleTime;
    b.scale = std::max(data_.scaleRange.x, b.scale - step * dt);
    // The scale stays at its minimum after landing, so the negative missTestLeft is what keeps
    // this from running again.
    if (b.missTestLeft < 0 && b.scale <= data_.scaleRange.x) {
        // Landed: it stops where the shrink ended and may hit until the miss test.
        b.velocity = {};
        b.checkHit = true;
        b.isHit = false;
        b.missTestLeft = kMissTestDelay;
    }
    // Tested before the countdown below, so even a step longer than the delay gets one hit test
    // before the miss.
    if (b.checkHit && TryHit(b)) return;
    if (b.missTestLeft >= 0) {
        b.missTestLeft -= dt;
        if (b.missTestLeft < 0 && !b.isHit) {
            b.hidden = true;
            effects_.push_back({EffectType::Decal, b.pos, b.scale});
            effects_.push_back({EffectType::buzhongtx, b.pos, b.scale});
        }
    }
}

bool MiniGame1Logic::TryHit(Bullet& b) {
    float r = kBulletHalf * b.scale;
    for (auto& e : enemies) {
        if (e.isHit || e.hidden) continue;
        engine::Vec2 half = data_.targetSize / 2;
        // Both are treated as boxes. At landing scale 0.5 r is 15, so with the default target size
        // a hit reaches 70 pixels sideways and 90 up or down. Where targets overlap, the one
        // spawned first takes it.
        if (std::abs(b.pos.x - e.pos.x) > half.x + r || std::abs(b.pos.y - e.pos.y) > half.y + r)
            continue;
        b.checkHit = false;
        int k = rng_.Range(50, 100);
        // The sideways speed grows with the distance from the target's centre: landing 20 pixels
        // to the right sends the target right at 600 and the bullet left at 600, both upwards.
        engine::Vec2 f{(b.pos.x - e.pos.x) * 30, static_cast<float>(k) * 35};
        e.isHit = true;
        e.isMove = false;
        e.failLeft = -1;
        e.velocity = f;
        b.velocity = {-f.x, f.y};
        effects_.push_back({EffectType::JumpNumAdd, b.pos, 1});
        effects_.push_back({EffectType::HitEff, b.pos, b.scale});
        AddScore(data_.hitScore);
        b.isHit = b.isEnd = true;
        b.missTestLeft = -1;
        return true;
    }
    return false;
}
