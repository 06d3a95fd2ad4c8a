/*
 * Keeps the settings and velocities of a rigid body in the component and mirrors them onto a
 * PhysicsBody while one exists. OnEnable creates that body in the main world and hands over the
 * stored values; OnDisable reads the velocities back, destroys the body and lets its colliders
 * stand alone. Setters store first and then push, so they work in either state, while forces and
 * moves need a live body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Rigidbody2D::OnEnable() {
    if (body_) return;
    // The same pose goes to the new body and into the written fields, so creation does not look
    // like a move made by code.
    writtenPos_ = transform()->position().xy();
    writtenRot_ = transform()->rotation();
    body_ = &PhysicsWorld::Main().CreateBody(type_, writtenPos_, writtenRot_);
    body_->userData = this;
    Apply();
    body_->SetVelocity(velocity_);
    body_->SetAngularVelocity(angular_);
    Physics2D::Register(this);
    // Colliders below that stood on their own static bodies join this one.
    for (Collider2D* c : node()->GetComponentsInChildren<Collider2D>()) {
        // Colliders already tied to a rigidbody keep it.
        if (c->physicsCollider() && !c->attachedRigidbody()) {
            c->Detach();
            c->Attach();
        }
    }
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    // Read before the body goes; the next OnEnable starts with these values.
    velocity_ = body_->velocity();
    angular_ = body_->angularVelocity();
    std::vector<Collider2D*> carried;
    for (Collider2D* c : node()->GetComponentsInChildren<Collider2D>(true)) {
        if (c->attachedRigidbody() == this) {
            c->Detach();
            carried.push_back(c);
        }
    }
    PhysicsWorld::Main().DestroyBody(*body_);
    body_ = nullptr;
    Physics2D::Unregister(this);
    // A second loop, because reattaching has to wait until body_ is cleared.
    for (Collider2D* c : carried) {  // still switched on: they stand on their own now
        if (c->isActiveAndEnabled()) c->Attach();
    }
}

void Rigidbody2D::Apply() {
    if (!body_) return;
    body_->SetType(type_);
    body_->SetGravityScale(gravityScale_);
    body_->SetMass(mass_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetDrag(drag_);
    body_->SetAngularDrag(angularDrag_);
    body_->SetSimulated(simulated_);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    type_ = type;
    Apply();
}
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    Apply();
}
void Rigidbody2D::SetMass(float mass) {
    // Zero, negative or NaN mass is ignored and the previous one stays.
    if (mass > 0) mass_ = mass;
    Apply();
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    Apply();
}
void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    Apply();
}
void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    Apply();
}
void Rigidbody2D::SetSimulated(bool on) {
    simulated_ = on;
    Apply();
}

Vec2 Rigidbody2D::velocity() const {
    // The simulation changes the live value, so velocity_ counts only without a body.
    return body_ ? body_->velocity() : velocity_;
}
void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetVelocity(v);
}
float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->angularVelocity() : angular_;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angular_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // A force given without a body is lost, not queued.
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        body_->AddImpulse(force);
    } else {
        body_->AddForce(force);
    }
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (body_) body_->MovePosition(position);
}
void Rigidbody2D::MoveRotation(float degrees) {
    if (body_) body_->MoveRotation(degrees);
}
Vec2 Rigidbody2D::position() const {
    return body_ ? body_->position() : transform()->position().xy();
}

}  // namespace engine
