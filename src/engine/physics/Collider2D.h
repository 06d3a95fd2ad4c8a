#pragma once
// Collider components. A collider joins the Rigidbody2D on its node or the nearest parent; without
// one it gets a static body of its own that follows its node. Sizes and offsets are in the node's
// local units, scaled by its world scale. Enabling and disabling the component switches the
// collider; the node's name, tag and layer are what contact callbacks and queries report.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o)
        : Component(o), trigger_(o.trigger_), offset_(o.offset_) {}  // settings only

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    PhysicsCollider* physicsCollider() const { return collider_; }
    bool OverlapPoint(Vec2 worldPoint) const { return collider_ && collider_->OverlapPoint(worldPoint); }

protected:
    void OnEnable() override { Attach(); }
    void OnDisable() override { Detach(); }
    void OnDestroy() override { Detach(); }

    virtual PhysicsCollider& MakeShape(PhysicsBody& body, Vec2 offset, Vec2 scale) = 0;
    virtual void Reshape(PhysicsCollider& c, Vec2 offset, Vec2 scale) = 0;
    void Refresh();  // shape changed: rebuild with the current placement

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    void Attach();
    void Detach();
    void SyncPlacement();  // identity, scale and offset from the node, before a step
    void Route(int kind, const PhysicsContact& contact);

    bool trigger_ = false;
    Vec2 offset_;
    Rigidbody2D* rigidbody_ = nullptr;
    PhysicsBody* ownBody_ = nullptr;  // the static body when no rigidbody carries it
    Vec2 ownPos_;
    float ownRot_ = 0;
    PhysicsCollider* collider_ = nullptr;
    Vec2 placedOffset_, placedScale_;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    HM_CLONEABLE(BoxCollider2D)

protected:
    PhysicsCollider& MakeShape(PhysicsBody& body, Vec2 offset, Vec2 scale) override;
    void Reshape(PhysicsCollider& c, Vec2 offset, Vec2 scale) override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    HM_CLONEABLE(CircleCollider2D)

protected:
    PhysicsCollider& MakeShape(PhysicsBody& body, Vec2 offset, Vec2 scale) override;
    void Reshape(PhysicsCollider& c, Vec2 offset, Vec2 scale) override;

private:
    float radius_ = 0.5f;
};

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    HM_CLONEABLE(PolygonCollider2D)

protected:
    PhysicsCollider& MakeShape(PhysicsBody& body, Vec2 offset, Vec2 scale) override;
    void Reshape(PhysicsCollider& c, Vec2 offset, Vec2 scale) override;

private:
    std::vector<Vec2> Scaled(Vec2 scale) const;
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
