#pragma once
// The UI toolkit as a whole: one reset for all of its static state (canvases, event system, fonts,
// text caches, outline shapes, the text sprite resolver), for tests and restarts.

namespace engine {

class Ui {
public:
    static void Reset();
};

}  // namespace engine
