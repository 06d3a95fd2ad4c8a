/*
 * Runs each play of the window around a LongPressBtn model that OnEnable builds anew. Pointer and
 * answer input changes the model, Update advances it, and Sync copies its state onto the nodes, so
 * the nodes hold no game state of their own. A play ends through the model's caught callback or
 * through answer A, and both routes go by OpenEndTips, which holds back the frame's End until the
 * banner calls back.
 */
#include "minigames/MiniGame11View.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/TipsViews.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr const char* kIntroTitle = "目标：偷看阿萝的屏幕不被发现";
constexpr const char* kIntroDesc = "关卡说明：化身好奇宝宝，看看阿萝在聊些什么，注意不要被阿萝抓到破绽。";
constexpr const char* kCaughtLine = "我根本什么都没看到！";
constexpr const char* kWrongLine = "啊，大意了！";
constexpr const char* kSuccessLine = "嘿嘿，想套路我";
constexpr engine::Color kCaughtTint{1, 0.55f, 0.5f, 1};

// Null nodes are skipped, so a layout may leave a field unset without breaking Sync.
void Show(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}

std::string TipsText(int total) { return "偷看成功，" + std::to_string(total) + "/5"; }

}  // namespace

void MiniGame11View::OnEnable() {
    BaseView::OnEnable();
    live_ = true;
    answered_ = false;
    // Without an injected clock the model gets real time since startup, while its Update is fed
    // the frame's delta.
    auto now = clock ? clock : [] { return engine::Time::realtimeSinceStartup(); };
    press_ = std::make_unique<LongPressBtn>(scoreLevelLine, now);
    press_->onSound = [](const std::string& s) { AudioManager::instance().PlaySound(s); };
    // level indexes scoreLevel unchecked, so the model must report 0 to 2. Badges are only
    // switched on here, which is why a new opening hides all three below.
    press_->onBadge = [this](int level) { Show(scoreLevel[level], true); };
    press_->onCaught = [this](bool wrongAnswer) {
        // The result follows the caught banner; the window is left to the result popup.
        OpenEndTips(wrongAnswer ? kWrongLine : kCaughtLine, false, [this] {
            if (frame) frame->End(false, 0);
        });
    };
    Show(part1, true);
    Show(part2, false);
    Show(maskObj, false);
    for (engine::Node* b : scoreLevel) Show(b, false);
    if (textTips) textTips->SetText(TipsText(0));
    if (textIconTips) textIconTips->SetText("0/5");
    if (frame) frame->StartPlain();
    ViewManager::OpenView(ViewType::StartTipsView, {std::string(kIntroTitle), std::string(kIntroDesc)});
    // Draws the new model at once, so a reopened window does not show the last play's pose until
    // its first Update.
    Sync();
}

void MiniGame11View::OnDisable() {
    BaseView::OnDisable();
    live_ = false;  // a banner that goes away after the window ends nothing
    ScheduleHelper::UnScheduleOwner(this);
}

void MiniGame11View::Update() {
    if (!press_) return;
    // Read before the model advances, so the label is rewritten only when this step changed the
    // total.
    int total = press_->totalPeepingTime;
    press_->Update(engine::Time::deltaTime());
    if (total != press_->totalPeepingTime && textTips) textTips->SetText(TipsText(press_->totalPeepingTime));
    Sync();
}

// Mirrors the model: the parts, the watcher's pose, the peeker, the face's lean and the target.
void MiniGame11View::Sync() {
    // Needs a model: OnEnable has just made one, and Update returns early without one.
    const LongPressBtn& p = *press_;
    Show(part1, !p.partTwo);
    Show(part2, p.partTwo);
    Show(imageleft, !p.isPeeping);
    Show(imageLeftUper, p.isPeeping);
    Show(amuSpine, p.amuShown);
    Show(tipsSpine, p.peepingTipsShown);
    Show(textPeepingTips, p.peepingTipsShown);
    Show(faceStart, p.faceShown);
    Show(hand, !p.isMouseDown && !p.isFail);
    Show(imageTalk, p.talkShown);
    // Written only during a peek, so the last count stays in the label once the peek is over.
    if (textIconTips && p.isPeeping) textIconTips->SetText(std::to_string(p.totalPeepingTime) + "/5");
    if (targetImage) targetImage->rectTransform()->SetAnchoredPosition({p.targetX, 0});
    if (faceStart) {
        // per runs the face from its origin at 0 to its end pose at 1. With the default poses, 0.5
        // gives scale 0.9 and position (-105, 25).
        float s = 1 - p.per * (1 - endFaceScale);
        faceStart->transform()->SetLocalScale({s, s, 1});
        faceStart->rectTransform()->SetAnchoredPosition({originFacePos.x - (originFacePos.x - endFacePos.x) * p.per,
                                                         originFacePos.y - (originFacePos.y - endFacePos.y) * p.per});
    }
    if (ataoSpine) {
        const std::string& c = p.ataoClip;
        // Turned away while it reads, half round, then facing the player.
        float sx = (c == "map2faxian2" || c == "map2end") ? -1.f : 1.f;
        ataoSpine->transform()->SetLocalScale({sx, 1, 1});
        ataoSpine->transform()->SetLocalRotation(c == "map2faxian1" ? -12.f : 0.f);
        if (auto* img = ataoSpine->GetComponent<engine::Image>())
            img->SetColor(c == "map2end" ? kCaughtTint : engine::Color::White());
    }
}

// The callback may fire after the window has closed or gone. The handle is tested before Live(),
// because Live() reads a member of the window itself, and a closed window then reports no result.
void MiniGame11View::OpenEndTips(const char* line, bool success, std::function<void()> then) {
    engine::Handle<engine::Component> self(this);
    auto cb = std::make_shared<FailCallBack>();
    cb->callBack = [self, this, then = std::move(then)] {
        if (self && Live() && then) then();
    };
    ViewManager::OpenView(ViewType::EndTipsView, {std::string(line), success, cb});
}

void MiniGame11View::OnCloseClick() {
    if (frame) frame->OnPause();
}

// This only shows the panel: Update keeps stepping the model behind it.
void MiniGame11View::OnDetailBtnClick() { Show(maskObj, true); }
void MiniGame11View::OnGoOnClick() { Show(maskObj, false); }

void MiniGame11View::OnBtnAClick() {
    // An answer counts once, in part two, and not after a failed play.
    if (answered_ || !press_ || !press_->partTwo || press_->isFail) return;
    answered_ = true;
    AudioManager::instance().PlaySound("Sound200411");
    // The grade is taken at the click and captured, so nothing that happens while the banner is up
    // can alter it.
    int grade = press_->GetScoreLevel();
    OpenEndTips(kSuccessLine, true, [this, grade] {
        if (frame) frame->End(true, grade);
    });
}

void MiniGame11View::OnBtnBClick() {
    if (answered_ || !press_) return;
    // A refused answer leaves both buttons open. No banner is opened here, since the wrong-answer
    // line belongs to the onCaught callback.
    if (press_->AnswerWrong()) answered_ = true;
}
