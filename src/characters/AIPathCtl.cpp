/*
 * Moves a node along a planned path. Update plans when the setter's version differs from the last
 * planned one, then lets the follower step by the frame time and writes the result back. Planning
 * uses x and y only; the node keeps its z.
 */
#include "characters/AIPathCtl.h"

#include "characters/AIDSetter.h"
#include "engine/core/Transform.h"
#include "engine/path/GridGraph.h"
#include "engine/time/Time.h"

namespace {
engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.y}; }
}  // namespace

std::vector<engine::Vec2> AIPathCtl::FindPath(engine::Vec2 from, engine::Vec2 to) {
    // A navigator's path is returned as it is, without the end spot being appended.
    if (navigator) return navigator(from, to);
    std::vector<engine::Vec2> path = engine::GridGraph::Main().FindPath(from, to);
    // The grid ends on the centre of the node nearest the spot; the walk ends on the spot itself.
    if (!path.empty() && !(path.back() == to)) path.push_back(to);
    return path;
}

engine::Vec2 AIPathCtl::desiredVelocity() const {
    return enabled() && _follower.hasPath() ? _follower.desiredVelocity() : engine::Vec2{};
}

bool AIPathCtl::reachedEndOfPath() const {
    return _follower.hasPath() && _follower.reachedEndOfPath();
}

void AIPathCtl::Plan(engine::Vec2 from) {
    _sincePlan = 0;
    engine::Transform* t = setter ? setter->target() : nullptr;
    if (!t) {
        _follower.ClearPath();
        return;
    }
    // The target's position is read once per plan; while a path exists, only a new version makes
    // the walker look at it again.
    _follower.SetPath(FindPath(from, Flat(t->position())));
}

void AIPathCtl::Update() {
    engine::Vec2 pos = Flat(transform()->position());
    float dt = engine::Time::deltaTime();
    unsigned v = setter ? setter->version() : 0;
    _sincePlan += dt;
    // With no path and frames of 0.25 s, the second frame reaches 0.5 and plans again; Plan resets
    // the count even when it fails.
    if (v != _planned || (!_follower.hasPath() && _sincePlan >= kReplanSeconds && setter && setter->target())) {
        _planned = v;
        Plan(pos);
    }
    if (!_follower.hasPath()) return;
    _follower.speed = speed;
    engine::Vec2 next = _follower.Step(pos, dt);
    engine::Vec3 p = transform()->position();
    transform()->SetPosition({next.x, next.y, p.z});
}

void AIPathCtl::OnDisable() {
    _follower.ClearPath();
    _planned = ~0u;  // plan again when switched back on
}
