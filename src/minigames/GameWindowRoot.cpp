/*
 * Adds the pause button, teaching texts and mask to a game's window and hands them to a new
 * MiniGameFrame, which the caller gets back to set up further.
 */
#include "minigames/GameWindowRoot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/Mask.h"
#include "minigames/MiniGameFrame.h"
#include "ui/frame/UILayout.h"

MiniGameFrame* GameWindowRoot::AddFrame(engine::Node& root, int gameId, ViewType window, engine::Vec2 pausePos) {
    engine::Button* pause = UILayout::MakeButton("btnPause", &root, pausePos, {80, 80}, UILayout::kCancel, "||");
    auto* frame = root.AddComponent<MiniGameFrame>();
    pause->onClick.AddListener([frame] { frame->OnPause(); });
    frame->gameId = gameId;
    frame->firstPlayId = gameId;
    frame->window = window;
    frame->firstTeaching = UILayout::Label("firstTeaching", &root, {0, 120}, {600, 200}, "", 30)->node();
    frame->passTeaching = UILayout::Label("passTeaching", &root, {0, 120}, {600, 120}, "", 34)->node();
    frame->mask = Mask::Build(&root);
    // The mask was made after the texts and would cover them, so both are moved to the front,
    // passTeaching topmost.
    frame->firstTeaching->SetAsLastSibling();
    frame->passTeaching->SetAsLastSibling();
    return frame;
}
