/*
 * Runs a pause as one choice: opening the popup pauses the game through GameStatusManager, and the
 * first of continue, quit or a plain disable settles what follows. The three paths share chosen_,
 * which each tests and sets, so whichever comes first shuts out the others. BuildLayout makes the
 * view and points its two buttons at OnContinue and OnQuit.
 */
#include "minigames/MiniGamePauseView.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "minigames/GameStatusManager.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

void MiniGamePauseView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    chosen_ = false;
    Zelvo::GameStatusManager::SetPause();
    quitCallback = ViewActionArg(data, 0);
}

void MiniGamePauseView::OnContinue() {
    if (chosen_) return;
    // Set before Close, so the OnDisable that closing brings finds the choice made and does not
    // resume a second time.
    chosen_ = true;
    Zelvo::GameStatusManager::SetGameing();
    Close(true);
}

void MiniGamePauseView::OnQuit() {
    if (chosen_) return;
    chosen_ = true;
    // The action is moved out and the member cleared before the call, so the popup keeps nothing
    // the action captured.
    ViewAction quit = std::move(quitCallback);
    quitCallback = nullptr;
    if (quit) quit();
    Close(true);
}

void MiniGamePauseView::OnDisable() {
    BaseView::OnDisable();
    if (chosen_) return;
    chosen_ = true;
    Zelvo::GameStatusManager::SetGameing();
}

void MiniGamePauseView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<MiniGamePauseView>();
    constexpr engine::Vec2 kSize{520, 460};
    engine::Node* bg = PopupLayout::Frame(root, *v, kSize, false);
    UILayout::Label("Title", bg, {0, 160}, {400, 60}, "游戏暂停", 40);
    engine::Button* cont = UILayout::MakeButton("btnContinue", bg, {0, 20}, {280, 90}, UILayout::kConfirm, "继续游戏");
    cont->onClick.AddListener([v] { v->OnContinue(); });
    engine::Button* quit = UILayout::MakeButton("btnQuit", bg, {0, -120}, {280, 90}, UILayout::kCancel, "退出游戏");
    quit->onClick.AddListener([v] { v->OnQuit(); });
}
