#pragma once
// The event-chain demo ("uiec" for `housemates --demo uiec`): one box per step family (transform,
// graphic, text, instant, media, control, decorators), each a group with a runner of that family's
// steps. The play button's animator counts the plays in the status line and starts every group's
// runner, 0.1 s apart.
// Node names the tests and scripts use: "UiecDemo", "PlayButton", "Status", "Counter", "Typed",
// "Transform", "Graphic", "Text", "Instant", "Media", "Control", "Decorators", "Blink", "Lamp".

namespace engine {
class Node;
}

namespace UIEC {

class UIECDemo {
public:
    static constexpr const char* kTyped = "事件链演示";
    static engine::Node* Build();  // the demo canvas, a scene root
    static void Register();        // adds "uiec" to the demo registry
};

}  // namespace UIEC
