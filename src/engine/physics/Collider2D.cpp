/*
 * Turns a collider component into a shape in the main physics world and carries that shape's
 * contacts back to components. Attach picks the body, lets the subclass build its shape through
 * MakeShape, hooks the callbacks and registers for stepping. From then on SyncPlacement compares
 * the node with the placement last applied and calls the subclass's Reshape only on a difference.
 * Contacts arrive in Route, which passes them to the listeners. Detach undoes all of it, and
 * collider_ being null is what marks a component as detached.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

enum Kind { kEnter, kExit, kCollide };

// Counter-clockwise for positive degrees: {1, 0} turned by 90 gives {0, 1}.
Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees / 57.29577951f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
}

}  // namespace

void Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (collider_) collider_->SetTrigger(trigger);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Refresh();
}

void Collider2D::Refresh() {
    if (!collider_) return;
    // SyncPlacement compares against absolute scales, which are never negative, so -1 cannot
    // match.
    placedScale_ = {-1, -1};  // forces a reshape
    SyncPlacement();
}

void Collider2D::Attach() {
    if (collider_) return;
    rigidbody_ = nullptr;
    // The nearest rigidbody that already has a body wins; one without a body is passed over and
    // the search goes on to the parents.
    for (Node* n = node(); n && !rigidbody_; n = n->parent()) {
        auto* rb = n->GetComponent<Rigidbody2D>();
        if (rb && rb->body()) rigidbody_ = rb;
    }
    PhysicsBody* body = rigidbody_ ? rigidbody_->body() : nullptr;
    if (!body) {
        ownPos_ = transform()->position().xy();
        ownRot_ = transform()->rotation();
        ownBody_ = &PhysicsWorld::Main().CreateBody(BodyType::Static, ownPos_, ownRot_);
        body = ownBody_;
    }
    // These record what MakeShape is given below, so the SyncPlacement call further down reshapes
    // only if the node differs: a world scale of {2, 2} does, a scale of 1 with no offset does
    // not.
    placedOffset_ = {};
    placedScale_ = {1, 1};
    collider_ = &MakeShape(*body, {}, {1, 1});
    // Route and the Physics2D queries get from a shape back to its component through this pointer.
    collider_->userData = this;
    collider_->SetTrigger(trigger_);
    collider_->callbacks.onTriggerEnter = [this](const PhysicsContact& c) { Route(kEnter, c); };
    collider_->callbacks.onTriggerExit = [this](const PhysicsContact& c) { Route(kExit, c); };
    collider_->callbacks.onCollisionEnter = [this](const PhysicsContact& c) { Route(kCollide, c); };
    SyncPlacement();
    Physics2D::Register(this);
}

void Collider2D::Detach() {
    if (collider_) {
        PhysicsCollider* c = collider_;
        // Cleared before the removal because that runs the partners' exit callbacks: a Refresh or
        // SetTrigger made from one then leaves the departing shape alone.
        collider_ = nullptr;
        c->body().RemoveCollider(*c);  // trigger partners get their exit now
    }
    if (ownBody_) PhysicsWorld::Main().DestroyBody(*ownBody_);
    ownBody_ = nullptr;
    rigidbody_ = nullptr;
    Physics2D::Unregister(this);
}

void Collider2D::SyncPlacement() {
    if (!collider_) return;
    Node* n = node();
    collider_->name = n->name();
    collider_->tag = n->tag();
    collider_->layer = n->layer();
    Transform* t = transform();
    if (ownBody_) {  // a static collider follows its node
        Vec2 p = t->position().xy();
        float r = t->rotation();
        // The body is moved only on a real change, so a resting static collider costs no transform
        // update per step.
        if (!Near(p, ownPos_) || std::abs(r - ownRot_) > 1e-4f) {
            ownBody_->SetPosition(p);
            ownBody_->SetRotation(r);
            ownPos_ = p;
            ownRot_ = r;
        }
    }
    Vec3 lossy = t->lossyScale();
    // A mirrored node has a negative scale, but a shape needs positive sizes.
    Vec2 scale{std::abs(lossy.x), std::abs(lossy.y)};
    Vec2 offset = Vec2::Scale(offset_, scale);
    if (rigidbody_ && rigidbody_->node() != n) {  // a collider below its rigidbody's node
        Transform* bt = rigidbody_->transform();
        // The shape's offset is in the body's frame, so the world distance between the nodes is
        // turned back by the body's rotation. With the body at (100, 0) turned 90 degrees and the
        // node at (100, 50), the distance (0, 50) becomes (50, 0).
        offset = offset + Rotate(t->position().xy() - bt->position().xy(), -bt->rotation());
    }
    if (!Near(offset, placedOffset_) || !Near(scale, placedScale_)) {
        Reshape(*collider_, offset, scale);
        placedOffset_ = offset;
        placedScale_ = scale;
    }
}

void Collider2D::Route(int kind, const PhysicsContact& contact) {
    auto* other = static_cast<Collider2D*>(contact.other->userData);
    // A shape created directly on the world may have no component behind it; no message is sent
    // for it.
    if (!other) return;
    Collision2D collision{other, other->attachedRigidbody(), contact.point};
    std::vector<Node*> targets{node()};
    // The comparison keeps listeners from getting the message twice when the rigidbody sits on the
    // same node.
    if (rigidbody_ && rigidbody_->node() != node()) targets.push_back(rigidbody_->node());
    for (Node* target : targets) {
        // Gathered before any handler runs, so a handler that adds a component does not disturb
        // the walk over components().
        std::vector<PhysicsMessages*> listeners;
        for (auto& c : target->components()) {
            if (auto* m = dynamic_cast<PhysicsMessages*>(c.get())) listeners.push_back(m);
        }
        for (PhysicsMessages* m : listeners) {
            if (kind == kEnter) m->OnTriggerEnter2D(other);
            if (kind == kExit) m->OnTriggerExit2D(other);
            if (kind == kCollide) m->OnCollisionEnter2D(collision);
        }
    }
}

// ---- shapes

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Refresh();
}
PhysicsCollider& BoxCollider2D::MakeShape(PhysicsBody& body, Vec2 offset, Vec2 scale) {
    return body.AddBox(Vec2::Scale(size_, scale), offset);
}
void BoxCollider2D::Reshape(PhysicsCollider& c, Vec2 offset, Vec2 scale) {
    c.SetSize(Vec2::Scale(size_, scale));
    c.SetOffset(offset);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Refresh();
}
PhysicsCollider& CircleCollider2D::MakeShape(PhysicsBody& body, Vec2 offset, Vec2 scale) {
    // A circle cannot stretch, so the larger axis decides: radius 0.5 at scale {2, 3} becomes 1.5.
    return body.AddCircle(radius_ * std::max(scale.x, scale.y), offset);
}
void CircleCollider2D::Reshape(PhysicsCollider& c, Vec2 offset, Vec2 scale) {
    c.SetRadius(radius_ * std::max(scale.x, scale.y));
    c.SetOffset(offset);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Refresh();
}
// Works on a copy; points_ stays in local units, so repeated scale changes do not build up.
std::vector<Vec2> PolygonCollider2D::Scaled(Vec2 scale) const {
    std::vector<Vec2> out;
    for (Vec2 p : points_) out.push_back(Vec2::Scale(p, scale));
    return out;
}
PhysicsCollider& PolygonCollider2D::MakeShape(PhysicsBody& body, Vec2 offset, Vec2 scale) {
    return body.AddPolygon(Scaled(scale), offset);
}
void PolygonCollider2D::Reshape(PhysicsCollider& c, Vec2 offset, Vec2 scale) {
    c.SetPoints(Scaled(scale));
    c.SetOffset(offset);
}

}  // namespace engine
