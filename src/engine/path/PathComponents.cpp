/*
 * Connects the scene to the path-finding classes: a scan gathers box colliders as grid obstacles,
 * and each update passes the target to the agent and moves the node by its result.
 */
#include "engine/path/PathComponents.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

namespace engine {

void PathGrid::Scan() {
    std::vector<GridBox> boxes = extraObstacles;
    if (obstacleLayers != 0) {
        Scene::ForEach([&](Node* n) {
            // Each layer is one bit of the mask, so layer 3 is selected by the value 8.
            if (!n->activeInHierarchy() || !((obstacleLayers >> (n->layer() & 31)) & 1u)) return;
            for (BoxCollider2D* b : n->GetComponents<BoxCollider2D>()) {
                if (!b->enabled()) continue;
                Vec3 s = n->transform()->lossyScale();
                // A mirrored node has a negative scale, which would give a negative box size and
                // spoil the overlap test.
                Vec2 scale{std::abs(s.x), std::abs(s.y)};
                boxes.push_back({n->transform()->position().xy() + Vec2::Scale(b->offset(), scale),
                                 Vec2::Scale(b->size(), scale)});
            }
        });
    }
    // Replaces the previous list, so repeated scans do not pile up boxes.
    graph().SetObstacles(std::move(boxes));
    graph().Scan();
}

void GridPathFollower::Update() {
    // Without an enabled destination component, a destination set from code stays in force.
    if (auto* d = GetComponent<GridPathDestination>(); d && d->enabled()) {
        if (Transform* t = d->target()) {
            agent_.SetDestination(t->position().xy());
        } else {
            agent_.ClearDestination();
        }
    }
    Transform* t = transform();
    Vec3 p = t->position();
    Vec2 next = agent_.Update(p.xy(), Time::deltaTime());
    if (!(next == p.xy())) t->SetPosition({next.x, next.y, p.z});
}

}  // namespace engine
