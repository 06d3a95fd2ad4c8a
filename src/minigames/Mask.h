#pragma once
// The first-play overlay of a replay game: while the first teaching shows it counts three seconds
// down (scaled time: it stands still while the game is paused) and then offers the begin button.
// Under `mask`, a child "t" holds the begin button "Bt" and the countdown "TimeMask", whose first
// child is the countdown text.

#include "engine/core/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class Mask : public engine::Component {
public:
    static constexpr float kWaitSeconds = 3;
    static constexpr float kStep = 0.1f;
    static constexpr int kMaxRuns = 1000;

    engine::Node* mask = nullptr;
    engine::Node* beginBt = nullptr;
    engine::Node* timeBt = nullptr;
    engine::Text* timeText = nullptr;
    int scheID = -1;  // the countdown timer, -1 when none runs
    float waitTime = kWaitSeconds;

    // Builds the overlay (placeholder looks) as child "Mask" of `parent`, full size; returns it.
    static Mask* Build(engine::Node* parent);

    // The countdown: begin hidden, count shown; every 0.1 s the text shows the whole seconds left
    // (2, 1, 0); at 0 the count hides, the begin button shows and the timer ends.
    void FirstOpen();
    // What waking does, again for a later play of a reused window: the overlay shown, the count
    // hidden, three seconds to wait, no timer.
    void Prepare();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tick();
};
