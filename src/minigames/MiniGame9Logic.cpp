/*
 * Runs the tricks game as a state machine that moves only when Update is called or a move comes
 * in. OnBeging draws the first trick, Update counts down and hands over to InitLevel, and a
 * finished input or an empty clock goes through ToNextLevel. After the result delay NextStage
 * either draws the next trick or ends the game. The public fields hold the state for the view to
 * read, and the callbacks report sounds, countdown numbers and grades as they happen.
 */
#include "minigames/MiniGame9Logic.h"

#include <algorithm>
#include <utility>

#include "core/util/RandomWeightHelper.h"

const char* const MiniGame9Logic::kTrickNames[MiniGame9Data::kTricks] = {"guanlan", "kuaxia", "dafengche",
                                                                         "xuanzhuan", "time"};
const char* const MiniGame9Logic::kMoveNames[3] = {"起跳", "力量", "技术"};

// The stage and trick lists are indexed later without a test, so the data should have passed
// Check() first. The same data, seed and calls give the same draws.
MiniGame9Logic::MiniGame9Logic(MiniGame9Data data, uint64_t seed) : data_(std::move(data)), rng_(seed) {}

void MiniGame9Logic::SetState(GameState s) {
    lastGameState = gameState;
    gameState = s;
}

// Resuming works because SetState takes its argument by value: lastGameState is read before
// SetState overwrites it. Pausing in GAMING stores GAMING, and the resume puts it back.
void MiniGame9Logic::PauseGame(bool paused) { SetState(paused ? GameState::PAUSE : lastGameState); }

void MiniGame9Logic::OnBeging() {
    // tsClip is empty only until the first draw, so a second call cannot redraw the trick.
    if (ended || !tsClip.empty()) return;
    InitTarget();
    SetState(GameState::READY);
}

// The trick by the stage's weights, drawn from the game's own source.
void MiniGame9Logic::InitTarget() {
    const auto& weights = data_.levelData[static_cast<size_t>(curLevel)].targetWeight;
    // Weights 1, 1, 2, 1, 0 add up to 5: trick 2 gets a double share and trick 4 none.
    long long total = RandomWeightHelper::Total(weights);
    long long r = total > 0 ? rng_.Range(0, static_cast<int>(total)) : 0;
    targetIndex = RandomWeightHelper::PickAt(weights, r).value_or(0);
    tsClip = kTrickNames[targetIndex];
    readyTime = data_.waitTime;
}

void MiniGame9Logic::InitLevel() {
    // Gives for example "guanlantime"; the view spins the demonstration when it finds this ending.
    tsClip = std::string(kTrickNames[targetIndex]) + "time";
    SetState(GameState::GAMING);
    curTime = maxTime = data_.levelData[static_cast<size_t>(curLevel)].time;
    inputBtType.clear();
    ringsOn = false;
    // A stage of 6 seconds waits 4 before its rings. One shorter than kRingLead gets 0, and the
    // rings start at its first update.
    ringDelay_ = std::max(0.f, maxTime - kRingLead);
}

std::optional<bool> MiniGame9Logic::OnButton(BtType b) {
    if (gameState != GameState::GAMING || ended) return std::nullopt;
    inputBtType.push_back(b);
    const auto& seq = data_.skillBtType[static_cast<size_t>(targetIndex)];
    // A wrong move is dropped together with the moves before it and does not open a new try. With
    // jump, power, skill wanted, entering jump, jump leaves nothing, and jump has to be entered
    // again.
    for (size_t i = 0; i < inputBtType.size(); ++i) {
        if (i >= seq.size() || inputBtType[i] != seq[i]) {
            inputBtType.clear();
            if (onSound) onSound("ErrorBT");
            return false;
        }
    }
    if (inputBtType.size() == seq.size()) {
        if (onSound) onSound("BeatClick");
        ToNextLevel(true);
    }
    if (onSound) onSound("TitleClick");
    return true;
}

void MiniGame9Logic::Update(float dt) {
    if (dt <= 0 || ended) return;
    // -1 means no result is playing. This comes before the state tests because ToNextLevel leaves
    // the state at PAUSE, where nothing else would bring the next stage.
    if (resultLeft_ >= 0) {  // the result animation plays whatever the state
        resultLeft_ -= dt;
        if (resultLeft_ <= 0) {
            resultLeft_ = -1;
            NextStage();
        }
        return;
    }
    if (gameState == GameState::READY) {
        readyTime -= dt;
        // The cast cuts off the fraction, so a wait of 3 seconds shows 2 after the first short
        // frame, then 1, then 0 for the last second.
        int whole = static_cast<int>(readyTime);
        if (whole != lastReadyTime) {
            readyShown = true;
            lastReadyTime = whole;
            if (onReady) onReady(whole);
        }
        if (readyTime <= 0) {
            readyShown = false;
            InitLevel();
        }
    } else if (gameState == GameState::GAMING) {
        curTime = std::max(0.f, curTime - dt);
        if (ringDelay_ >= 0) {
            ringDelay_ -= dt;
            if (ringDelay_ <= 0) {
                ringDelay_ = -1;
                ringsOn = true;
            }
        }
        if (curTime <= 0) {
            if (onSound) onSound("BeatMiss");
            ToNextLevel(false);
        }
    }
}

// With limits 1.5, 4, 6 a rest of 1.2 gives 0, 3 gives 1 and 5 gives 2. No time left, or more than
// z, gives -1.
int MiniGame9Logic::CheckLevelScore(float curTime, engine::Vec3 l) {
    if (curTime <= 0) return -1;
    if (curTime <= l.x) return 0;
    if (curTime <= l.y) return 1;
    if (curTime <= l.z) return 2;
    return -1;
}

void MiniGame9Logic::ToNextLevel(bool passed) {
    // Outside GAMING, OnButton refuses further moves, so a stage is graded once.
    SetState(GameState::PAUSE);
    ringsOn = false;
    ringDelay_ = -1;  // a stage that ends withdraws its pending rings
    sdShown = true;
    // Trick 2 passed gives "3win"; the view looks only for "win" or "fail" in it.
    taoClip = std::to_string(targetIndex + 1) + (passed ? "win" : "fail");
    int rank = passed ? CheckLevelScore(curTime, data_.levelData[static_cast<size_t>(curLevel)].levelLine) : -1;
    ranks.push_back(rank);
    if (onRank) onRank(curLevel, rank);
    resultLeft_ = std::max(data_.resultClipSeconds, 1e-4f);
}

void MiniGame9Logic::NextStage() {
    sdShown = false;
    ++curLevel;
    // At the end curLevel equals StageCount(), one past the last stage, so InitTarget must not run
    // any more.
    if (curLevel >= StageCount()) {
        ended = true;
        if (onEnd) onEnd(FinalGrade());
        return;
    }
    InitTarget();
    SetState(GameState::READY);
    taoClip = "idle";
}

// Grades 2, -1, 1 give 0, and 2, 1, 2 give 1. Without any grade the result is 0.
int MiniGame9Logic::FinalGrade() const {
    int low = 2;
    for (int r : ranks) low = std::min(low, std::max(r, 0));
    return ranks.empty() ? 0 : low;
}

// Each listed trick's moves by name, the entered moves that match its own in green.
std::string MiniGame9Logic::InfoText(int trick) const {
    if (trick < 0 || trick >= static_cast<int>(data_.skillBtType.size())) return {};
    const auto& seq = data_.skillBtType[static_cast<size_t>(trick)];
    std::string out;
    for (size_t j = 0; j < seq.size(); ++j) {
        std::string name = kMoveNames[static_cast<int>(seq[j])];
        // Compared place by place, not as a run from the start: after jump, power a trick of
        // power, power, jump shows just its second move in green.
        bool lit = inputBtType.size() > j && inputBtType[j] == seq[j];
        if (j == 0)
            out = lit ? "<color=#11ff11>" + name + "</color>" : name;
        else
            out += lit ? "<color=#11ff11>->" + name + "</color>" : "->" + name;
    }
    return out;
}
