/*
 * Gives a character its drawn body in the house and a flat picture of it for windows, both named
 * by outfit through SkeletonName. Attach makes the body once; Play finds it again through BodyOf
 * and does nothing if there is none. Skeleton data grows as clips are asked for, and a change of
 * outfit starts it afresh.
 */
#include "characters/NpcFigure.h"

#include <memory>

#include "engine/anim/ClipFigure.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

namespace {

// Pixels of the body's box at the figure's unit scale: 0.78 by 1.25 house units under the
// figure's scale of 0.5 by 0.9.
constexpr engine::Vec2 kBodySize{156, 139};

}  // namespace

engine::SkeletonAnimation* NpcFigure::Attach(engine::Node* figure) {
    if (auto* had = BodyOf(figure)) return had;
    engine::Node* body = engine::Node::Create("Body", figure);
    body->transform()->SetLocalPosition({0, -0.5f, 0});
    auto* anim = body->AddComponent<engine::SkeletonAnimation>();
    anim->sortingOrder = 1000;
    return anim;
}

engine::Node* NpcFigure::Picture(const std::string& name, engine::Node* parent, engine::Vec2 size, int outfit) {
    auto* img = UILayout::Rect(name, parent, {0, 0}, size)->AddComponent<engine::Image>();
    img->SetColor({1, 1, 1, 0});
    img->SetRaycastTarget(false);
    // The picture may finish loading after its window has closed; the handle then gives null and
    // the callback does nothing.
    engine::Handle<engine::Image> handle(img);
    UIHelper::SetImage(img, std::string(engine::ClipFigure::kFolder) + SkeletonName(outfit), false, [handle] {
        if (engine::Image* i = handle.get()) i->SetColor({1, 1, 1, 1});
    });
    return img->node();
}

engine::SkeletonAnimation* NpcFigure::BodyOf(engine::Node* figure) {
    engine::Node* body = figure ? figure->FindChild("Body") : nullptr;
    return body ? body->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

void NpcFigure::Play(engine::Node* figure, int outfit, const std::string& clip, bool loop) {
    engine::SkeletonAnimation* anim = BodyOf(figure);
    if (!anim || clip.empty()) return;
    const engine::SkeletonDataPtr& had = anim->skeletonData();
    const std::string name = SkeletonName(outfit);
    // New data is needed for a first play, another outfit or an unknown clip. With the same outfit
    // the old clips are copied: after "A", playing "B" gives data holding both. With another
    // outfit the list starts with just the clip asked for.
    if (!had || had->name != name || !had->FindAnimation(clip)) {
        auto data = std::make_shared<engine::SkeletonData>();
        if (had && had->name == name) *data = *had;
        data->name = name;
        data->size = kBodySize;
        data->shadow = true;
        if (!data->FindAnimation(clip)) data->animations.push_back({clip, 1.0f, true, {}});
        anim->startingAnimation = clip;  // played at once when the body is awake, else when it wakes
        anim->startingLoop = loop;
        anim->SetSkeletonData(std::move(data));
    }
    if (engine::AnimationState* state = anim->animationState()) {
        engine::TrackEntryPtr now = state->GetCurrent(0);
        // Asking again for the clip already playing leaves it running, so repeated calls do not
        // throw it back to its first frame.
        if (!now || now->animationName() != clip) state->SetAnimation(0, clip, loop);
    }
}
