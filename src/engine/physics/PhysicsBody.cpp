/*
 * Wraps Box2D bodies and fixtures in the engine's units. A collider keeps its own settings and
 * Rebuild makes a new fixture from them, so changes of size, points or offset all take the same
 * path. Box2D recalculates a body's mass when fixtures come and go, so ApplyMass follows those
 * changes to restore the body's own setting. Add registers a collider with the world under its id,
 * and RemoveCollider takes it out again before its fixture is destroyed.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

namespace {
b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}
// Box2D takes the convex hull of the points but stops on fewer than three distinct, non-collinear ones.
bool UsablePolygon(const std::vector<b2Vec2>& v) {
    if (v.size() < 3 || v.size() > b2_maxPolygonVertices) return false;
    // Box2D merges points closer than this, which could leave fewer than three corners. The
    // distances are in metres.
    const float weld = 0.5f * b2_linearSlop;
    for (size_t i = 0; i < v.size(); ++i) {
        for (size_t j = i + 1; j < v.size(); ++j) {
            if (b2DistanceSquared(v[i], v[j]) <= weld * weld) return false;
        }
    }
    for (size_t i = 2; i < v.size(); ++i) {
        // The cross product is zero while a point lies on the line through the first two. For (0,
        // 0), (1, 0), (2, 0) it stays 0 and the polygon is refused; a third point (0, 1) gives 1.
        if (std::abs(b2Cross(v[1] - v[0], v[i] - v[0])) > 1e-6f) return true;
    }
    return false;
}

}  // namespace

// ---- collider

void PhysicsCollider::Rebuild() {
    // A fixture holds its own copy of the shape, so a changed shape needs a new fixture. Trigger
    // and enabled state are applied again below from the members.
    b2Body* b = body_->body_;
    if (fixture_) b->DestroyFixture(fixture_);
    fixture_ = nullptr;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape* shape = &polygon;
    switch (kind_) {
        case ShapeKind::Box:
            // SetAsBox takes half sizes, so a width of 100 pixels goes in as 50 / kPpm. The lower
            // bound of 0.02 pixels covers zero and negative sizes, which would give a box without
            // area.
            polygon.SetAsBox(std::max(size_.x, 0.02f) / 2 / kPpm, std::max(size_.y, 0.02f) / 2 / kPpm,
                             ToMetres(offset_), 0);
            break;
        case ShapeKind::Circle:
            circle.m_p = ToMetres(offset_);
            circle.m_radius = std::max(radius_, 0.01f) / kPpm;
            shape = &circle;
            break;
        case ShapeKind::Polygon: {
            std::vector<b2Vec2> v;
            // The points are relative to the offset, so it is added to each of them.
            for (Vec2 p : points_) v.push_back(ToMetres(p + offset_));
            if (UsablePolygon(v)) {
                polygon.Set(v.data(), static_cast<int32>(v.size()));
            } else {
                // A fixture is made even for bad points, because the other methods use fixture_
                // without a null check.
                Log::Error("physics: polygon collider \"" + name +
                           "\" needs 3 to 8 points spanning an area; using a small box");
                polygon.SetAsBox(0.01f, 0.01f, ToMetres(offset_), 0);
            }
            break;
        }
    }
    b2FixtureDef def;
    def.shape = shape;
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = trigger_;
    // The fixture carries the id and not a pointer, so the world can look it up and get null for a
    // collider that has gone.
    def.userData.pointer = static_cast<uintptr_t>(id_);
    // With no mask bits the fixture collides with nothing, though it still exists and turns up in
    // Box2D's box queries.
    if (!enabled_) def.filter.maskBits = 0;
    fixture_ = b->CreateFixture(&def);
    // Creating the fixture made Box2D work out the mass from area and density; this puts mass_
    // back.
    body_->ApplyMass();
}

void PhysicsCollider::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    // The sensor flag can change on the live fixture, so no rebuild is needed.
    fixture_->SetSensor(trigger);
}

void PhysicsCollider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    b2Filter filter = fixture_->GetFilterData();
    // 0xffff is Box2D's default mask, the one a new fixture gets in Rebuild.
    filter.maskBits = enabled ? 0xffff : 0;
    fixture_->SetFilterData(filter);
}

void PhysicsCollider::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}
void PhysicsCollider::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}
void PhysicsCollider::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}
void PhysicsCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

bool PhysicsCollider::OverlapPoint(Vec2 worldPoint) const {
    return enabled_ && body_->simulated() && fixture_->TestPoint(ToMetres(worldPoint));
}

// ---- body

PhysicsBody::~PhysicsBody() {
    // The colliders' fixture pointers end with the Box2D body, so the colliders go first. This
    // sends no trigger exits; PhysicsWorld::DestroyBody does that beforehand.
    colliders_.clear();
    body_->GetWorld()->DestroyBody(body_);
}

BodyType PhysicsBody::type() const {
    switch (body_->GetType()) {
        case b2_staticBody:
            return BodyType::Static;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
    }
    return BodyType::Static;
}

void PhysicsBody::SetType(BodyType type) {
    body_->SetType(ToB2(type));
    // Changing the type resets the mass data in Box2D.
    ApplyMass();
}

bool PhysicsBody::simulated() const {
    return body_->IsEnabled();
}
void PhysicsBody::SetSimulated(bool on) {
    body_->SetEnabled(on);
}

Vec2 PhysicsBody::position() const {
    return ToPixels(body_->GetPosition());
}
void PhysicsBody::SetPosition(Vec2 p) {
    body_->SetTransform(ToMetres(p), body_->GetAngle());
    // A teleport overrides a pending MovePosition but leaves a pending turn in place; SetRotation
    // does the reverse.
    hasMove_ = false;
}
float PhysicsBody::rotation() const {
    return body_->GetAngle() * kDegPerRad;
}
void PhysicsBody::SetRotation(float degrees) {
    body_->SetTransform(body_->GetPosition(), degrees / kDegPerRad);
    hasTurn_ = false;
}
// Only records the target; PhysicsWorld::Step turns it into a velocity. A second call before that
// step replaces the first. The body is woken because Box2D does not move sleeping bodies.
void PhysicsBody::MovePosition(Vec2 p) {
    moveTarget_ = p;
    hasMove_ = true;
    body_->SetAwake(true);
}
void PhysicsBody::MoveRotation(float degrees) {
    turnTarget_ = degrees;
    hasTurn_ = true;
    body_->SetAwake(true);
}

Vec2 PhysicsBody::velocity() const {
    return ToPixels(body_->GetLinearVelocity());
}
void PhysicsBody::SetVelocity(Vec2 v) {
    body_->SetLinearVelocity(ToMetres(v));
}
float PhysicsBody::angularVelocity() const {
    return body_->GetAngularVelocity() * kDegPerRad;
}
void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    body_->SetAngularVelocity(degreesPerSecond / kDegPerRad);
}
float PhysicsBody::gravityScale() const {
    return body_->GetGravityScale();
}
void PhysicsBody::SetGravityScale(float scale) {
    body_->SetGravityScale(scale);
}

void PhysicsBody::SetMass(float mass) {
    // Zero or a negative mass is ignored and the old one stays.
    mass_ = mass > 0 ? mass : mass_;
    ApplyMass();
}

void PhysicsBody::AddImpulse(Vec2 impulse) {
    // In pixel units: an impulse of 100 on a mass of 2 changes the velocity by 50 pixels per
    // second. The flag wakes a sleeping body.
    body_->ApplyLinearImpulseToCenter(ToMetres(impulse), true);
}
void PhysicsBody::AddForce(Vec2 force) {
    body_->ApplyForceToCenter(ToMetres(force), true);
}
void PhysicsBody::SetFixedRotation(bool fixed) {
    body_->SetFixedRotation(fixed);
}
float PhysicsBody::drag() const {
    return body_->GetLinearDamping();
}
void PhysicsBody::SetDrag(float drag) {
    // Negative damping would speed the body up, so it counts as 0.
    body_->SetLinearDamping(std::max(0.0f, drag));
}
float PhysicsBody::angularDrag() const {
    return body_->GetAngularDamping();
}
void PhysicsBody::SetAngularDrag(float drag) {
    body_->SetAngularDamping(std::max(0.0f, drag));
}

// The colliders give the centre and the shape of the inertia; the mass is the body's own setting.
void PhysicsBody::ApplyMass() {
    if (body_->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures, so that repeated calls do not scale values that were scaled
    // before.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    float natural = data.mass > 0 ? data.mass : 1;
    // Inertia grows in line with mass: shapes weighing 4 with inertia 8 give inertia 2 at mass 1.
    data.I = data.I * mass_ / natural;
    data.mass = mass_;
    // A body without colliders has no inertia of its own; a small one lets it still turn.
    if (data.I <= 0) data.I = mass_ * 0.01f;
    body_->SetMassData(&data);
}

// The shape fields must be set before this call, since Rebuild reads them. The returned reference
// stays good when the vector grows, because the vector holds pointers.
PhysicsCollider& PhysicsBody::Add(std::unique_ptr<PhysicsCollider> c) {
    PhysicsCollider& ref = *c;
    colliders_.push_back(std::move(c));
    world_->colliders_[ref.id_] = &ref;
    ref.Rebuild();
    return ref;
}

PhysicsCollider& PhysicsBody::AddBox(Vec2 size, Vec2 offset) {
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<PhysicsCollider> c(new PhysicsCollider(this, world_->nextColliderId_++, ShapeKind::Box));
    c->size_ = size;
    c->offset_ = offset;
    return Add(std::move(c));
}

PhysicsCollider& PhysicsBody::AddCircle(float radius, Vec2 offset) {
    std::unique_ptr<PhysicsCollider> c(
        new PhysicsCollider(this, world_->nextColliderId_++, ShapeKind::Circle));
    c->radius_ = radius;
    c->offset_ = offset;
    return Add(std::move(c));
}

PhysicsCollider& PhysicsBody::AddPolygon(std::vector<Vec2> points, Vec2 offset) {
    std::unique_ptr<PhysicsCollider> c(
        new PhysicsCollider(this, world_->nextColliderId_++, ShapeKind::Polygon));
    c->points_ = std::move(points);
    c->offset_ = offset;
    return Add(std::move(c));
}

void PhysicsBody::RemoveCollider(PhysicsCollider& collider) {
    // Has to come first: the partners' exit callbacks are given this collider while it is still
    // whole.
    world_->Forget(collider);
    body_->DestroyFixture(collider.fixture_);
    collider.fixture_ = nullptr;
    // Destroys the collider, so the caller's reference is dead from here on.
    std::erase_if(colliders_, [&](const auto& c) { return c.get() == &collider; });
    // The remaining shapes give a new centre and inertia.
    ApplyMass();
}

}  // namespace engine
