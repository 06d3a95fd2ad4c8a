/*
 * Fills and drives the confirmation popup. BuildLayout creates the nodes, Bind finds them again by
 * path, so the names in the two must agree, and OnOpen copies the payload into labels and three
 * stored actions. A press goes through its handler to Act, which asks for the close and then runs
 * the stored action. The isClosing flag of BaseView, set by Close and cleared by the next OnOpen,
 * is what limits an open to one action.
 */
#include "ui/common/CommonTipsView.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UIHooks.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"

namespace {

// The three helpers here accept null, so a child that Bind did not find leaves its part of the
// popup without effect instead of crashing it.
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

void SetActive(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}

void OnClick(engine::Node* n, std::function<void()> fn) {
    if (auto* b = n ? n->GetComponent<engine::Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

}  // namespace

void CommonTipsView::Bind() {
    TipsText = BindComponent<engine::Text>("Bg/TipsText");
    okGo = BindNode("Bg/okGo");
    OkBtnText = BindComponent<engine::Text>("Bg/okGo/OkBtnText");
    cancelGo = BindNode("Bg/cancelGo");
    CancelBtnText = BindComponent<engine::Text>("Bg/cancelGo/CancelBtnText");
    adGo = BindNode("Bg/adGo");
    moodText = BindComponent<engine::Text>("Bg/adGo/moodText");
    timesText = BindComponent<engine::Text>("Bg/adGo/timesText");
    canClickAD = BindNode("Bg/adGo/canClickAD");
    cantClickAD = BindNode("Bg/adGo/cantClickAD");
    OnClick(okGo, [this] { OnOKBtnClick(); });
    OnClick(cancelGo, [this] { OnCancelBtnClick(); });
    OnClick(adGo, [this] { OnAdClick(); });
}

// Checks the element count and not the types: a wrong type in an action slot still opens the
// popup, and its button then just closes it.
bool CommonTipsView::AcceptOpen(const ViewData& data) {
    if (data.size() >= 3) return true;
    engine::Log::Error("CommonTipsView: the payload needs a text, a confirm and a cancel action, got " +
                       std::to_string(data.size()) + " elements");
    return false;
}

// Rewrites the actions and captions on each open, so nothing of an earlier payload stays. A
// missing caption falls back to kOk or kCancel.
void CommonTipsView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    SetText(TipsText, ViewTextArg(data, 0).value_or(""));
    _okCB = ViewActionArg(data, 1);
    _cancelCB = ViewActionArg(data, 2);
    _adCB = ViewActionArg(data, 3);
    SetText(OkBtnText, ViewTextArg(data, 5).value_or(kOk));
    SetText(CancelBtnText, ViewTextArg(data, 6).value_or(kCancel));
    // The video and cancel buttons occupy the same place, {140, -150}, so exactly one of them may
    // be active. The presence of a video action decides which.
    SetActive(adGo, static_cast<bool>(_adCB));
    SetActive(cancelGo, !_adCB);
    if (!_adCB) return;
    SetText(moodText, std::to_string(ViewIntArg(data, 4).value_or(0)));
    // The count is read once per open. With 0 left the grey icon shows, and OnAdClick reads that
    // icon's state to refuse the press.
    int left = UIHooks::MoodRefillsLeft();
    SetText(timesText, std::to_string(left) + "/" + std::to_string(UIHooks::MoodRefillsPerDay()) + "次");
    SetActive(canClickAD, left != 0);
    SetActive(cantClickAD, left == 0);
}

void CommonTipsView::OnOKBtnClick() {
    Act(_okCB);
}

void CommonTipsView::OnCancelBtnClick() {
    Act(_cancelCB);
}

void CommonTipsView::OnAdClick() {
    // adGo stays clickable with no refills left; this return keeps the popup open and leaves OK as
    // the way on.
    if (cantClickAD && cantClickAD->activeSelf()) return;
    Act(_adCB);
}

// Takes the action by value because it may open this popup again, and OnOpen would then overwrite
// the member being run.
void CommonTipsView::Act(ViewAction action) {
    if (isClosing) return;  // this open has acted already
    // Close comes first: an action that reopens the popup then cancels this close, whereas closing
    // afterwards would shut the new open. The action doesn't wait for the shrink animation.
    Close(false);
    if (action) action();
}

void CommonTipsView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<CommonTipsView>();
    engine::Vec2 size{600, 440};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, false);
    UILayout::Label("TipsText", bg, {0, 60}, {540, 240}, "", 32);
    engine::Node* ok = UILayout::MakeButton("okGo", bg, {-140, -150}, {230, 86}, UILayout::kConfirm, kOk, "OkBtnText")->node();
    GuideBtn::Attach(*ok, {kGuideConfirmStep}, true, true);  // the tutorial's dress-up mix confirm
    UILayout::MakeButton("cancelGo", bg, {140, -150}, {230, 86}, UILayout::kCancel, kCancel, "CancelBtnText");
    engine::Node* ad =
        UILayout::MakeButton("adGo", bg, {140, -150}, {230, 86}, UILayout::kVideo, "", "")->node();
    engine::Node* can = UILayout::Panel("canClickAD", ad, {-80, 0}, {48, 48}, {1, 0.85f, 0.3f, 1})->node();
    engine::Image* cant = UILayout::Panel("cantClickAD", ad, {-80, 0}, {48, 48}, {0.6f, 0.6f, 0.6f, 1});
    cant->SetGray(true);
    // The icons let presses through to the adGo button beneath them.
    can->GetComponent<engine::Image>()->SetRaycastTarget(false);
    cant->SetRaycastTarget(false);
    UILayout::Label("moodText", ad, {20, 14}, {150, 40}, "", 28, engine::TextAnchor::MiddleCenter,
                    engine::Color::White());
    UILayout::Label("timesText", ad, {20, -22}, {150, 32}, "", 22, engine::TextAnchor::MiddleCenter,
                    engine::Color::White());
    ad->SetActive(false);
}
