#pragma once
// A pool of copies of one template object. Pooled objects are inactive and wait under the pool
// root: the window manager's UI pool root for UI pools, the boot object's for the others (both set
// by their owners with SetRoots; until then a hidden "[ObjPool]" root stands in). The template is
// kept inactive under the boot object. Objects are taken first in, first out.

#include <deque>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

class ObjPool {
public:
    using Transform = engine::Transform;

    // isPrefab or isCopy: the template is a new copy of `transform`, else `transform` itself.
    // preloadAmount copies are made and pooled at once.
    ObjPool(Transform* transform, bool isPrefab, bool isCopy, bool isUINode, int preloadAmount);

    // The first pooled object moved under `parent`, or a new copy of the template there (a scene root
    // when parent is null); its active state becomes isActive.
    Transform* Get(Transform* parent, bool isActive = true);
    Transform* Get(Transform* parent, engine::Vec3 pos);
    void Put(Transform* trans);
    // Destroys the template and every pooled object; the pool is not used afterwards.
    void Clear();

    size_t PooledCount() const { return transforms.size(); }
    Transform* Template() const { return originalTransform.get(); }

    static void SetRoots(engine::Node* uiPoolRoot, engine::Node* bootRoot);
    static void Reset();  // forgets the roots

private:
    engine::Node* PoolRoot() const;

    engine::Handle<Transform> originalTransform;
    std::deque<engine::Handle<Transform>> transforms;
    bool isUINode = false;
};
