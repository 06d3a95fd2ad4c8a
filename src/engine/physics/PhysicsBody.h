#pragma once
// Bodies and colliders of the 2D physics world. Positions, sizes and velocities are in design pixels
// (the world converts to metres at a fixed scale), angles in degrees. A collider carries the identity
// of the node it stands for (name, tag, layer), which contact callbacks report as "the other".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

class PhysicsBody;
class PhysicsCollider;
class PhysicsWorld;

struct PhysicsContact {
    PhysicsCollider* self = nullptr;   // the collider the callback belongs to
    PhysicsCollider* other = nullptr;  // the collider it met
    Vec2 point;                        // a contact point (collisions only)
};
using ContactCallback = std::function<void(const PhysicsContact&)>;

struct ContactCallbacks {
    ContactCallback onTriggerEnter, onTriggerExit, onCollisionEnter;
};

enum class ShapeKind { Box, Circle, Polygon };

class PhysicsCollider {
public:
    int id() const { return id_; }
    PhysicsBody& body() const { return *body_; }
    ShapeKind kind() const { return kind_; }

    std::string name, tag;  // of the node it stands for
    int layer = 0;          // 0..31
    void* userData = nullptr;
    ContactCallbacks callbacks;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);  // a disabled collider touches nothing and no query finds it
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    Vec2 size() const { return size_; }  // box
    void SetSize(Vec2 size);
    float radius() const { return radius_; }  // circle
    void SetRadius(float radius);
    const std::vector<Vec2>& points() const { return points_; }  // polygon, around the offset
    void SetPoints(std::vector<Vec2> points);

    bool OverlapPoint(Vec2 worldPoint) const;

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    PhysicsCollider(PhysicsBody* body, int id, ShapeKind kind) : body_(body), id_(id), kind_(kind) {}
    void Rebuild();  // recreates the fixture after a shape change

    PhysicsBody* body_;
    int id_;
    ShapeKind kind_;
    b2Fixture* fixture_ = nullptr;
    bool trigger_ = false;
    bool enabled_ = true;
    Vec2 offset_;
    Vec2 size_{1, 1};
    float radius_ = 0.5f;
    std::vector<Vec2> points_;
};

class PhysicsBody {
public:
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    int id() const { return id_; }
    PhysicsWorld& world() const { return *world_; }
    void* userData = nullptr;
    ContactCallbacks callbacks;  // events of any of its colliders, after the collider's own

    BodyType type() const;
    void SetType(BodyType type);
    bool simulated() const;
    void SetSimulated(bool on);

    Vec2 position() const;
    void SetPosition(Vec2 p);  // teleports
    float rotation() const;    // degrees, counter-clockwise
    void SetRotation(float degrees);
    // Moves to `p` over the next step (kinematic bodies push dynamic ones on the way).
    void MovePosition(Vec2 p);
    void MoveRotation(float degrees);

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const;
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);       // whatever the colliders' sizes (default 1)
    void AddImpulse(Vec2 impulse);  // changes the velocity by impulse / mass at once
    void AddForce(Vec2 force);      // over the next step
    void SetFixedRotation(bool fixed);
    float drag() const;  // linear damping, per second
    void SetDrag(float drag);
    float angularDrag() const;
    void SetAngularDrag(float drag);

    PhysicsCollider& AddBox(Vec2 size, Vec2 offset = {});
    PhysicsCollider& AddCircle(float radius, Vec2 offset = {});
    PhysicsCollider& AddPolygon(std::vector<Vec2> points, Vec2 offset = {});  // 3..8 convex points
    void RemoveCollider(PhysicsCollider& collider);
    const std::vector<std::unique_ptr<PhysicsCollider>>& colliders() const { return colliders_; }

private:
    friend class PhysicsWorld;
    friend class PhysicsCollider;
    PhysicsBody(PhysicsWorld* world, int id, b2Body* body) : world_(world), id_(id), body_(body) {}
    PhysicsCollider& Add(std::unique_ptr<PhysicsCollider> c);
    void ApplyMass();

    PhysicsWorld* world_;
    int id_;
    b2Body* body_;
    float mass_ = 1;
    bool hasMove_ = false, hasTurn_ = false;
    Vec2 moveTarget_;
    float turnTarget_ = 0;
    std::vector<std::unique_ptr<PhysicsCollider>> colliders_;
};

}  // namespace engine
