#pragma once
// The root of a replay game's window: stretched over the screen on a plain stage colour (which also
// takes the game's touches), on the window layer, without the open animation or the dim mask; an
// opaque stage covers the screen (the house under it rests).

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/frame/BaseView.h"

class MiniGameFrame;

struct GameWindowRoot {
    template <class View>
    static View* Add(engine::Node& root, engine::Color stage) {
        root.AddComponent<engine::RectTransform>()->StretchToParent();
        root.AddComponent<engine::Image>()->SetColor(stage);
        auto* v = root.AddComponent<View>();
        v->viewLayer = ViewLayer::Window;
        v->IsWindowOpenAni = false;
        v->isMask = false;
        v->coversScreen = stage.a >= 1;
        return v;
    }
    // The frame of a game with a teaching: its pause button "btnPause" at `pausePos` under `root`,
    // the first and the short teaching texts, and the first-play mask, over everything built so far.
    static MiniGameFrame* AddFrame(engine::Node& root, int gameId, ViewType window,
                                   engine::Vec2 pausePos = {310, 480});
};
