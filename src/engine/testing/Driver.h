#pragma once
// The headless test driver: an engine on a chosen backend, stepped with a fixed dt, and input sent
// through the real path (Input's injection, then the UI event system in the PointerEvents phase).
// Targets are paths "root/a/b" or "#Name" (the first node of that name, breadth-first over the
// scene; "#Name/a/b" continues below it). Positions are design pixels, y down.
// Frames are simulated, so the network's answers take no game time: after each frame the driver
// waits (in real time) for the requests under way, and their callbacks run in the next frame. With
// that wait turned off, a request spans frames as in play (its answer is handled in the first frame
// after it came), so a run can also end between a request and its answer.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/time/DeviceClock.h"

namespace engine {

class Node;

class Driver {
public:
    static constexpr double kDefaultDt = 1.0 / 60;
    static constexpr int64_t kDefaultUtc = 1767225600;  // 2026-01-01 00:00 UTC

    // Resets the engine, starts `backend` (drawing only for screenshots) and installs a fake
    // device clock. Check ok() when the backend may fail to start.
    explicit Driver(RenderBackend backend = RenderBackend::Offscreen);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    bool ok() const { return ok_; }

    void Advance(double seconds, double dt = kDefaultDt);  // whole frames covering `seconds`
    void Step(int frames = 1, double dt = kDefaultDt);
    void SetTimeScale(float scale);
    // On (the default), each frame waits for the requests under way; turning it on again waits for
    // them at once, so their answers are handled in the next frame.
    void SetAwaitTransfers(bool await);
    // Waits at most `seconds` of wall time for the requests under way (for `net async` runs whose
    // next step needs an answer the peer does not hold); true when none is left.
    bool AwaitTransfersFor(double seconds);
    FakeDeviceClock& clock() { return *clock_; }
    LogCapture& log() { return log_; }

    // Input on a target's centre. Each runs the frames the event system needs to see it (one per
    // event). False (with a log line) when the target is missing or not shown.
    bool Tap(const std::string& target);
    bool Press(const std::string& target);
    bool Release(const std::string& target);
    bool Drag(const std::string& target, float dx, float dy, int steps = 8);
    void Type(const std::string& text);
    void Key(const std::string& name);
    void Focus(bool gained);

    // Reading the scene.
    static Node* Find(const std::string& target);
    static std::optional<std::string> Text(const std::string& target);  // own text, else first below
    static std::optional<std::string> TextOf(const Node& node);
    // Effectively active, non-zero scale through the parents, alpha above 0 (canvas groups through
    // the parents and the node's own graphic).
    static bool Shown(const std::string& target);
    static bool IsShown(const Node& node);
    static std::optional<Vec2> Centre(const Node& node);
    // Whether a screen point lies on the logical screen: a press there could not reach the game.
    static bool OnScreen(Vec2 p);
    // The subtree (every root when target is empty): one line per node, indented by depth:
    // name, active, shown and text.
    static std::string Tree(const std::string& target = "");

    bool Screenshot(const std::string& file);
    std::optional<Color32> Pixel(int x, int y);  // draws the scene, then reads a design pixel

private:
    bool Pointer(const std::string& target, int phase);
    bool ok_ = false;
    bool awaitTransfers_ = true;
    std::shared_ptr<FakeDeviceClock> clock_;
    LogCapture log_;
};

}  // namespace engine
