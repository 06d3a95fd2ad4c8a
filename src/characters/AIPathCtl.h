#pragma once
// A character's path follower: plans a path to its destination setter's target whenever the
// target changes (and again every kReplanSeconds while no path was found), walks the node along it
// at `speed`, and reports the desired velocity and whether the end of the path is reached. The
// planner is the walk grid's A* (engine::GridGraph::Main()); tests put a navigator of their own.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/path/PathFollower.h"

class AIDSetter;

class AIPathCtl : public engine::Component {
public:
    using Navigator = std::function<std::vector<engine::Vec2>(engine::Vec2 from, engine::Vec2 to)>;
    static inline Navigator navigator;  // empty: the walk grid's A*
    static constexpr float kReplanSeconds = 0.5f;

    AIDSetter* setter = nullptr;
    float speed = 1.5f;

    engine::Vec2 desiredVelocity() const;
    bool reachedEndOfPath() const;
    const std::vector<engine::Vec2>& path() const { return _follower.path(); }
    static std::vector<engine::Vec2> FindPath(engine::Vec2 from, engine::Vec2 to);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Plan(engine::Vec2 from);

    engine::PathFollower _follower;
    unsigned _planned = ~0u;
    float _sincePlan = 0;
};
