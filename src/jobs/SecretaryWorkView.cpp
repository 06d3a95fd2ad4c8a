/*
 * Draws one skill row from the data of SecretaryProxy. StateOf works out the row's state afresh
 * each time, and InitUi turns it into texts, marks and the progress bar, so nothing about the
 * unlock is stored in the row. OnEnable draws and starts listening for RefreshSecretaryUI;
 * OnDisable stops it.
 */
#include "jobs/SecretaryWorkView.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/records/JobRecords.h"
#include "engine/core/Node.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/SecretaryProxy.h"
#include "ui/frame/UILayout.h"

// Only the direct predecessor decides between Next and Locked: with types 1 and 2 unlocked, 3 is
// Next and 4 is Locked. Type 1 has no predecessor, so it is either Unlocked or Locked.
SecretaryWorkView::State SecretaryWorkView::StateOf(SecretaryType t) {
    if (SecretaryProxy::CheckUnlock(t)) return State::Unlocked;
    int i = static_cast<int>(t);
    if (i > 1 && SecretaryProxy::CheckUnlock(static_cast<SecretaryType>(i - 1))) return State::Next;
    return State::Locked;
}

// ADCount is one count shared by all skills; only the limit depends on the type. A count of 3
// against a limit of 5 gives "3/5", and ProgressValue gives 0.6.
std::string SecretaryWorkView::ProgressText(SecretaryType t) {
    return std::to_string(SecretaryProxy::Data().ADCount) + "/" +
           std::to_string(SecretaryProxy::GetLimitCount(static_cast<int>(t)));
}

float SecretaryWorkView::ProgressValue(SecretaryType t) {
    int need = SecretaryProxy::GetLimitCount(static_cast<int>(t));
    // The test keeps a limit of 0 from dividing by zero. The share is not capped here, so a count
    // above the limit gives more than 1.
    return need > 0 ? static_cast<float>(SecretaryProxy::Data().ADCount) / static_cast<float>(need) : 0.f;
}

void SecretaryWorkView::InitUi() {
    if (titleText) titleText->SetText(SecretaryProxy::GetTileName(type));
    std::string d = SecretaryProxy::GetInfo(type);
    auto show = [](engine::Node* n, bool on) {
        if (n) n->SetActive(on);
    };
    auto showText = [&](engine::Text* t, bool on, const std::string& s) {
        if (!t) return;
        t->node()->SetActive(on);
        // A hidden text keeps its old string, which is why callers can pass an empty one with
        // false.
        if (on) t->SetText(s);
    };
    switch (StateOf(type)) {
        case State::Unlocked:
            showText(UnlockInfo, true, d);
            showText(info, false, "");
            show(unlockIMG, true);
            show(lockIMG, false);
            // targetText sits under the slider's node, so hiding the slider hides the progress
            // text too.
            if (slider) slider->node()->SetActive(false);
            break;
        case State::Next:
            showText(UnlockInfo, false, "");
            showText(info, true, SecretaryProxy::GetLimitString(type));
            if (slider) {
                slider->node()->SetActive(true);
                // The bar only displays progress, so its value is set without calling change
                // listeners.
                slider->SetValueWithoutNotify(ProgressValue(type));
            }
            if (targetText) targetText->SetText(ProgressText(type));
            show(unlockIMG, false);
            show(lockIMG, true);
            break;
        case State::Locked:
            showText(info, true, "<color=#554C4C>" + SecretaryProxy::GetLockInfo(type) + "</color>");
            showText(UnlockInfo, true, d);
            if (slider) slider->node()->SetActive(false);
            break;
    }
}

void SecretaryWorkView::OnEnable() {
    // Events triggered while the row was disabled did not reach it, so it redraws from current
    // data before listening again.
    InitUi();
    ListenerManager::Add(GEventType::RefreshSecretaryUI,
                         {{this, "SecretaryWorkView::InitUi"}, [this](const EventArgs&) { InitUi(); }}, this);
}

void SecretaryWorkView::OnDisable() {
    ListenerManager::Remove(GEventType::RefreshSecretaryUI, this);
}

void SecretaryWorkView::OnDestroy() {
    // The listener captures this, so the removal is repeated here to make sure it does not outlive
    // the row.
    OnDisable();
}

SecretaryWorkView* SecretaryWorkView::Build(engine::Node* parent, SecretaryType t, float y) {
    using UILayout::Label;
    engine::Node* row = UILayout::Panel("SecretaryWork" + std::to_string(static_cast<int>(t)), parent, {0, y},
                                        {560, 130}, {0.95f, 0.9f, 0.82f, 1})->node();
    // The row stays inactive while it is put together, because OnEnable runs InitUi, which needs
    // the type and the widgets. Activating it at the end makes the first draw; without this the
    // row would be drawn with its default type and null widgets.
    row->SetActive(false);
    auto* v = row->AddComponent<SecretaryWorkView>();
    v->type = t;
    v->titleText = Label("titleText", row, {-120, 40}, {300, 40}, "", 26, engine::TextAnchor::MiddleLeft);
    v->info = Label("info", row, {-20, -5}, {500, 40}, "", 20, engine::TextAnchor::MiddleLeft);
    v->UnlockInfo = Label("UnlockInfo", row, {-20, -40}, {500, 40}, "", 20, engine::TextAnchor::MiddleLeft);
    engine::Node* bar = UILayout::Rect("Slider", row, {170, 40}, {140, 20});
    engine::Node* track = UILayout::Panel("Track", bar, {0, 0}, {140, 20}, {0.3f, 0.25f, 0.25f, 1})->node();
    engine::Node* fill = UILayout::Panel("Fill", track, {0, 0}, {140, 20}, UILayout::kConfirm)->node();
    v->slider = bar->AddComponent<engine::Slider>();
    v->slider->SetFillRect(fill->rectTransform());
    v->targetText = Label("targetText", bar, {0, 0}, {140, 24}, "", 20);
    v->unlockIMG = Label("unlockIMG", row, {240, -20}, {60, 40}, "已解锁", 18)->node();
    v->lockIMG = Label("lockIMG", row, {240, -20}, {60, 40}, "未解锁", 18)->node();
    row->SetActive(true);
    return v;
}
