/*
 * Builds and inverts placement matrices and derives world values from local ones through the
 * parents. The world matrix and rect are cached: MarkMoved makes a subtree stale, and Refresh
 * rebuilds on the next read. World angles and scale are not cached but gathered up the parent
 * chain on each call. A rect transform computes its x and y from its anchors, so code here asks
 * localPosition() instead of reading pos_.
 */
#include "engine/core/Transform.h"

#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace engine {

Matrix3x4 Matrix3x4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
    float cx = std::cos(e.x * kRad), sx = std::sin(e.x * kRad);
    float cy = std::cos(e.y * kRad), sy = std::sin(e.y * kRad);
    float cz = std::cos(e.z * kRad), sz = std::sin(e.z * kRad);
    // R = Ry * Rx * Rz: z first, then x, then y.
    float r[3][3] = {{cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
                     {cx * sz, cx * cz, -sx},
                     {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx}};
    Matrix3x4 m;
    float sc[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i) {
        // Multiplying column j by scale j applies the scale before the rotation, along the node's
        // own axes.
        for (int j = 0; j < 3; ++j) m.m[i][j] = r[i][j] * sc[j];
    }
    m.m[0][3] = t.x, m.m[1][3] = t.y, m.m[2][3] = t.z;
    return m;
}

Matrix3x4 Matrix3x4::Inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Matrix3x4 inv;
    // A scale of 0 on one axis makes the determinant 0; the default matrix is returned instead of
    // dividing by it.
    if (det == 0) return inv;
    float d = 1.0f / det;
    auto& b = inv.m;
    b[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * d;
    b[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * d;
    b[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * d;
    b[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * d;
    b[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * d;
    b[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * d;
    b[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * d;
    b[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * d;
    b[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * d;
    // Inverting x -> Ax + t gives a translation of -(inverse of A) * t, so the 3x3 part has to be
    // filled first.
    for (int i = 0; i < 3; ++i) b[i][3] = -(b[i][0] * a[0][3] + b[i][1] * a[1][3] + b[i][2] * a[2][3]);
    return inv;
}

RectTransform* Transform::asRect() {
    return isRect_ ? static_cast<RectTransform*>(this) : nullptr;
}
const RectTransform* Transform::asRect() const {
    return isRect_ ? static_cast<const RectTransform*>(this) : nullptr;
}

Vec3 Transform::localPosition() const {
    return isRect_ ? asRect()->ComputeLocalPosition() : pos_;
}

void Transform::SetLocalPosition(Vec3 p) {
    if (isRect_) {
        asRect()->SetFromLocalPosition(p);
    } else {
        pos_ = p;
        MarkMoved();
    }
}

// A stale transform has only stale descendants (a cache is refreshed after its parents'), so the
// walk stops at the first stale child.
void Transform::MarkMoved() {
    stale_ = true;
    if (Node* n = node()) {
        for (int i = 0; i < n->childCount(); ++i) n->GetChild(i)->transform()->MarkStale();
    }
}

void Transform::MarkStale() {
    if (!stale_) MarkMoved();
}

void Transform::Refresh() const {
    if (!stale_) return;
    Transform* p = parent();
    // The parent must be current first: ComputeRect reads its rect, and the product below reads
    // its world_ directly.
    if (p) p->Refresh();
    if (isRect_) rect_ = asRect()->ComputeRect();
    Matrix3x4 local = Matrix3x4::TRS(localPosition(), euler_, scale_);
    // With the parent on the left, a point passes through the local matrix first.
    world_ = p ? p->world_ * local : local;
    stale_ = false;
}

Transform* Transform::parent() const {
    Node* n = node();
    return n && n->parent() ? n->parent()->transform() : nullptr;
}

Matrix3x4 Transform::localToWorldMatrix() const {
    Refresh();
    return world_;
}

Vec3 Transform::position() const {
    // Only the parent's matrix applies, since a node's own rotation and scale do not move its
    // origin.
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    Transform* p = parent();
    return euler_.z + (p ? p->rotation() : 0.0f);
}

void Transform::SetRotation(float worldZ) {
    Transform* p = parent();
    // Under a parent at 30 degrees, asking for 90 stores 60, and rotation() adds the two up to 90
    // again.
    euler_.z = worldZ - (p ? p->rotation() : 0.0f);
    MarkMoved();
}

Vec3 Transform::eulerAngles() const {
    Transform* p = parent();
    return p ? p->eulerAngles() + euler_ : euler_;
}

void Transform::SetEulerAngles(Vec3 world) {
    Transform* p = parent();
    euler_ = p ? world - p->eulerAngles() : world;
    MarkMoved();
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vec3::Scale(p->lossyScale(), scale_) : scale_;
}

void Transform::CopyFrom(const Transform& o) {
    euler_ = o.euler_;
    scale_ = o.scale_;
    MarkMoved();
    // Going through localPosition and its setter lets plain and rect transforms mix: a rect target
    // converts the position using its own anchors.
    SetLocalPosition(o.localPosition());
}

}  // namespace engine
