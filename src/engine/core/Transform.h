#pragma once
// Placement of a node: local position (x, y, z), rotation as Euler angles in degrees (2D code uses
// z; x and y are kept and applied), and scale per axis; world values are derived through the
// parents. World and UI space are y-up. Every node has exactly one Transform (or RectTransform),
// created with the node; the hierarchy itself (parent, children, sibling order) lives on Node.
// The world matrix (and a RectTransform's rect) is cached until the transform or one of its
// parents changes: every setter, and a new parent, mark the subtree's caches stale.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Transform : public Component {
public:
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(Vec3 e) { euler_ = e, MarkMoved(); }
    float localRotation() const { return euler_.z; }  // z degrees
    void SetLocalRotation(float z) { euler_.z = z, MarkMoved(); }
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 s) { scale_ = s, MarkMoved(); }

    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    float rotation() const;  // world z degrees
    void SetRotation(float worldZ);
    Vec3 eulerAngles() const;  // world, summed through the parents
    void SetEulerAngles(Vec3 world);
    Vec3 lossyScale() const;  // world scale, the product of the scales through the parents

    Matrix3x4 localToWorldMatrix() const;
    Matrix3x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vec3 TransformVector(Vec3 v) const { return localToWorldMatrix().MultiplyVector(v); }

    Transform* parent() const;  // the parent node's transform, null at a root
    bool isRect() const { return isRect_; }
    RectTransform* asRect();  // this as a RectTransform, or null
    const RectTransform* asRect() const;

    // Copies the placement (and for two rect transforms the rect layout) of another transform.
    virtual void CopyFrom(const Transform& o);
    // This transform changed (or got a new parent): its cache and its subtree's are stale.
    void MarkMoved();

protected:
    void Refresh() const;  // brings the cache up to date, the parents' first
    bool isRect_ = false;
    Vec3 pos_;  // for a RectTransform only z is used; x and y come from the anchored position
    Vec3 euler_;
    Vec3 scale_ = Vec3::One();
    mutable Matrix3x4 world_;
    mutable Rect rect_;  // a RectTransform's rect
    mutable bool stale_ = true;

private:
    void MarkStale();  // MarkMoved unless already stale (then the subtree is stale too)
};

}  // namespace engine
