/*
 * Moves a position along waypoints by a distance budget per step, and plans new paths on a grid.
 * PathAgent::Update replaces the follower's path first when a plan is due and then steps it, so a
 * new path is used in the same update.
 */
#include "engine/path/PathFollower.h"

#include "engine/path/GridGraph.h"

namespace engine {

void PathFollower::SetPath(std::vector<Vec2> waypoints) {
    path_ = std::move(waypoints);
    // The first waypoint of a planned path is the position itself, so walking starts at the
    // second; a lone waypoint is still walked to.
    next_ = path_.size() > 1 ? 1 : 0;
    reachedEnd_ = false;
}

void PathFollower::ClearPath() {
    path_.clear();
    next_ = 0;
    reachedEnd_ = false;
    desired_ = {};
}

void PathFollower::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) desired_ = {};
}

Vec2 PathFollower::Step(Vec2 position, float dt) {
    desired_ = {};
    if (path_.empty()) return position;
    reachedEnd_ = Vec2::Distance(position, path_.back()) <= endReachedDistance;
    if (!enabled_) return position;
    float budget = speed * (dt > 0 ? dt : 0);
    // One step can pass several waypoints. At speed 3 and dt 0.5 the budget is 1.5, so a waypoint
    // 1 away is reached and 0.5 remains for the next stretch.
    while (next_ < path_.size()) {
        Vec2 to = path_[next_] - position;
        float distance = to.Length();
        if (distance > 1e-5f) desired_ = to * (speed / distance);
        if (distance > budget) {
            if (distance > 1e-5f) position = position + to * (budget / distance);
            break;
        }
        position = path_[next_];
        budget -= distance;
        // The index stays on the last waypoint, so later steps still head for it.
        if (next_ + 1 == path_.size()) break;
        ++next_;
    }
    reachedEnd_ = Vec2::Distance(position, path_.back()) <= endReachedDistance;
    if (reachedEnd_) desired_ = {};
    return position;
}

void PathAgent::SetDestination(Vec2 target) {
    // Setting the same target every frame does not force a new plan each time.
    if (!hasDestination_ || !(target == destination_)) dirty_ = true;
    destination_ = target;
    hasDestination_ = true;
}

void PathAgent::ClearDestination() {
    hasDestination_ = false;
    follower_.ClearPath();
}

Vec2 PathAgent::Update(Vec2 position, float dt) {
    sincePlan_ += dt;
    if (hasDestination_ && graph_ && (dirty_ || sincePlan_ >= repathInterval)) {
        // If no way exists the path is empty, and Step leaves the position unchanged.
        follower_.SetPath(graph_->FindPath(position, destination_));
        dirty_ = false;
        sincePlan_ = 0;
    }
    return follower_.Step(position, dt);
}

}  // namespace engine
