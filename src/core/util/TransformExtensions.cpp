/*
 * The coordinate setters read the whole vector, replace one component and write it back. The
 * searches walk the tree through Children and differ mainly in visiting order, which decides the
 * winner when several objects share a name. The name searches here never test the starting object
 * itself, while the tag search does.
 */
#include "core/util/TransformExtensions.h"

using engine::Node;
using engine::Transform;
using engine::Vec3;

// Returns a separate list, so a caller's loop does not depend on the node's own child list. The
// transform must not be null.
std::vector<Transform*> TransformExtensions::Children(Transform* t) {
    std::vector<Transform*> out;
    for (Node* c : t->node()->children()) out.push_back(c->transform());
    return out;
}

void TransformExtensions::SetPositionX(Transform* t, float x) {
    Vec3 p = t->position();
    t->SetPosition({x, p.y, p.z});
}
void TransformExtensions::SetPositionY(Transform* t, float y) {
    Vec3 p = t->position();
    t->SetPosition({p.x, y, p.z});
}
void TransformExtensions::SetPositionZ(Transform* t, float z) {
    Vec3 p = t->position();
    t->SetPosition({p.x, p.y, z});
}
void TransformExtensions::SetLocalPositionX(Transform* t, float x) {
    Vec3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, p.z});
}
void TransformExtensions::SetLocalPositionY(Transform* t, float y) {
    Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, y, p.z});
}
void TransformExtensions::SetLocalPositionZ(Transform* t, float z) {
    Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, z});
}
void TransformExtensions::SetEulerAnglesY(Transform* t, float y) {
    Vec3 e = t->eulerAngles();
    t->SetEulerAngles({e.x, y, e.z});
}
void TransformExtensions::InitTransformLocal(Transform* t) {
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale(Vec3::One());
    t->SetLocalEulerAngles({0, 0, 0});
}

void TransformExtensions::DestroyAllChildren(Transform* t) {
    auto children = t->node()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) Node::Destroy(*it);
}

Transform* TransformExtensions::FindChild_ByTag(Transform* trans, std::string_view tagName) {
    auto byTag = [](Transform* t, std::string_view tag) -> Transform* {
        return t->node()->CompareTag(tag) ? t : nullptr;
    };
    // A null from the visitor means no match and the walk goes on; a null root also ends in null.
    return BFSVisit<Transform*>(trans, byTag, tagName, nullptr);
}

Transform* TransformExtensions::FindChildEx(Transform* tf, std::string_view name) {
    if (!tf) return nullptr;
    auto children = Children(tf);
    // All direct children are tested before any descent, so a direct child wins over a deeper
    // object under an earlier sibling. This is not breadth-first: with A/B/X and C/X below the
    // start, A's subtree is searched to its end first and A/B/X is returned.
    for (Transform* c : children) {
        if (c->node()->name() == name) return c;
    }
    for (Transform* c : children) {
        if (Transform* hit = FindChildEx(c, name)) return hit;
    }
    return nullptr;
}

Transform* TransformExtensions::GetChildByName(Transform* transform, std::string_view name, bool recursive,
                                               bool includeInactive) {
    if (!transform) return nullptr;
    for (Transform* c : Children(transform)) {
        // Skipping here also passes over everything below the inactive child.
        if (!includeInactive && !c->node()->activeInHierarchy()) continue;
        if (c->node()->name() == name) return c;
        // Descends before the next sibling is tested, so with A/X and a later direct child X the
        // result is A/X, where FindChildEx would return the direct child.
        if (recursive) {
            if (Transform* hit = GetChildByName(c, name, recursive, includeInactive)) return hit;
        }
    }
    return nullptr;
}
