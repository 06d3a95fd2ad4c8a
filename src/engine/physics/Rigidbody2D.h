#pragma once
// A physics body for its node (and the colliders on it and below it). Created when the component
// is enabled, removed when it is disabled. The body follows the transform when code moves the node;
// after each step dynamic and kinematic bodies write their place back to the transform.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o)  // settings only; the copy gets its own body
        : Component(o),
          type_(o.type_),
          gravityScale_(o.gravityScale_),
          mass_(o.mass_),
          freezeRotation_(o.freezeRotation_) {}

    BodyType bodyType() const { return type_; }
    void SetBodyType(BodyType type);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Off: the body and its colliders take no part in the simulation or in queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
    Vec2 position() const;

    PhysicsBody* body() const { return body_; }
    HM_CLONEABLE(Rigidbody2D)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    friend class Physics2D;
    void Apply();  // settings onto the body

    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool freezeRotation_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool simulated_ = true;
    Vec2 velocity_;  // kept while there is no body
    float angular_ = 0;
    PhysicsBody* body_ = nullptr;
    Vec2 writtenPos_;  // the transform as last written or seen, to notice when code moves it
    float writtenRot_ = 0;
};

}  // namespace engine
