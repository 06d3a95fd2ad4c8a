#pragma once
// The figure of a character walking the house: a world skeleton "Body" under the character's
// "Figure" node (which carries the facing scale and the tap target), drawn by the clip player as
// the character in its worn outfit ("Figures/role_<outfit>" in the art map), moving by the clip it
// plays. The clip data is made here: every clip the character plays is added the first time it
// plays (one second, looping; nothing of the character's behaviour waits on these clips).

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

class NpcFigure {
public:
    // The body under `figure` (the figure's unit box, standing on its bottom edge).
    static engine::SkeletonAnimation* Attach(engine::Node* figure);
    // Plays `clip` on the body of `figure` dressed in `outfit` (an outfit id; 0 for the role's own).
    static void Play(engine::Node* figure, int outfit, const std::string& clip, bool loop);
    static engine::SkeletonAnimation* BodyOf(engine::Node* figure);
    static std::string SkeletonName(int outfit) { return "role_" + std::to_string(outfit); }
    // A UI picture of the character in `outfit` under `parent` (the windows' stand-in for its
    // model), named `name`; it shows once painted.
    static engine::Node* Picture(const std::string& name, engine::Node* parent, engine::Vec2 size, int outfit);
};
