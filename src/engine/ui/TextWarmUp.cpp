#include "engine/ui/TextWarmUp.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/loop/FrameHooks.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The time left for rendering this frame; the first text of a frame is rendered whatever it costs.
struct Budget {
    bool unlimited;
    double deadline;
    int rendered = 0;
    bool Allows() const { return unlimited || rendered == 0 || NowMs() < deadline; }
};

// Renders the missing blocks of the active texts under `n` while the budget allows: true when none
// is missing any more.
bool WarmTree(Node* n, Budget& budget) {
    if (!n->activeInHierarchy()) return true;
    bool ready = true;
    for (Text* t : n->GetComponents<Text>()) {
        if (!t->enabled() || t->Warm(false)) continue;
        if (!budget.Allows()) return false;
        t->Warm(true);
        ++budget.rendered;
    }
    for (int i = 0; i < n->childCount(); ++i) ready = WarmTree(n->GetChild(i), budget) && ready;
    return ready;
}

}  // namespace

void TextWarmUp::Hold(Node* root) {
    if (!root || IsHeld(root)) return;
    held_.push_back({Handle<Node>(root), 0});
    if (hook_ == 0 || !FrameHooks::Has(hook_)) hook_ = FrameHooks::Add(FramePhase::AfterUpdate, Run, 1100);  // after the layouts
}

bool TextWarmUp::IsHeld(const Node* n) {
    return std::any_of(held_.begin(), held_.end(), [n](const Held& h) { return h.root.get() == n; });
}

void TextWarmUp::Run() {
    Budget budget{Assets::WaitsForLoads(), NowMs() + kBudgetMs};
    std::erase_if(held_, [&](Held& h) {
        if (!h.root || !h.root->activeInHierarchy()) return true;
        return WarmTree(h.root.get(), budget) || ++h.frames >= kMaxFrames;
    });
}

void TextWarmUp::Reset() {
    held_.clear();
    if (hook_ != 0) FrameHooks::Remove(hook_);
    hook_ = 0;
}

}  // namespace engine
