#include "progress/ComicCaption.h"

#include <algorithm>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"

const std::vector<std::string>& ComicCaption::Lines() {
    static const std::vector<std::string> lines{
        "搬家的日子到了，小货车停在了新家门口。",
        "一箱又一箱，行李被搬进了屋里。",
        "新室友们陆续到来，大家互相打招呼。",
        "一起动手，把空荡荡的房子布置起来。",
        "从今天起，这里就是我们的家！",
    };
    return lines;
}

void ComicCaption::Update() {
    int now = 0;
    engine::AnimationState* state = comic ? comic->animationState() : nullptr;
    engine::TrackEntryPtr e = state ? state->GetCurrent(0) : nullptr;
    const engine::ClipAnimation* anim = e ? e->animation() : nullptr;
    if (anim && anim->name == clip && anim->frames > 0) {
        float p = anim->duration > 0 ? std::clamp(e->AnimationTime() / anim->duration, 0.0f, 1.0f) : 1;
        now = std::min(anim->frames, 1 + static_cast<int>(p * static_cast<float>(anim->frames)));
    }
    if (now == _panel) return;
    _panel = now;
    const auto& lines = Lines();
    bool shown = now >= 1 && now <= static_cast<int>(lines.size());
    node()->SetActive(true);
    if (text) text->SetText(shown ? lines[static_cast<size_t>(now - 1)] : "");
    for (engine::Node* c : node()->children()) c->SetActive(shown);
}
