#pragma once
// The physics of the scene: queries over the collider components, layer masks by name, contact
// messages to components, and the fixed step. While any physics component exists a FixedUpdate
// frame hook syncs moved transforms into bodies, steps the main world by Time::fixedDeltaTime()
// (scaled time) and writes moving bodies back to their transforms.

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider2D;
class Component;
class Rigidbody2D;
class Node;

struct Collision2D {
    Collider2D* collider = nullptr;  // the other collider
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    Node* node() const;  // the other collider's node
};

// Components that want contact messages derive from this as well as from Component. Messages go to
// such components on the collider's node and, when different, on its rigidbody's node.
class PhysicsMessages {
public:
    virtual ~PhysicsMessages() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

class Physics2D {
public:
    static constexpr uint32_t kAllLayers = PhysicsWorld::kAllLayers;
    // The mask of the named layers (engine Layers); unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> layerNames);

    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
    static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f,
                                               uint32_t layerMask = kAllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = 1e6f,
                                                uint32_t layerMask = kAllLayers);

    static void SetGravity(Vec2 pixelsPerSecond2) { PhysicsWorld::Main().SetGravity(pixelsPerSecond2); }
    static Vec2 gravity() { return PhysicsWorld::Main().gravity(); }

    static void Step();   // one fixed step (the frame hook)
    static void Reset();  // a fresh main world; components must be gone (after the scene reset)

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    static void Register(Component* c);
    static void Unregister(Component* c);
};

}  // namespace engine
