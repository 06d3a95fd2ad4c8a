/*
 * Owns the Box2D world, its bodies and an index of colliders by id, and turns contacts and
 * overlaps into callbacks. Step applies requested moves, advances Box2D, finds trigger overlaps
 * and then sends the queued events. Collision starts are queued by the listener and trigger
 * changes by TrackTriggers, both into pending_, which Dispatch empties. Callbacks may remove
 * colliders, so events hold ids that are looked up again with Find before each use. The queries
 * narrow Box2D's results by layer and enabled state and return them in a fixed order.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsConvert.h"

namespace engine {

using namespace physics_detail;

namespace {
int ColliderId(b2Fixture* f) {
    return static_cast<int>(f->GetUserData().pointer);
}

// Every fixture whose bounding box overlaps the queried box.
std::vector<b2Fixture*> FixturesIn(const b2World& world, const b2AABB& box) {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* x) override {
            found.push_back(x);
            return true;
        }
    } query;
    // Box2D compares slightly enlarged boxes here, so the result is a list of candidates that
    // callers must test exactly.
    world.QueryAABB(&query, box);
    // The vector is a member of query, so without the move it would be copied.
    return std::move(query.found);
}
}  // namespace

// Queues collision starts during a step; they are sent after it.
class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld* w) : world_(w) {}
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // Triggers are left to TrackTriggers, which also sees overlaps between bodies that Box2D
        // makes no contacts for.
        if (a->IsSensor() || b->IsSensor() || !contact->IsTouching()) return;
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        // The world manifold's points mean something only when the contact has some.
        Vec2 point = contact->GetManifold()->pointCount > 0 ? ToPixels(m.points[0]) : Vec2{};
        // Box2D is locked during this callback, so no body could be created or destroyed in a
        // handler called from here. By the time of dispatch a collider may be gone, hence the ids.
        world_->pending_.push_back({Event::CollisionEnter, ColliderId(a), ColliderId(b), point});
    }

private:
    PhysicsWorld* world_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), listener_(std::make_unique<Listener>(this)) {
    world_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
    world_->SetContactListener(nullptr);
    triggerPairs_.clear();  // no callbacks while the world goes
    colliders_.clear();
    // Each body destroys its Box2D body through the Box2D world, so they must go while world_
    // still exists.
    bodies_.clear();
}

void PhysicsWorld::SetGravity(Vec2 g) {
    world_->SetGravity(ToMetres(g));
}
Vec2 PhysicsWorld::gravity() const {
    return ToPixels(world_->GetGravity());
}

PhysicsBody& PhysicsWorld::CreateBody(BodyType type, Vec2 position, float rotationDegrees) {
    b2BodyDef def;
    def.type = type == BodyType::Dynamic     ? b2_dynamicBody
               : type == BodyType::Kinematic ? b2_kinematicBody
                                             : b2_staticBody;
    def.position = ToMetres(position);
    def.angle = rotationDegrees / kDegPerRad;
    int id = nextBodyId_++;
    auto body = std::unique_ptr<PhysicsBody>(new PhysicsBody(this, id, world_->CreateBody(&def)));
    PhysicsBody& ref = *body;
    bodies_[id] = std::move(body);
    // The map holds pointers, so this reference stays good while other bodies come and go, until
    // DestroyBody.
    return ref;
}

void PhysicsWorld::DestroyBody(PhysicsBody& body) {
    // Sends the trigger exits while the body and all its colliders still exist.
    for (auto& c : body.colliders_) Forget(*c);
    bodies_.erase(body.id_);  // destroys the Box2D body and its fixtures
}

// Null for an id that has left the index; event delivery and the queries rely on this to skip
// removed colliders.
PhysicsCollider* PhysicsWorld::Find(int colliderId) const {
    auto it = colliders_.find(colliderId);
    return it == colliders_.end() ? nullptr : it->second;
}

// A collider going away: its trigger partners get their exit now, while it still exists.
void PhysicsWorld::Forget(PhysicsCollider& c) {
    std::vector<int> partners;
    for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
        if (it->first == c.id_ || it->second == c.id_) {
            // For the pair (3, 7) with 7 leaving, the partner is 3. The pair is erased as well, so
            // the next TrackTriggers does not report the same exit again.
            partners.push_back(it->first == c.id_ ? it->second : it->first);
            it = triggerPairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Taken out of the index before the callbacks run: they can still read the collider through
    // the contact, but Find no longer returns it.
    colliders_.erase(c.id_);
    for (int id : partners) {
        if (PhysicsCollider* other = Find(id)) {
            // The callback is copied before the call, so a handler that replaces it or removes its
            // collider does not destroy the function while it runs.
            if (ContactCallback cb = other->callbacks.onTriggerExit) cb({other, &c, {}});
            // Looked up again because the first callback may have removed the partner. Only the
            // partner is told; the departing collider gets no exit of its own.
            if (PhysicsCollider* again = Find(id)) {
                if (ContactCallback cb = again->body_->callbacks.onTriggerExit) cb({again, &c, {}});
            }
        }
    }
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    // Moves asked for by MovePosition: the velocity that gets there in this step, then exactly there.
    struct Move {
        int body;
        b2Vec2 velocity;
        float angular;
    };
    std::vector<Move> moves;
    for (auto& [id, b] : bodies_) {
        if (!b->hasMove_ && !b->hasTurn_) continue;
        b2Body* bb = b->body_;
        // The velocities are saved before they are overwritten, so that they can be put back after
        // the step.
        moves.push_back({id, bb->GetLinearVelocity(), bb->GetAngularVelocity()});
        // Distance divided by time: a target 1 metre away with dt 0.02 needs 50 metres per second.
        if (b->hasMove_) bb->SetLinearVelocity((1 / dt) * (ToMetres(b->moveTarget_) - bb->GetPosition()));
        if (b->hasTurn_) bb->SetAngularVelocity((b->turnTarget_ / kDegPerRad - bb->GetAngle()) / dt);
    }
    // 8 velocity and 3 position iterations: more give stiffer contacts at a higher cost.
    world_->Step(dt, 8, 3);
    for (const Move& m : moves) {
        auto it = bodies_.find(m.body);
        if (it == bodies_.end()) continue;
        PhysicsBody& b = *it->second;
        b2Body* bb = b.body_;
        // A kinematic body lands exactly on its target; a dynamic one where the collisions let it.
        if (b.type() != BodyType::Dynamic) {
            bb->SetTransform(b.hasMove_ ? ToMetres(b.moveTarget_) : bb->GetPosition(),
                             b.hasTurn_ ? b.turnTarget_ / kDegPerRad : bb->GetAngle());
        }
        // The move does not keep it going: back to the velocity it had been given.
        bb->SetLinearVelocity(m.velocity);
        bb->SetAngularVelocity(m.angular);
        // A request lasts for one step, whether or not the body got there.
        b.hasMove_ = b.hasTurn_ = false;
    }
    // Runs after the bodies have landed, so overlaps are judged at their final places. Collision
    // starts are already in the queue and so are sent ahead of the trigger events.
    TrackTriggers();
    Dispatch();
}

int PhysicsWorld::Simulate(float deltaTime) {
    // Time that does not fill a step is kept for the next call. With fixedDeltaTime 0.02, a call
    // with 0.05 runs two steps and carries 0.01 over. Negative time counts as 0.
    accumulator_ += std::max(0.0f, deltaTime);
    int steps = 0;
    // The second condition stops a zero step length from looping forever.
    while (accumulator_ >= fixedDeltaTime && fixedDeltaTime > 0) {
        accumulator_ -= fixedDeltaTime;
        Step(fixedDeltaTime);
        ++steps;
    }
    return steps;
}

// Overlaps of every enabled trigger with colliders of other bodies, compared with the last step.
void PhysicsWorld::TrackTriggers() {
    std::set<std::pair<int, int>> now;
    for (auto& [id, c] : colliders_) {
        // The simulated check must precede GetAABB below, because a fixture on a disabled Box2D
        // body has no box to return.
        if (!c->trigger_ || !c->enabled_ || !c->body_->simulated()) continue;
        b2Fixture* f = c->fixture_;
        for (b2Fixture* g : FixturesIn(*world_, f->GetAABB(0))) {
            PhysicsCollider* o = Find(ColliderId(g));
            if (!o || o == c || o->body_ == c->body_ || !o->enabled_ || !o->body_->simulated()) continue;
            // Two static bodies make no trigger events, even when they overlap.
            if (c->body_->type() == BodyType::Static && o->body_->type() == BodyType::Static) continue;
            // The boxes can overlap where the shapes do not, as at the corner of a circle, so the
            // shapes themselves are tested.
            if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                               g->GetBody()->GetTransform())) {
                continue;
            }
            // The smaller id goes first, so two triggers that find each other make one pair: 7
            // meeting 3 and 3 meeting 7 are both (3, 7).
            now.insert({std::min(c->id_, o->id_), std::max(c->id_, o->id_)});
        }
    }
    for (const auto& p : now) {
        if (!triggerPairs_.count(p)) pending_.push_back({Event::TriggerEnter, p.first, p.second, {}});
    }
    for (const auto& p : triggerPairs_) {
        // A pair is also missing when one side was disabled or its body is no longer simulated, so
        // that ends in an exit too.
        if (!now.count(p)) pending_.push_back({Event::TriggerExit, p.first, p.second, {}});
    }
    triggerPairs_ = std::move(now);
}

void PhysicsWorld::Send(Event e, PhysicsCollider* self, PhysicsCollider* other, Vec2 point) {
    auto pick = [e](ContactCallbacks& cb) -> ContactCallback& {
        return e == Event::TriggerEnter  ? cb.onTriggerEnter
               : e == Event::TriggerExit ? cb.onTriggerExit
                                         : cb.onCollisionEnter;
    };
    // The ids are saved now because self and other may point to destroyed colliders after the
    // first callback.
    int selfId = self->id_, otherId = other->id_;
    if (ContactCallback cb = pick(self->callbacks)) cb({self, other, point});
    // The first callback may have removed either side.
    self = Find(selfId);
    other = Find(otherId);
    if (!self || !other) return;
    // The body's callback comes second and is skipped if either collider has gone.
    if (ContactCallback cb = pick(self->body_->callbacks)) cb({self, other, point});
}

void PhysicsWorld::Dispatch() {
    // The queue is taken over first, so events added by a callback go into a new list and do not
    // disturb this loop.
    std::vector<Pending> events = std::move(pending_);
    pending_.clear();
    for (const Pending& p : events) {
        PhysicsCollider* a = Find(p.a);
        PhysicsCollider* b = Find(p.b);
        if (a && b) Send(p.event, a, b, p.point);
        // Sending to the first side may have removed either collider, so both are looked up again
        // before the second side is told.
        a = Find(p.a);
        b = Find(p.b);
        if (a && b) Send(p.event, b, a, p.point);
    }
}

PhysicsCollider* PhysicsWorld::OverlapPoint(Vec2 p, uint32_t layerMask) const {
    auto all = OverlapPointAll(p, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<PhysicsCollider*> PhysicsWorld::OverlapPointAll(Vec2 p, uint32_t layerMask) const {
    b2Vec2 m = ToMetres(p);
    b2AABB box;
    // A tiny box around the point finds the candidates; the collider's own OverlapPoint decides
    // below.
    box.lowerBound = m - b2Vec2(0.001f, 0.001f);
    box.upperBound = m + b2Vec2(0.001f, 0.001f);
    std::vector<PhysicsCollider*> out;
    for (b2Fixture* f : FixturesIn(*world_, box)) {
        PhysicsCollider* c = Find(ColliderId(f));
        // Layer 3 with mask 9 gives 9 >> 3 = 1, so it passes. The & 31 keeps the shift within the
        // mask's width.
        if (c && ((layerMask >> (c->layer & 31)) & 1u) && c->OverlapPoint(p)) out.push_back(c);
    }
    // Box2D reports in no promised order; sorting by id makes the result repeatable, oldest
    // collider first.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    return out;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 uint32_t layerMask) const {
    float length = direction.Length();
    if (length <= 0 || distance <= 0) return {};
    // The direction may have any length: (3, 4) has length 5, so a distance of 10 scales it by 2
    // to (6, 8).
    Vec2 end = origin + direction * (distance / length);
    struct Cast : b2RayCastCallback {
        const PhysicsWorld* world;
        uint32_t mask;
        float total;
        std::vector<RaycastHit> hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            PhysicsCollider* c = world->Find(ColliderId(f));
            if (!c || !c->enabled() || !((mask >> (c->layer & 31)) & 1u)) return -1;  // ignore and go on
            // The fraction runs from 0 to 1 along the ray: 0.25 of a distance of 200 is 50.
            hits.push_back({c, ToPixels(point), {normal.x, normal.y}, fraction * total});
            return 1;  // keep collecting
        }
    } cast;
    cast.world = this;
    cast.mask = layerMask;
    cast.total = distance;
    // Box2D does not accept a ray without length, and a very short one can shrink to nothing in
    // the conversion to metres.
    if (b2DistanceSquared(ToMetres(origin), ToMetres(end)) <= 0) return {};
    world_->RayCast(&cast, ToMetres(origin), ToMetres(end));
    std::sort(cast.hits.begin(), cast.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Equal distances are ordered by id, so ties come out the same way each time.
        return a.distance < b.distance || (a.distance == b.distance && a.collider->id() < b.collider->id());
    });
    return cast.hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) const {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    if (all.empty()) return std::nullopt;
    return all.front();
}

namespace {
// The static sits inside a function, so it is set up on first use and does not depend on the
// start-up order of other files.
std::unique_ptr<PhysicsWorld>& MainHolder() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}
}  // namespace

PhysicsWorld& PhysicsWorld::Main() {
    auto& w = MainHolder();
    // Created on demand, which also means that the first call after ResetMain starts an empty
    // world.
    if (!w) w = std::make_unique<PhysicsWorld>();
    return *w;
}

// Destroys the world with its bodies and colliders; references taken from Main() earlier are dead
// afterwards.
void PhysicsWorld::ResetMain() {
    MainHolder().reset();
}

}  // namespace engine
