/*
 * Keeps the list of live physics components and runs the fixed step that couples their transforms
 * to the main world. In a step, nodes moved by code push their bodies, colliders refresh their
 * placement, the world advances, and the results go back to the transforms. The queries run on the
 * world and translate its shapes into components, dropping shapes that have none. One shared
 * SceneState holds the lists and the frame hook's id, where 0 means no hook.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/loop/FrameHooks.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct SceneState {
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    int hookId = 0;
};

SceneState& State() {
    static SceneState s;
    return s;
}

// One axis or the angle differing by more than 0.001 is enough; smaller differences count as
// rounding.
bool Moved(Vec2 a, Vec2 b, float ra, float rb) {
    return std::abs(a.x - b.x) > 1e-3f || std::abs(a.y - b.y) > 1e-3f || std::abs(ra - rb) > 1e-3f;
}

Collider2D* ComponentOf(PhysicsCollider* c) {
    return c ? static_cast<Collider2D*>(c->userData) : nullptr;
}

}  // namespace

Node* Collision2D::node() const {
    return collider ? collider->node() : nullptr;
}

uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = Layers::NameToLayer(name);
        // Layers 0 and 3 give 1 | 8 = 9. The range check keeps the shift inside the 32 bits of the
        // mask.
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    }
    return mask;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    // The world sorts overlaps by collider id, so this is the match that was created first.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    for (PhysicsCollider* c : PhysicsWorld::Main().OverlapPointAll(point, layerMask)) {
        if (Collider2D* comp = ComponentOf(c)) out.push_back(comp);
    }
    return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    for (const RaycastHit& h : PhysicsWorld::Main().RaycastAll(origin, direction, distance, layerMask)) {
        if (Collider2D* comp = ComponentOf(h.collider)) out.push_back({comp, h.point, h.normal, h.distance});
    }
    return out;
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                               uint32_t layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    if (all.empty()) return std::nullopt;
    // Hits come sorted by distance, so the front one is the nearest.
    return all.front();
}

void Physics2D::Step() {
    SceneState& s = State();
    std::vector<Rigidbody2D*> bodies = s.bodies;
    for (Rigidbody2D* rb : bodies) {  // code moved the node: the body jumps there
        Transform* t = rb->transform();
        Vec2 p = t->position().xy();
        float r = t->rotation();
        // writtenPos_ and writtenRot_ hold what was last synchronised, so a difference means that
        // something other than this step moved the node. Without the check, each step would
        // teleport the body and cancel a pending MovePosition.
        if (rb->body_ && Moved(p, rb->writtenPos_, r, rb->writtenRot_)) {
            rb->body_->SetPosition(p);
            rb->body_->SetRotation(r);
            rb->writtenPos_ = p;
            rb->writtenRot_ = r;
        }
    }
    std::vector<Collider2D*> colliders = s.colliders;
    // Must come before the world step, so that contacts are found with the current scales, offsets
    // and layers.
    for (Collider2D* c : colliders) c->SyncPlacement();

    PhysicsWorld::Main().Step(Time::fixedDeltaTime());

    // The list is read afresh, since contact callbacks in the world step can enable or disable
    // components and the copy made above may be out of date.
    for (Rigidbody2D* rb : State().bodies) {
        // A static body follows its node, so there is nothing to write back.
        if (!rb->body_ || rb->body_->type() == BodyType::Static) continue;
        Transform* t = rb->transform();
        Vec2 p = rb->body_->position();
        // The simulation is flat; the node keeps its own depth.
        t->SetPosition({p.x, p.y, t->position().z});
        t->SetRotation(rb->body_->rotation());
        // Read back from the transform and not from the body, so that rounding inside the
        // transform does not look like a move in the next step.
        rb->writtenPos_ = t->position().xy();
        rb->writtenRot_ = t->rotation();
    }
}

void Physics2D::Register(Component* c) {
    SceneState& s = State();
    // The first component to register installs the hook that drives the simulation.
    if (s.bodies.empty() && s.colliders.empty()) {
        if (s.hookId != 0) FrameHooks::Remove(s.hookId);  // gone already after a FrameHooks::Clear
        s.hookId = FrameHooks::Add(FramePhase::FixedUpdate, [] { Physics2D::Step(); });
    }
    if (auto* rb = dynamic_cast<Rigidbody2D*>(c)) {
        // Registering twice leaves a single entry, so a component is not stepped twice.
        if (std::find(s.bodies.begin(), s.bodies.end(), rb) == s.bodies.end()) s.bodies.push_back(rb);
    } else if (auto* col = dynamic_cast<Collider2D*>(c)) {
        if (std::find(s.colliders.begin(), s.colliders.end(), col) == s.colliders.end())
            s.colliders.push_back(col);
    }
}

void Physics2D::Unregister(Component* c) {
    SceneState& s = State();
    // The cast gives null for the other kind of component, and null matches no entry, so each
    // component leaves only its own list.
    std::erase(s.bodies, dynamic_cast<Rigidbody2D*>(c));
    std::erase(s.colliders, dynamic_cast<Collider2D*>(c));
    // The last component to leave takes the hook with it, and the world then stops stepping.
    if (s.bodies.empty() && s.colliders.empty() && s.hookId != 0) {
        FrameHooks::Remove(s.hookId);
        s.hookId = 0;
    }
}

void Physics2D::Reset() {
    SceneState& s = State();
    // The hook goes first because its id is lost when the state is overwritten. Components still
    // attached at this point would keep pointers into the destroyed world.
    if (s.hookId != 0) FrameHooks::Remove(s.hookId);
    s = SceneState{};
    PhysicsWorld::ResetMain();
}

}  // namespace engine
