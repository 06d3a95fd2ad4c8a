/*
 * Builds and feeds two score displays that are driven in different ways. MiniGameScoreBar is
 * passive: its owner calls SetTime, SetScore and SetLevel. MiniGameTopBar1View listens for itself,
 * from Start until OnDestroy, to the score and time events, and reads their first element through
 * Number so that senders may use int, float or double.
 */
#include "minigames/MiniGameScoreBar.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameTexts.h"
#include "ui/frame/UILayout.h"
#include "ui/uiec/UIECRunner.h"

namespace {

// A number payload element (int, float or double); nothing for anything else.
std::optional<double> Number(const EventArgs& args, size_t i) {
    // An event may come with fewer elements than expected; a short payload is answered like one of
    // the wrong type.
    if (i >= args.size()) return std::nullopt;
    // any_cast matches the exact stored type and does not convert, so each number type needs its
    // own try; a long or a bool, for instance, yields nothing.
    if (const int* v = std::any_cast<int>(&args[i])) return *v;
    if (const float* v = std::any_cast<float>(&args[i])) return *v;
    if (const double* v = std::any_cast<double>(&args[i])) return *v;
    return std::nullopt;
}

}  // namespace

MiniGameScoreBar* MiniGameScoreBar::Build(engine::Node* parent, engine::Vec2 pos) {
    engine::Node* root = UILayout::Rect("MiniGameScoreBar", parent, pos, {680, 100});
    auto* bar = root->AddComponent<MiniGameScoreBar>();
    bar->scoreText = Captioned("scoreText", root, {-220, 0}, 220, MiniGameTexts::kScoreCaption, "0");
    bar->timeText = Captioned("timeText", root, {0, 0}, 160, MiniGameTexts::kTimeCaption, "0");
    const char* names[] = {"B", "A", "S"};
    for (int i = 0; i < 3; ++i) {
        // Badges stand 80 apart, at x = 160, 240 and 320 for B, A and S. They are pushed in that
        // order because SetLevel uses the level as the index.
        engine::Node* badge = UILayout::Panel(names[i], root, {160.0f + i * 80, 0}, {70, 70}, UILayout::kTitleBar)->node();
        UILayout::Label("Text", badge, {0, 0}, {70, 70}, names[i], 34);
        badge->AddComponent<UIEC::UIECRunner>();
        badge->SetActive(false);
        bar->scoreLevel.push_back(badge);
    }
    return bar;
}

engine::Text* MiniGameScoreBar::Captioned(const std::string& name, engine::Node* parent, engine::Vec2 pos, float width,
                                          int captionId, const std::string& text, int fontSize) {
    // Caption and value share one x around the given position: with pos.y at 0 the caption sits at
    // 30 and the value at -14.
    UILayout::Label(name + "Caption", parent, {pos.x, pos.y + 30}, {width, 34}, CfgManager::GetLanguage(captionId), 24);
    return UILayout::Label(name, parent, {pos.x, pos.y - 14}, {width, 54}, text, fontSize);
}

void MiniGameScoreBar::SetTime(int seconds) {
    if (timeText) timeText->SetText(std::to_string(seconds));
}

void MiniGameScoreBar::SetScore(int score) {
    if (scoreText) scoreText->SetText(std::to_string(score));
}

void MiniGameScoreBar::SetLevel(int level) {
    if (scoreLevel.empty()) return;
    // Out-of-range levels go to the nearest badge: with three badges, -1 lights B and 5 lights S.
    // The empty test above is needed, since the upper bound would otherwise be -1.
    engine::Node* badge = scoreLevel[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(scoreLevel.size()) - 1))];
    // A badge already lit is left alone, so calling this on every score change plays its effect
    // once. Only the badge asked for is lit: going straight to level 2 leaves B and A dark.
    if (!badge || badge->activeSelf()) return;
    badge->SetActive(true);
    if (auto* runner = badge->GetComponent<UIEC::UIECRunner>()) runner->RunImmediately();
}

MiniGameTopBar1View* MiniGameTopBar1View::Build(engine::Node* parent, engine::Vec2 pos) {
    engine::Node* root = UILayout::Rect("MiniGameTopBar1View", parent, pos, {680, 80});
    auto* bar = root->AddComponent<MiniGameTopBar1View>();
    bar->scoreText = UILayout::Label("scoreText", root, {-160, 0}, {300, 60}, "积分:0", 32);
    bar->timeText = UILayout::Label("timeText", root, {180, 0}, {200, 60}, "00:00", 32);
    return bar;
}

void MiniGameTopBar1View::Start() {
    // Both handlers capture this and are registered with it as owner, which is what lets OnDestroy
    // drop them together.
    ListenerManager::Add(GEventType::MiniGameRefleshScore, {{this, "MiniGameTopBar1View::Score"}, [this](const EventArgs& a) {
        std::optional<double> score = Number(a, 0);
        if (!score) return engine::Log::Error("MiniGameRefleshScore: the score is not a number");
        // The cast drops the fraction, so a score of 12.9 shows as 12.
        if (scoreText) scoreText->SetText("积分:" + std::to_string(static_cast<long long>(*score)));
    }}, this);
    ListenerManager::Add(GEventType::MiniGameRefleshTime, {{this, "MiniGameTopBar1View::Time"}, [this](const EventArgs& a) {
        std::optional<double> seconds = Number(a, 0);
        if (!seconds) return engine::Log::Error("MiniGameRefleshTime: the time is not a number");
        // Clamped while still a double, because converting a value that does not fit an int is
        // undefined; a time below zero shows as zero.
        double s = std::clamp(*seconds, 0.0, 359999.0);
        if (timeText) timeText->SetText(TimeHelper::GetFormatTimeMinute(static_cast<int>(s)));
    }}, this);
}

// Without this the events would go on calling handlers whose view has been destroyed.
void MiniGameTopBar1View::OnDestroy() { ListenerManager::RemoveAll(this); }
