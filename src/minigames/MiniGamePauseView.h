#pragma once
// The pause popup of the replay games (payload [ViewAction quit], optional). Opening it pauses the
// open game through the pause hub; continue resumes it, quit runs the game's quit action (which
// releases the freeze itself). It animates on unscaled time (the window manager sees to it), so it
// works while the game stands still. A popup closed any other way (not by its two buttons) resumes
// the game, so the game is never left frozen without a popup to resume it. Each button acts once.

#include "ui/frame/BaseView.h"

class MiniGamePauseView : public BaseView {
public:
    ViewAction quitCallback;

    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnContinue();
    void OnQuit();

protected:
    void OnDisable() override;

private:
    bool chosen_ = true;  // no open pause under way
};
