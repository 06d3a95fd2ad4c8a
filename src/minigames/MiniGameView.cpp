/*
 * Runs the doors game as a chain of delayed calls and door clips. StartGame waits for the frame's
 * onBegin, PlayLevelSpine shows the stage number and schedules Init, and Init offers the choices
 * while "dooropen" plays. A tap or TimeUp then plays an ending clip, whose end leads to the next
 * stage or the result. choosing_ lets a stage be answered once, by whichever of the two comes
 * first. scoreLevel starts at 2 and stages can only lower it.
 */
#include "minigames/MiniGameView.h"

#include <algorithm>
#include <cctype>

#include "core/time/ScheduleHelper.h"
#include "core/util/MathHelper.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameFrame.h"
#include "ui/frame/NodeShow.h"

using ui::Show;

void MiniGameView::OnEnable() {
    BaseView::OnEnable();
    pendingStart_ = true;  // after every part of the window has woken
}

void MiniGameView::OnDisable() {
    // Delayed calls capture this directly; one left pending would carry the game on in a disabled
    // window.
    ScheduleHelper::UnScheduleOwner(this);
    pendingStart_ = false;
    choosing_ = false;
    startUpdataTime = false;
    doorEnd_ = nullptr;
}

void MiniGameView::Update() {
    if (pendingStart_) {
        pendingStart_ = false;
        StartGame();
    }
    float dt = engine::Time::deltaTime();
    if (startUpdataTime) useTime += dt;
    if (!doorEnd_) return;
    doorTime_ += dt;
    // The fill shrinks as the door opens: 0.75 s into a 3 s clip leaves 0.75. Ending clips leave
    // the fill where it stopped.
    if (doorSpine && doorAnim_ == "dooropen") doorSpine->SetFillAmount(1 - std::min(1.0f, doorTime_ / doorLength_));
    if (doorTime_ < doorLength_) return;
    // Cleared before the call because the callee may start another clip, as TimeUp does; clearing
    // afterwards would erase that clip's callback.
    auto then = std::exchange(doorEnd_, nullptr);
    (this->*then)();
}

void MiniGameView::StartGame() {
    isBegin = false;
    choosing_ = false;
    startUpdataTime = false;
    useTime = 0;
    curLevel = 1;
    scoreLevel = 2;
    doorAnim_.clear();
    doorEnd_ = nullptr;
    if (!data) data = MiniGameData::instance;
    // Panels are picked by position, so the shuffle sets the order of the questions. LevelIndex
    // moves with its panel, which keeps the door clip names matched to the question.
    levelBottomRect = MathHelper::RandomList(levelBottomRect);
    for (engine::Node* p : levelBottomRect) Show(p, false);
    for (engine::Text* b : scoreLeveSpine)
        if (b) b->SetText("");
    Show(infoImg, false);
    if (levelSpine) Show(levelSpine->node(), false);
    if (doorSpine) doorSpine->SetFillAmount(1);
    if (!frame) return;
    frame->onBegin = [this] { OnBegin(); };
    frame->StartFrame();
}

void MiniGameView::OnBegin() { PlayLevelSpine(curLevel); }

void MiniGameView::PlayLevelSpine(int n) {
    if (levelSpine) {
        Show(levelSpine->node(), true);
        levelSpine->SetText(std::to_string(std::min(5, n)));
    }
    float intro = data ? data->introSeconds : 1;
    ScheduleHelper::ScheduleOnce({this, "MiniGameView::Intro"}, [this] {
        if (levelSpine) Show(levelSpine->node(), false);
        ScheduleHelper::ScheduleOnce({this, "MiniGameView::Init"}, [this] { Init(); }, kStageGap);
    }, intro);
}

engine::Node* MiniGameView::Panel() const {
    // A curLevel of 0 would wrap to a huge size_t, so the single upper bound check covers both
    // ends.
    size_t i = static_cast<size_t>(curLevel - 1);
    return i < levelBottomRect.size() ? levelBottomRect[i] : nullptr;
}

void MiniGameView::Init() {
    isBegin = true;
    choosing_ = true;
    useTime = 0;  // a tap during the pop-in counts from 0, not from the stage before
    Show(infoImg, true);
    for (engine::Node* p : levelBottomRect) Show(p, p == Panel());
    engine::Node* panel = Panel();
    engine::Node* left = panel ? panel->FindChild("Left") : nullptr;
    engine::Node* right = panel ? panel->FindChild("Right") : nullptr;
    for (engine::Node* b : {left, right})
        if (b) {
            b->SetActive(true);
            b->transform()->SetLocalScale({0, 0, 1});
        }
    if (left) engine::NodeTweens::Scale(left->transform(), 1, kPopSeconds)->SetEase(engine::Ease::OutBack);
    engine::Handle<engine::Node> r(right);
    // Timing starts only when the right choice has fully grown: with the defaults 0.15 + 0.3 =
    // 0.45 s after the door begins, which leaves about 2.55 s of the 3 s opening on the clock.
    ScheduleHelper::ScheduleOnce({this, "MiniGameView::Right"}, [this, r] {
        auto start = [this] {
            // A tap can land while the right choice is still growing. Unscheduling the delay does
            // not stop that tween, so this check keeps its end from restarting the clock of an
            // answered stage.
            if (!choosing_) return;
            useTime = 0;
            startUpdataTime = true;
        };
        if (!r) return start();
        engine::NodeTweens::Scale(r->transform(), 1, kPopSeconds)->SetEase(engine::Ease::OutBack).OnComplete(start);
    }, kRightDelay);
    PlayDoor("dooropen", data ? data->doorOpenSeconds : 3, &MiniGameView::TimeUp);
}

// Replaces the running clip together with its callback, so the ending clip started by a tap also
// drops the pending TimeUp. Update counts the time and calls `then` once.
void MiniGameView::PlayDoor(const std::string& anim, float seconds, void (MiniGameView::*then)()) {
    doorAnim_ = anim;
    doorTime_ = 0;
    doorLength_ = std::max(0.0f, seconds);
    doorEnd_ = then;
}

void MiniGameView::Badge(const std::string& anim) {
    size_t i = static_cast<size_t>(curLevel - 1);
    // The stage's mark: a cross for a wrong choice, else the grade letter earned.
    std::string mark = anim == "cha" ? "×" : anim;
    // The UTF-8 bytes of the cross can be negative as plain char, which toupper does not accept;
    // hence the cast.
    for (char& c : mark) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (i < scoreLeveSpine.size() && scoreLeveSpine[i]) scoreLeveSpine[i]->SetText(mark);
}

void MiniGameView::OnSelece(bool right) {
    if (!isBegin || !choosing_) return;
    choosing_ = false;
    Show(infoImg, false);
    engine::Node* panel = Panel();
    if (panel) {
        Show(panel->FindChild("Left"), false);
        Show(panel->FindChild("Right"), false);
    }
    isPass = right;
    startUpdataTime = false;
    ScheduleHelper::UnSchedule(CallbackKey{this, "MiniGameView::Right"});
    LevelIndex* li = panel ? panel->GetComponent<LevelIndex>() : nullptr;
    // The number comes from the panel, not the stage: a right tap on the panel with index 2 plays
    // "t2pass" even in stage 1.
    std::string n = std::to_string(li ? li->index : 0);
    PlayDoor("t" + n + (right ? "pass" : "fail"), data ? data->doorEndSeconds : 1, &MiniGameView::OnSeleceEndCallback);
    if (right) return CheckScoreLevel();
    Badge("cha");
    scoreLevel = std::min(scoreLevel, 0);
}

void MiniGameView::CheckScoreLevel() {
    // With the defaults 1.0 s earns S, 1.5 s A and 2.0 s B. S leaves scoreLevel alone, so stages
    // of 0.8, 1.4 and 0.5 s end the game at 1.
    engine::Vec3 t = data ? data->scoreTimeline : engine::Vec3{1, 2, 0};
    if (useTime <= t.x) {
        Badge("s");
    } else if (useTime < t.y) {
        Badge("a");
        scoreLevel = std::min(scoreLevel, 1);
    } else {
        Badge("b");
        scoreLevel = std::min(scoreLevel, 0);
    }
}

void MiniGameView::TimeUp() {
    if (!choosing_) return;
    choosing_ = false;
    startUpdataTime = false;
    ScheduleHelper::UnSchedule(CallbackKey{this, "MiniGameView::Right"});
    // Hides the whole panel, question included, while a tap hides just the two choices.
    for (engine::Node* p : levelBottomRect) Show(p, false);
    isPass = false;
    PlayDoor("dead", data ? data->doorEndSeconds : 1, &MiniGameView::OnSeleceEndCallback);
    Badge("cha");
    scoreLevel = std::min(scoreLevel, 0);
}

void MiniGameView::OnSeleceEndCallback() {
    curLevel += 1;
    if (curLevel <= maxLevel) return PlayLevelSpine(curLevel);
    ScheduleHelper::ScheduleOnce({this, "MiniGameView::Result"}, [this] { ToResultView(); }, kResultDelay);
}

void MiniGameView::ToResultView() {
    if (frame) frame->End(true, scoreLevel);
}

void MiniGameView::OnPause() {
    if (frame) frame->OnPause();
}
