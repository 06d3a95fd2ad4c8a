/*
 * Builds both reported names from engine objects, with an empty string for a missing one.
 */
#include "core/skeleton/SpineNames.h"

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"

namespace SpineNames {

std::string SkeletonName(const engine::Component* skeleton) {
    if (!skeleton) return "";
    std::string name = skeleton->node()->name();
    const std::string clone = "(Clone)";
    // The search restarts at the front after each erase, so "Door(Clone)(Clone)" ends as "Door".
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone))
        name.erase(at, clone.size());
    return name;
}

std::string StateName(const engine::SkeletonPlayer* skeleton) {
    if (!skeleton || !skeleton->animationState()) return "";
    return skeleton->animationState()->ToString();
}

}  // namespace SpineNames
