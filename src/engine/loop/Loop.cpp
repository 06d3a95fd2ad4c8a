#include "engine/loop/Loop.h"

#include <cmath>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"

namespace engine {

// Friend of Component and Node: walks the tree and calls the per-frame callbacks.
struct LoopAccess {
    enum class Call { Fixed, Update, Late };

    static void Collect(Node* n, std::vector<Component*>& out) {
        if (!n->activeInHierarchy() || n->covered()) return;
        for (auto& c : n->components()) {
            if (c->started_ && c->enabledCalled_) out.push_back(c.get());
        }
        for (int i = 0; i < n->childCount(); ++i) Collect(n->GetChild(i), out);
    }

    // The list of components to call, collected again only when the tree changed since the last
    // collection (Scene::TreeVersion), so an idle frame walks the tree at most once.
    static const std::vector<Component*>& Collected() {
        static std::vector<Component*> list;
        static uint64_t version = ~uint64_t{0};
        if (version != Scene::TreeVersion()) {
            list.clear();
            for (Node* r : Scene::Roots()) Collect(r, list);
            version = Scene::TreeVersion();
            ++Loop::collections_;
        }
        return list;
    }

    static void Run(Call call) {
        for (Component* c : Collected()) {
            // Destroy is deferred, so the pointer is good; skip what was switched off meanwhile.
            if (!c->enabledCalled_ || !c->isActiveAndEnabled()) continue;
            switch (call) {
                case Call::Fixed:
                    c->FixedUpdate();
                    break;
                case Call::Update:
                    c->Update();
                    break;
                case Call::Late:
                    c->LateUpdate();
                    break;
            }
        }
    }
};

void Loop::RunFrame(double realSeconds) {
    inFrame_ = true;
    Time::BeginFrame(realSeconds);
    FrameHooks::Run(FramePhase::OsEvents);
    FrameHooks::Run(FramePhase::PointerEvents);

    float step = Time::fixedDeltaTime();
    fixedAccumulator_ += Time::deltaTime();
    int maxSteps = static_cast<int>(std::ceil(Time::maximumDeltaTime() / step)) + 1;
    for (int i = 0; i < maxSteps && fixedAccumulator_ >= step; ++i) {
        fixedAccumulator_ -= step;
        Scene::SetUpdating(true);
        LoopAccess::Run(LoopAccess::Call::Fixed);
        Scene::SetUpdating(false);
        FrameHooks::Run(FramePhase::FixedUpdate);
    }
    if (fixedAccumulator_ >= step) fixedAccumulator_ = 0;  // behind after a stall: drop the rest

    Assets::Pump();
    FrameHooks::Run(FramePhase::EarlyUpdate);
    Scene::SetUpdating(true);
    Scene::RunPendingStarts();
    LoopAccess::Run(LoopAccess::Call::Update);
    Scene::SetUpdating(false);
    FrameHooks::Run(FramePhase::Update);
    Scene::SetUpdating(true);
    LoopAccess::Run(LoopAccess::Call::Late);
    Scene::SetUpdating(false);
    FrameHooks::Run(FramePhase::AfterUpdate);
    FrameHooks::Run(FramePhase::Render);
    Scene::FlushDestroyed();
    inFrame_ = false;
}

void Loop::ResetAll() {
    ResetState();
    FrameHooks::Clear();
}

void Loop::ResetState() {
    Scene::Reset();
    Assets::Reset();
    Time::Reset();
    Application::Reset();
    Screen::Reset();
    Layers::Reset();
    fixedAccumulator_ = 0;
    inFrame_ = false;
    Scene::SetUpdating(false);
}

}  // namespace engine
