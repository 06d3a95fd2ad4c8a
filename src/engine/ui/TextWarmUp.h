#pragma once
// Texts rendered before a window shows. A held subtree (a window on its first opening) is active
// and updated as usual but neither drawn nor hit; once a frame, after the layouts, the texts under
// it that would draw are rendered into the text cache, a few milliseconds' worth a frame, and the
// subtree shows on the frame its last text is in. So opening a window with a hundred texts spreads
// their rendering over the frames before it shows instead of stalling its first frame. A headless
// run (where loads are waited for) renders them all on the frame the hold starts, so the window
// shows on the same frame as without it. A hold ends after kMaxFrames whatever is left.

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;

class TextWarmUp {
public:
    static constexpr double kBudgetMs = 4;  // text rendering a frame while a window is held
    static constexpr int kMaxFrames = 60;

    static void Hold(Node* root);
    // `n` is a held subtree's root (the canvas walk skips it).
    static bool Holds(const Node* n) { return !held_.empty() && IsHeld(n); }
    static size_t HeldCount() { return held_.size(); }
    static void Reset();

private:
    struct Held {
        Handle<Node> root;
        int frames = 0;
    };
    static bool IsHeld(const Node* n);
    static void Run();  // the frame hook

    static inline std::vector<Held> held_;
    static inline int hook_ = 0;
};

}  // namespace engine
