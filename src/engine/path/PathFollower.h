#pragma once
// Follows a list of waypoints at a speed. Each Step moves a position along the path and reports the
// desired velocity (towards the next waypoint at full speed, zero at the end or while disabled) and
// whether the end of the path is reached (within endReachedDistance of the last waypoint).

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class PathFollower {
public:
    float speed = 3;
    float endReachedDistance = 0.2f;

    void SetPath(std::vector<Vec2> waypoints);
    void ClearPath();
    bool hasPath() const { return !path_.empty(); }
    const std::vector<Vec2>& path() const { return path_; }

    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }

    // Returns the new position after `dt` seconds from `position`.
    Vec2 Step(Vec2 position, float dt);
    Vec2 desiredVelocity() const { return desired_; }
    bool reachedEndOfPath() const { return reachedEnd_; }

private:
    std::vector<Vec2> path_;
    size_t next_ = 0;
    bool enabled_ = true;
    bool reachedEnd_ = false;
    Vec2 desired_;
};

// A destination for a follower on a grid: plans a path when the destination changes or every
// repathInterval seconds (the grid may have been rescanned), then follows it. No destination stops.
class PathAgent {
public:
    explicit PathAgent(const class GridGraph* graph = nullptr) : graph_(graph) {}
    float repathInterval = 0.5f;

    void SetGraph(const GridGraph* graph) { graph_ = graph; }
    void SetDestination(Vec2 target);
    void ClearDestination();
    bool hasDestination() const { return hasDestination_; }
    Vec2 destination() const { return destination_; }

    Vec2 Update(Vec2 position, float dt);
    PathFollower& follower() { return follower_; }
    const PathFollower& follower() const { return follower_; }

private:
    const GridGraph* graph_;
    PathFollower follower_;
    Vec2 destination_;
    bool hasDestination_ = false;
    bool dirty_ = false;
    float sincePlan_ = 0;
};

}  // namespace engine
