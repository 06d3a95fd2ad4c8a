/*
 * Runs a rating dialog as four pages on one background, with a single page active at a time. The
 * layout builds all the pages and their buttons by name, and the binding step finds them again by
 * path and attaches the handlers. Enabling the window returns it to the star page; from there each
 * handler either switches the page or closes the window.
 */
#include "ui/common/AppCommentView.h"

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

// These names follow the order of the id table, so reordering the table would swap texts between
// pages and buttons.
constexpr auto& kT = AppCommentView::kTextIds;
constexpr int kAsk = kT[0], kQuestion = kT[1], kSuggest = kT[2], kThanks = kT[3];
constexpr int kYes = kT[4], kNotNow = kT[5], kSend = kT[6], kCancel = kT[7], kOkay = kT[8];

void OnClick(engine::Button* b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
}

engine::Node* Page(const std::string& name, engine::Node* bg, int textId) {
    engine::Node* page = UILayout::Stretch(name, bg);
    // The text is looked up while the layout is built, so a page keeps the language that was set
    // at that moment.
    UILayout::Label("Text", page, {0, 90}, {520, 120}, CfgManager::GetLanguage(textId), 32);
    return page;
}

engine::Button* PageButton(const std::string& name, engine::Node* page, float x, int textId,
                           engine::Color color) {
    return UILayout::MakeButton(name, page, {x, -130}, {200, 80}, color, CfgManager::GetLanguage(textId));
}

}  // namespace

// The paths must match the node names given in BuildLayout; a button that isn't found is skipped
// by OnClick and simply gets no handler.
void AppCommentView::Bind() {
    tipsNode = BindNode("Bg/tipsNode");
    askNode = BindNode("Bg/askNode");
    suggestNode = BindNode("Bg/suggestNode");
    thankNode = BindNode("Bg/thankNode");
    for (int i = 1; i <= kTopStar; ++i) {
        OnClick(BindComponent<engine::Button>("Bg/tipsNode/Stars/Star" + std::to_string(i)),
                [this, i] { OnStartClick(i); });
    }
    OnClick(BindComponent<engine::Button>("Bg/btnClose"), [this] { CloseView(); });
    OnClick(BindComponent<engine::Button>("Bg/askNode/btnYes"), [this] { OnBtnYesClick(); });
    OnClick(BindComponent<engine::Button>("Bg/askNode/btnNotNow"), [this] { OnBtnNotNowClick(); });
    OnClick(BindComponent<engine::Button>("Bg/suggestNode/btnSend"), [this] { OnBtnSendClick(); });
    OnClick(BindComponent<engine::Button>("Bg/suggestNode/btnCancel"), [this] { OnBtnCancelClick(); });
    OnClick(BindComponent<engine::Button>("Bg/thankNode/btnOkay"), [this] { OnBtnOkayClick(); });
}

void AppCommentView::OnEnable() {
    ShowPage(tipsNode);
}

void AppCommentView::ShowPage(engine::Node* page) {
    // Passing one of the four pages switches the other three off, so callers needn't know which
    // page was up.
    for (engine::Node* n : {tipsNode, askNode, suggestNode, thankNode}) {
        if (n) n->SetActive(n == page);
    }
}

void AppCommentView::OnStartClick(int starIndex) {
    engine::Log::Debug("AppCommentView: star " + std::to_string(starIndex));
    // Set and saved before the branch, so a one-star press counts as much as a five-star one.
    PlayerPrefsManager::userData.isAppComment = true;
    PlayerPrefsManager::Save();
    if (starIndex > 4) {
        // After the close only the static hook is used, so nothing here depends on the view still
        // being there.
        Close(true);
        if (goComment) {
            goComment();
        } else {
            engine::Log::Info("AppCommentView: no app store review page on this platform");
        }
        return;
    }
    ShowPage(askNode);
}

void AppCommentView::OnBtnYesClick() {
    ShowPage(suggestNode);
}

void AppCommentView::OnBtnSendClick() {
    ShowPage(thankNode);  // the suggestion text goes nowhere
}

void AppCommentView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<AppCommentView>();
    engine::Vec2 size{600, 480};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, false);
    view->IsWindowOpenAni = false;

    engine::Node* tips = Page("tipsNode", bg, kAsk);
    engine::Node* stars = UILayout::Rect("Stars", tips, {0, -60}, {520, 90});
    for (int i = 1; i <= kTopStar; ++i) {
        // Centres the row on star 3: star 1 lands at x -200 and star 5 at 200. At 84 wide and 100
        // apart, the stars have gaps of 16.
        UILayout::MakeButton("Star" + std::to_string(i), stars, {(i - 3) * 100.0f, 0}, {84, 84},
                             {1, 0.8f, 0.25f, 1}, "★");
    }
    engine::Node* ask = Page("askNode", bg, kQuestion);
    PageButton("btnYes", ask, -120, kYes, UILayout::kConfirm);
    PageButton("btnNotNow", ask, 120, kNotNow, UILayout::kCancel);
    engine::Node* suggest = Page("suggestNode", bg, kSuggest);
    // A plain picture that takes no pointer input. It spans y -60 to 60, clear of the buttons,
    // whose top edge is at -90.
    UILayout::Panel("InputBg", suggest, {0, 0}, {520, 120}, engine::Color::White())->SetRaycastTarget(false);
    PageButton("btnSend", suggest, -120, kSend, UILayout::kConfirm);
    PageButton("btnCancel", suggest, 120, kCancel, UILayout::kCancel);
    engine::Node* thank = Page("thankNode", bg, kThanks);
    PageButton("btnOkay", thank, 0, kOkay, UILayout::kConfirm);
    PopupLayout::CloseButton(bg, size);
}
