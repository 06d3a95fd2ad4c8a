#pragma once
// The 2D physics world on Box2D, in design pixels at a fixed scale of kPixelsPerMetre. Steps are
// fixed; Simulate(deltaTime) runs as many as the scaled time allows. Contact callbacks run after a
// step, never inside one, so they may create, change or destroy bodies.
//
// Triggers report enter and exit once each per pair of colliders, for pairs where at least one body
// is not static (as with rigid bodies), and also when a collider is disabled or removed (exit).
// Collision enter fires when two solid colliders start touching.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsBody.h"

class b2World;

namespace engine {

struct RaycastHit {
    PhysicsCollider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // pixels from the origin
};

class PhysicsWorld {
public:
    static constexpr float kPixelsPerMetre = 100;
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(Vec2 pixelsPerSecond2);  // default (0, -981): 9.81 m/s² downwards
    Vec2 gravity() const;
    float fixedDeltaTime = 0.02f;

    PhysicsBody& CreateBody(BodyType type, Vec2 position = {}, float rotationDegrees = 0);
    void DestroyBody(PhysicsBody& body);  // also from inside a callback
    size_t bodyCount() const { return bodies_.size(); }

    void Step(float dt);            // one step, then the callbacks
    int Simulate(float deltaTime);  // fixed steps for this much time; returns how many ran
    void ResetAccumulator() { accumulator_ = 0; }

    PhysicsCollider* OverlapPoint(Vec2 p, uint32_t layerMask = kAllLayers) const;  // first made
    std::vector<PhysicsCollider*> OverlapPointAll(Vec2 p, uint32_t layerMask = kAllLayers) const;
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f,
                                      uint32_t layerMask = kAllLayers) const;
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = 1e6f,
                                       uint32_t layerMask = kAllLayers) const;  // nearest first

    // The world the scene's components use.
    static PhysicsWorld& Main();
    static void ResetMain();

private:
    friend class PhysicsBody;
    friend class PhysicsCollider;
    class Listener;
    enum class Event { TriggerEnter, TriggerExit, CollisionEnter };
    struct Pending {
        Event event;
        int a, b;
        Vec2 point;
    };

    PhysicsCollider* Find(int colliderId) const;
    void Forget(PhysicsCollider& c);  // a collider going away: its trigger pairs exit
    void TrackTriggers();
    void Dispatch();
    void Send(Event e, PhysicsCollider* self, PhysicsCollider* other, Vec2 point);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::map<int, std::unique_ptr<PhysicsBody>> bodies_;
    std::map<int, PhysicsCollider*> colliders_;
    std::set<std::pair<int, int>> triggerPairs_;
    std::vector<Pending> pending_;
    int nextBodyId_ = 1, nextColliderId_ = 1;
    float accumulator_ = 0;
};

}  // namespace engine
