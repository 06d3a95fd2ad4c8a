#pragma once
// Pins a UI panel over a world point of the house: the panel's centre at the main camera's screen
// point of the target, its scale the camera's starting size over its current size on every axis
// (so panels grow as the player zooms in). Only the position and scale change, which no layout
// reads, so the panel's canvas is not laid out again.

namespace engine {
class Node;
class Transform;
}  // namespace engine

struct PanelPin {
    static float ZoomScale();  // 1 without a camera
    static void Pin(engine::Node& panel, const engine::Node& target);
    static void Pin(engine::Node& panel, const engine::Transform& target);
    // Shows `obj` for `seconds`, restarting the wait when asked again while it shows (the panels' finger).
    static void ShowFor(engine::Node* obj, int& scheduleId, float seconds);
};
