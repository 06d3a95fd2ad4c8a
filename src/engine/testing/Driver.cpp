/*
 * Runs the engine without a player for tests: it steps simulated frames, turns target strings into
 * nodes, sends input to them and reads back text, visibility, tree dumps and pixels. A pointer
 * action goes from Find through IsShown and Centre to a screen point, is injected into Input and
 * is followed by a Step, so its frames have already run when the call returns. The engine, its
 * input and the device clock are reached through statics, so two drivers alive at once would act
 * on the same engine.
 */
#include "engine/testing/Driver.h"

#include <cmath>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/net/Http.h"
#include "engine/render/Render.h"
#include "engine/time/Time.h"

namespace engine {

Driver::Driver(RenderBackend backend) {
    EngineOptions o;
    o.backend = backend;
    o.renderEveryFrame = false;
    o.silentAudio = true;
    ok_ = Engine::Start(o);
    clock_ = std::make_shared<FakeDeviceClock>(kDefaultUtc, 0);
    DeviceClock::Set(clock_);
}

Driver::~Driver() {
    // The fake clock stays installed until the engine is down, so shutdown code still reads the
    // test's time; only then does null bring the system clock back.
    Engine::Shutdown();
    DeviceClock::Set(nullptr);
}

void Driver::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        Engine::Step(dt);
        // An answer is there by the next frame, however long it took.
        if (awaitTransfers_) Http::AwaitTransfers();
    }
}

void Driver::SetAwaitTransfers(bool await) {
    awaitTransfers_ = await;
    if (await) Http::AwaitTransfers();
}

bool Driver::AwaitTransfersFor(double seconds) {
    return Http::AwaitTransfersFor(seconds);
}

void Driver::Advance(double seconds, double dt) {
    if (dt <= 0) return;
    // Rounds up to whole frames: at a dt of 0.02, 0.04 s is 2 frames and 0.05 s is 3. Taking off
    // 1e-9 stops a rounding excess in the quotient from adding a frame.
    Step(static_cast<int>(std::ceil(seconds / dt - 1e-9)), dt);
}

void Driver::SetTimeScale(float scale) {
    Time::setTimeScale(scale);
}

Node* Driver::Find(const std::string& target) {
    if (target.empty()) return nullptr;
    if (target[0] != '#') return Scene::Find(target);
    size_t slash = target.find('/');
    // For "#Menu/Play" the slash is at 5, so the name is the 4 characters after '#' and "Play" is
    // looked up below that node. Without a slash the npos length takes the rest of the string.
    Node* n =
        Scene::FindByName(std::string_view(target).substr(1, slash == std::string::npos ? slash : slash - 1));
    if (!n || slash == std::string::npos) return n;
    return n->Find(std::string_view(target).substr(slash + 1));
}

// Depth-first: the node's own components come before its children, and a child's whole subtree
// before the next child. Inactive nodes are searched too.
std::optional<std::string> Driver::TextOf(const Node& node) {
    for (auto& c : node.components()) {
        if (auto t = c->TextContent()) return t;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (auto t = TextOf(*node.GetChild(i))) return t;
    }
    return std::nullopt;
}

std::optional<std::string> Driver::Text(const std::string& target) {
    Node* n = Find(target);
    return n ? TextOf(*n) : std::nullopt;
}

bool Driver::IsShown(const Node& node) {
    if (!node.activeInHierarchy()) return false;
    // Starts at the node itself, so its own scale and group alpha count as well as its parents'.
    for (const Node* n = &node; n; n = n->parent()) {
        Vec3 s = n->transform()->localScale();
        if (s.x == 0 || s.y == 0) return false;
        for (auto& c : n->components()) {
            if (c->isActiveAndEnabled() && c->GroupAlpha() <= 0) return false;
        }
    }
    // One enabled graphic with alpha above 0 is enough. A node with no enabled graphic, such as a
    // plain container, passes on the parent checks alone.
    bool anyGraphic = false, visibleGraphic = false;
    for (auto& c : node.components()) {
        if (auto a = c->GraphicAlpha(); a && c->isActiveAndEnabled()) {
            anyGraphic = true;
            visibleGraphic = visibleGraphic || *a > 0;
        }
    }
    return !anyGraphic || visibleGraphic;
}

bool Driver::Shown(const std::string& target) {
    Node* n = Find(target);
    return n && IsShown(*n);
}

// The right and bottom edges are exclusive: on a screen 720 wide, x = 719.5 is on it and 720 is
// not.
bool Driver::OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
}

std::optional<Vec2> Driver::Centre(const Node& node) {
    if (const RectTransform* rt = node.rectTransform()) return rt->ScreenRect().center();
    return Screen::WorldToScreen(node.transform()->position());
}

namespace {

void TreeLines(const Node& n, int depth, std::ostringstream& out) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << n.name()
        << (n.activeSelf() ? " active" : " inactive") << (Driver::IsShown(n) ? " shown" : " hidden");
    // Prints only the node's own text; a child's text appears on the child's line.
    for (auto& c : n.components()) {
        if (auto t = c->TextContent()) {
            out << " text=\"" << *t << "\"";
            break;
        }
    }
    out << "\n";
    for (int i = 0; i < n.childCount(); ++i) TreeLines(*n.GetChild(i), depth + 1, out);
}

}  // namespace

std::string Driver::Tree(const std::string& target) {
    std::ostringstream out;
    if (target.empty()) {
        for (Node* r : Scene::Roots()) TreeLines(*r, 0, out);
    } else if (Node* n = Find(target)) {
        TreeLines(*n, 0, out);
    }
    return out.str();
}

// phase: 0 tap, 1 press, 2 release.
bool Driver::Pointer(const std::string& target, int phase) {
    Node* n = Find(target);
    if (!n || !IsShown(*n)) {
        Log::Error("driver: " + target + (n ? " is not shown" : " not found"));
        return false;
    }
    // Taken once, before the press, so a tap releases at the same point even if the press moves
    // the node.
    Vec2 p = *Centre(*n);
    if (!OnScreen(p)) {
        Log::Error("driver: " + target + " is off the screen");
        return false;
    }
    // A tap passes both conditions. Press and release each get their own frame, so the event
    // system sees them apart.
    if (phase != 2) {
        Input::InjectPointerDown(0, p);
        Step();
    }
    if (phase != 1) {
        Input::InjectPointerUp(0, p);
        Step();
    }
    return true;
}

bool Driver::Tap(const std::string& target) {
    return Pointer(target, 0);
}
bool Driver::Press(const std::string& target) {
    return Pointer(target, 1);
}
bool Driver::Release(const std::string& target) {
    return Pointer(target, 2);
}

bool Driver::Drag(const std::string& target, float dx, float dy, int steps) {
    Node* n = Find(target);
    if (!n || !IsShown(*n)) {
        Log::Error("driver: " + target + (n ? " is not shown" : " not found"));
        return false;
    }
    Vec2 from = *Centre(*n);
    if (!OnScreen(from)) {
        Log::Error("driver: " + target + " is off the screen");
        return false;
    }
    Input::InjectPointerDown(0, from);
    Step();
    steps = std::max(1, steps);
    // Moves in equal parts and ends exactly on the full offset: dx = 80 in 8 steps moves 10 pixels
    // a frame. Only the starting point has to be on the screen.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Input::InjectPointerMove(0, {from.x + dx * t, from.y + dy * t});
        Step();
    }
    Input::InjectPointerUp(0, {from.x + dx, from.y + dy});
    Step();
    return true;
}

void Driver::Type(const std::string& text) {
    Input::InjectText(text);
    Step();
}

void Driver::Key(const std::string& name) {
    Input::InjectKey(name);
    Step();
}

void Driver::Focus(bool gained) {
    RawEvent e;
    e.type = gained ? RawEventType::FocusGained : RawEventType::FocusLost;
    Input::Feed(e);  // the same path as the window's event
    Step();
}

bool Driver::Screenshot(const std::string& file) {
    return Engine::Screenshot(file);
}

std::optional<Color32> Driver::Pixel(int x, int y) {
    Renderer* r = Render::Get();
    if (!r) return std::nullopt;
    // Steps do not draw (renderEveryFrame is off), so the scene must be drawn here or the pixel
    // would come from an older picture.
    Render::Frame();
    return r->ReadPixel(x, y);
}

}  // namespace engine
