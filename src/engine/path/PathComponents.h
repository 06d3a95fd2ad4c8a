#pragma once
// Path-finding components on the scene's walk grid (GridGraph::Main()).
//   PathGrid            the grid's owner: places it and scans it, with the box colliders of the
//                       obstacle layers (and any extra boxes) as obstacles.
//   GridPathFollower    walks its node along paths on the grid: speed, desired velocity, a
//                       reached-end flag; switching the component off stops it.
//   GridPathDestination the transform a follower on the same node walks to; no target stops it.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/path/GridGraph.h"
#include "engine/path/PathFollower.h"

namespace engine {

class Transform;

class PathGrid : public Component {
public:
    GridGraph& graph() const { return GridGraph::Main(); }
    uint32_t obstacleLayers = 0;  // box colliders on these layers block the nodes they cover
    std::vector<GridBox> extraObstacles;
    void Scan();  // rescans the whole grid
    HM_CLONEABLE(PathGrid)
};

class GridPathDestination : public Component {
public:
    Transform* target() const { return target_.get(); }
    void SetTarget(Transform* t) { target_ = t; }
    HM_CLONEABLE(GridPathDestination)

private:
    Handle<Transform> target_;
};

class GridPathFollower : public Component {
public:
    GridPathFollower() { agent_.SetGraph(&GridGraph::Main()); }
    GridPathFollower(const GridPathFollower& o) : Component(o), agent_(&GridGraph::Main()) {
        SetSpeed(o.speed());
        agent_.follower().endReachedDistance = o.agent_.follower().endReachedDistance;
    }

    float speed() const { return agent_.follower().speed; }
    void SetSpeed(float s) { agent_.follower().speed = s; }
    void SetEndReachedDistance(float d) { agent_.follower().endReachedDistance = d; }
    void SetRepathInterval(float s) { agent_.repathInterval = s; }
    // Without a destination component on the node, code sets the destination here.
    void SetDestination(Vec2 p) { agent_.SetDestination(p); }
    void ClearDestination() { agent_.ClearDestination(); }

    Vec2 desiredVelocity() const { return enabled() ? agent_.follower().desiredVelocity() : Vec2{}; }
    bool reachedEndOfPath() const { return agent_.follower().reachedEndOfPath(); }
    const std::vector<Vec2>& path() const { return agent_.follower().path(); }
    HM_CLONEABLE(GridPathFollower)

protected:
    void Update() override;

private:
    PathAgent agent_;
};

}  // namespace engine
