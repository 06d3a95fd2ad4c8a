/*
 * Builds the overlay's nodes and runs its countdown on a ScheduleHelper timer. Prepare finds the
 * nodes and resets the wait, FirstOpen starts the timer, and Tick counts down until it swaps the
 * count for the begin button. FirstOpen relies on the node pointers that Prepare fills in, so
 * Prepare has to run first.
 */
#include "minigames/Mask.h"

#include <string>

#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/frame/UILayout.h"

Mask* Mask::Build(engine::Node* parent) {
    engine::Node* root = UILayout::Stretch("Mask", parent);
    engine::Node* m = UILayout::Panel("mask", root, {0, 0}, {720, 1280}, UILayout::kDim)->node();
    engine::Node* t = UILayout::Rect("t", m, {0, -420}, {400, 120});
    UILayout::MakeButton("Bt", t, {0, 0}, {260, 100}, UILayout::kConfirm, "开始游戏");
    // Its label must stay the first child, because Prepare takes the countdown text from child 0.
    engine::Node* count = UILayout::Panel("TimeMask", t, {0, 0}, {120, 120}, UILayout::kTitleBar)->node();
    UILayout::Label("Text", count, {0, 0}, {120, 120}, "3", 60);
    return root->AddComponent<Mask>();
}

void Mask::Awake() {
    if (scheID == -1) Prepare();  // a countdown started before the overlay woke keeps running
}

void Mask::Prepare() {
    if (!mask) mask = node()->FindChild("mask");
    if (!mask) return;
    mask->SetActive(true);
    beginBt = mask->Find("t/Bt");
    timeBt = mask->Find("t/TimeMask");
    if (timeBt && timeBt->childCount() > 0) timeText = timeBt->GetChild(0)->GetComponent<engine::Text>();
    if (timeBt) timeBt->SetActive(false);
    waitTime = kWaitSeconds;
    ScheduleHelper::UnSchedule(scheID);
    scheID = -1;
}

void Mask::FirstOpen() {
    if (beginBt) beginBt->SetActive(false);
    if (timeBt) timeBt->SetActive(true);
    ScheduleHelper::UnSchedule(scheID);
    scheID = ScheduleHelper::Schedule([this] { Tick(); }, kStep, kMaxRuns, 0);
}

void Mask::Tick() {
    waitTime -= kStep;
    // The cast drops the fraction, so the first tick turns 3 into 2.9 and shows 2.
    if (timeText) timeText->SetText(std::to_string(static_cast<int>(waitTime)));
    // Tenths do not add up exactly in floats: a remainder under a hundredth counts as the end.
    if (waitTime > 0.01f) return;
    if (timeBt) timeBt->SetActive(false);
    if (beginBt) beginBt->SetActive(true);
    ScheduleHelper::UnSchedule(scheID);
    scheID = -1;
}

// The timer's callback holds this component's pointer, so the timer must be cancelled before the
// component goes.
void Mask::OnDestroy() {
    if (scheID != -1) ScheduleHelper::UnSchedule(scheID);
    scheID = -1;
}
