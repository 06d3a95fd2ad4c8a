/*
 * Runs the stages as a chain of timed phases: the shown row pops in, is viewed and hides, the
 * shuffled row pops in and is answered, and the character's answer leads to the next stage. Update
 * moves the chain on by time, while Tap can cut the input short; a wrong tap, a full answer and a
 * timeout all meet in ToNextLevel. gameState is the coarse state the window reads and pauses,
 * phase_ the finer step inside it. Nothing runs until the first ShowBeat leaves Idle.
 */
#include "minigames/MiniGame3Logic.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

// The arrows start one step apart and overlap, so only the last one's full length counts: 3 arrows
// take 0.2 + 2 x 0.2 + 0.3 = 0.9 s. An n below 1 counts as 1.
float MiniGame3Logic::PopInSeconds(int n) {
    return kPanelSeconds + static_cast<float>(std::max(n, 1) - 1) * kArrowStep + kArrowSeconds;
}

float MiniGame3Logic::HideSeconds(int n) {
    return static_cast<float>(std::max(n, 1) - 1) * kArrowStep + kArrowSeconds + kPanelSeconds;
}

MiniGame3Logic::MiniGame3Logic(MiniGame3Data data, uint64_t seed) : data_(std::move(data)), rng_(seed) {}

// A stage past the table gets the last row, and null comes back only for an empty table. ShowBeat
// makes its own stricter check, so a running stage has its own row.
const MiniGame3Data::Data* MiniGame3Logic::GetCurLevelData() const {
    if (data_.levelBeatData.empty()) return nullptr;
    size_t i = std::min(static_cast<size_t>(std::max(curLevel, 0)), data_.levelBeatData.size() - 1);
    return &data_.levelBeatData[i];
}

void MiniGame3Logic::SetState(GameState state) {
    lastGameState = gameState;
    gameState = state;
}

// The memory is one step deep, so a pause must be paired with one resume: pausing in INPUTBEAT
// stores INPUTBEAT, and the resume brings it back.
void MiniGame3Logic::PauseGame(bool paused) { SetState(paused ? GameState::PAUSE : lastGameState); }

void MiniGame3Logic::ShowBeat() {
    if (ended || stalled) return;
    viewingMax = inputMax = 0;
    // During a pause only the state to return to changes, so the game stays paused and resumes in
    // SHOWBEAT.
    if (gameState == GameState::PAUSE)
        lastGameState = GameState::SHOWBEAT;
    else
        SetState(GameState::SHOWBEAT);
    // A stage without its own row stops the game for good: stalled blocks later ShowBeat calls and
    // Idle makes Update return. With five rows and a maxLevel of 6 this happens at curLevel 5.
    if (curLevel < 0 || curLevel >= static_cast<int>(data_.levelBeatData.size())) {
        engine::Log::Error("找不到等级音符数量数据" + std::to_string(curLevel));
        stalled = true;
        phase_ = Phase::Idle;
        return;
    }
    beatTypeList.clear();
    touchBeatTypeList.clear();
    previewRow.clear();
    inputRow.clear();
    int n = data_.levelBeatData[static_cast<size_t>(curLevel)].levelBeatNum;
    for (int i = 0; i < n; ++i) {
        auto type = static_cast<BeatType>(rng_.Range(0, 4));
        beatTypeList.push_back(type);
        previewRow.push_back(type);
    }
    phase_ = Phase::PreviewIn;
    phaseLeft_ = PopInSeconds(n);
}

// Taps count from here on, since the state is already INPUTBEAT, but the countdown waits until the
// row has popped in.
void MiniGame3Logic::ShowInputBeat() {
    viewingMax = inputMax = 0;
    SetState(GameState::INPUTBEAT);
    // Each arrow goes in at a random place of the row built so far.
    for (BeatType t : beatTypeList) {
        // With two arrows placed, the place runs from 0 to 2, where 2 appends.
        int at = rng_.Range(0, static_cast<int>(inputRow.size()) + 1);
        inputRow.insert(inputRow.begin() + at, InputBeat{t, true});
    }
    // A full answer given before the countdown starts has all of its time left.
    curInputTime = GetCurLevelData()->inputTime;
    phase_ = Phase::InputIn;
    phaseLeft_ = PopInSeconds(static_cast<int>(beatTypeList.size()));
}

void MiniGame3Logic::Update(float dt) {
    if (gameState == GameState::PAUSE || phase_ == Phase::Idle) return;
    const MiniGame3Data::Data* row = GetCurLevelData();
    // The two countdown phases use their own timers and return; the other phases share phaseLeft_
    // below. One call changes phase at most once, and time left over is not carried into the next
    // phase.
    switch (phase_) {
        case Phase::Viewing:
            curViewingTime -= dt;
            if (curViewingTime <= 0) {
                viewingMax = 0;
                phase_ = Phase::PreviewOut;
                phaseLeft_ = HideSeconds(static_cast<int>(previewRow.size()));
            }
            return;
        case Phase::Input:
            curInputTime -= dt;
            if (curInputTime <= 0) {
                curInputTime = 0;
                inputMax = 0;
                // The state stays INPUTBEAT while the row hides, so this is what makes Tap refuse
                // late taps.
                for (auto& b : inputRow) b.canTouch = false;
                phase_ = Phase::InputOut;
                phaseLeft_ = HideSeconds(static_cast<int>(inputRow.size()));
            }
            return;
        default: break;
    }
    phaseLeft_ -= dt;
    if (phaseLeft_ > 0) return;
    switch (phase_) {
        case Phase::PreviewIn:
            phase_ = Phase::Viewing;
            viewingMax = curViewingTime = row->viewingTime;
            break;
        case Phase::PreviewOut:
            previewRow.clear();
            ShowInputBeat();
            break;
        case Phase::InputIn:
            phase_ = Phase::Input;
            inputMax = curInputTime = row->inputTime;
            break;
        case Phase::InputOut:
            inputRow.clear();
            ToNextLevel(Rank::X, false);
            break;
        case Phase::Answer: AnimationCallback(); break;
        default: break;
    }
}

bool MiniGame3Logic::Tap(int index) {
    if (gameState != GameState::INPUTBEAT || touchBeatTypeList.size() >= beatTypeList.size()) return false;
    if (index < 0 || index >= static_cast<int>(inputRow.size()) || !inputRow[static_cast<size_t>(index)].canTouch)
        return false;
    InputBeat& b = inputRow[static_cast<size_t>(index)];
    b.canTouch = false;
    // Taken before the push, this is the place in the sequence that the tap must match. Only types
    // are compared, so with LEFT, UP, LEFT either LEFT arrow may be tapped first.
    size_t at = touchBeatTypeList.size();
    touchBeatTypeList.push_back(b.type);
    previewRow.push_back(b.type);  // the answer shows small in the shown row
    if (onSound) onSound("TitleClick");
    if (b.type != beatTypeList[at]) {
        if (onSound) onSound("BeatMiss");
        ToNextLevel(Rank::X, false);
        return true;
    }
    if (touchBeatTypeList.size() == beatTypeList.size()) {
        if (onSound) onSound("BeatClick");
        ToNextLevel(CheckRank(curInputTime, GetCurLevelData()->inputTime), true);
    }
    return true;
}

MiniGame3Logic::Rank MiniGame3Logic::CheckRank(float left, float inputTime) const {
    float r = left / inputTime;  // single precision, against double-precision lines
    if (static_cast<double>(r) >= data_.range1 * 0.01) return Rank::S;
    if (static_cast<double>(r) >= data_.range2 * 0.01) return Rank::A;
    return Rank::B;
}

// Only records the rank and starts the character's answer; curLevel moves on in AnimationCallback.
// Setting the phase to Answer also drops a pop-in still running when the player answered early.
void MiniGame3Logic::ToNextLevel(Rank rank, bool isRight) {
    SetState(GameState::INPUTEND);
    inputMax = 0;  // the input countdown stops; a countdown still to start is dropped
    stageRanks.push_back(rank);
    if (onStageEnd) onStageEnd(curLevel, rank);
    niuClip = "R" + std::to_string(curLevel + 1) + (isRight ? "win" : "fail");
    phase_ = Phase::Answer;
    phaseLeft_ = data_.answerClipTime;
}

void MiniGame3Logic::AnimationCallback() {
    previewRow.clear();
    inputRow.clear();
    // Set before curLevel goes up, so the idle clip belongs to the stage just played. If ShowBeat
    // follows, the new rows are filled within the same call.
    niuClip = "R" + std::to_string(curLevel + 1) + "idle";
    phase_ = Phase::Idle;
    ++curLevel;
    if (curLevel < data_.maxLevel) {
        ShowBeat();
        return;
    }
    ended = true;
    if (onEnd) onEnd(Grade());
}

int MiniGame3Logic::Grade() const {
    // Starts above any rank, so the first one replaces it, and an empty list falls through to 0.
    // S, S, A gives 1; a single X (-1) gives 0.
    int low = 99;
    for (Rank r : stageRanks) low = std::min(low, static_cast<int>(r));
    if (low == 1) return 1;
    if (low == 2) return 2;
    return 0;
}
