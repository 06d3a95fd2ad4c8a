/*
 * Ties the services to the frame loop and drives it. Start brings every service to its start
 * state, opens the renderer, then audio, and registers the hooks and listeners through which
 * Loop::RunFrame reaches input and drawing. Run repeats Step until a quit request or the frame
 * limit, and Shutdown resets everything again. The ids in ownHooks link Start to the next reset,
 * which removes just those hooks.
 */
#include "engine/loop/Engine.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/anim/ClipMotion.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/Loop.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/path/GridGraph.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteAssets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

namespace engine {

namespace {
std::vector<int> ownHooks;  // the hooks Start added; other services' hooks are theirs to remove
}

void Engine::ResetServices() {
    Loop::ResetState();  // the scene first: components may still talk to services while they go
    for (int id : ownHooks) FrameHooks::Remove(id);
    ownHooks.clear();
    Physics2D::Reset();  // after the scene: its bodies are gone
    GridGraph::ResetMain();
    Tweens::Reset();
    SkeletonData::Reset();
    ClipMotion::Reset();
    Ui::Reset();
    SpriteAssets::Reset();
    Render::Reset();
    Input::Reset();
    Audio::Reset();
    Http::Reset();
    Reachability::Reset();
    Host::Reset();
}

// Safe to call again without Shutdown, since the reset removes the hooks of the previous start
// before new ones are added.
bool Engine::Start(const EngineOptions& options) {
    ResetServices();
    RenderOptions ro;
    ro.backend = options.backend;
    ro.width = options.width;
    ro.height = options.height;
    ro.title = options.title;
    // Leaves before audio, hooks and listeners are set up, so a failed start registers nothing.
    if (!Render::Init(ro)) return false;
    // A window runs in real time: loads complete when their work is done, never waited for.
    Assets::SetWaitForLoads(options.backend != RenderBackend::Window);
    renderEveryFrame_ = options.renderEveryFrame;
    Audio::Init(options.silentAudio);
    ownHooks.push_back(FrameHooks::Add(FramePhase::OsEvents, [] {
        Input::PollOsEvents();
        if (Input::quitRequested()) Application::Quit();
    }));
    if (renderEveryFrame_) ownHooks.push_back(FrameHooks::Add(FramePhase::Render, [] { Render::Frame(); }));
    // Added after the drawing hook with the same order value, so it runs after drawing, when the
    // components' updates of this frame have had their chance to read the input.
    ownHooks.push_back(FrameHooks::Add(FramePhase::Render, [] { Input::DropUnread(); }));
    // The listener ids need not be kept, because Input::Reset drops all listeners.
    Input::AddFocusListener([](bool focused) { Application::SetFocus(focused); });
    Input::AddPauseListener([](bool paused) { Application::SetPause(paused); });
    running_ = true;
    return true;
}

void Engine::Shutdown() {
    ResetServices();
    running_ = false;
}

void Engine::Step(double dt) {
    Loop::RunFrame(dt);
}

void Engine::Run(std::optional<long> frames, std::optional<double> fixedDt) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long n = 0; !frames || n < *frames; ++n) {
        if (Application::quitRequested()) break;
        if (fixedDt) {
            Step(*fixedDt);
            continue;
        }
        // A target of zero or less means none is set, and 60 is used.
        int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        auto budget = std::chrono::duration<double>(1.0 / fps);
        auto now = Clock::now();
        std::chrono::duration<double> spent = now - last;
        if (spent < budget) {
            // At 60 frames a second the budget is about 16.7 ms; if 10 ms have passed, this sleeps
            // 6.7 ms. The sleep may last longer, so the clock is read again and the true time goes
            // to Step.
            std::this_thread::sleep_for(budget - spent);
            now = Clock::now();
        }
        Step(std::chrono::duration<double>(now - last).count());
        // The time from before Step, so the work of this frame counts towards the next budget and
        // dt.
        last = now;
    }
}

bool Engine::Screenshot(const std::string& file) {
    Renderer* r = Render::Get();
    if (!r) {
        Log::Error("screenshot: no renderer");
        return false;
    }
    // Owns the temporary renderer until the function returns; r only borrows it.
    std::unique_ptr<Renderer> soft;
    if (r->backend() != RenderBackend::Offscreen) {
        // Pictures come from the software renderer (deterministic); the window or none backend stays.
        RenderOptions o;
        o.backend = RenderBackend::Offscreen;
        soft = CreateRenderer(o);
        if (!soft) return false;
        r = soft.get();
    }
    Render::DrawTo(*r);
    if (!r->Screenshot(file)) {
        Log::Error("screenshot: could not write " + file);
        return false;
    }
    return true;
}

}  // namespace engine
