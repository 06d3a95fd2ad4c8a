// One frame of 2,000 nodes: every node has a component that moves it in Update and a flat
// rectangle; one canvas pass walks the tree and draws them (as a UI canvas does), on the none
// backend (the draw calls are made, nothing is drawn).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/loop/Engine.h"
#include "engine/render/Render.h"
#include "engine/time/Time.h"

namespace {

class Bob : public engine::Component {
protected:
    void Update() override {
        auto* rt = node()->rectTransform();
        engine::Vec2 p = rt->anchoredPosition();
        rt->SetAnchoredPosition({p.x, p.y + std::sin(static_cast<float>(engine::Time::time())) * 0.1f});
    }
};

class Flat : public engine::Component {
public:
    engine::Color color = engine::Color::FromBytes(200, 100, 50);
};

// One draw pass for the whole subtree, in tree order.
class CanvasPass : public engine::Component {
protected:
    void OnEnable() override {
        pass_ = engine::Render::AddPass(engine::Render::kUiPass,
                                        [this](engine::Renderer& r) { Draw(*node(), r); });
    }
    void OnDisable() override { engine::Render::RemovePass(pass_); }

private:
    static void Draw(const engine::Node& n, engine::Renderer& r) {
        if (!n.activeInHierarchy()) return;
        if (auto* f = n.GetComponent<Flat>()) {
            engine::Rect s = n.rectTransform()->ScreenRect();
            r.FillRect({s.x, s.y, s.width, s.height}, f->color);
        }
        for (int i = 0; i < n.childCount(); ++i) Draw(*n.GetChild(i), r);
    }
    int pass_ = 0;
};

void BuildScene(int groups, int perGroup) {
    engine::Node* canvas = engine::Node::CreateUI("Canvas");
    canvas->rectTransform()->SetSizeDelta({720, 1280});
    canvas->AddComponent<CanvasPass>();
    for (int g = 0; g < groups; ++g) {
        engine::Node* group = engine::Node::CreateUI("Group" + std::to_string(g), canvas);
        group->rectTransform()->StretchToParent();
        for (int i = 0; i < perGroup; ++i) {
            engine::Node* n = engine::Node::CreateUI("Item" + std::to_string(i), group);
            n->rectTransform()->SetSizeDelta({20, 20});
            n->rectTransform()->SetAnchoredPosition(
                {static_cast<float>(i * 7 % 700) - 350, static_cast<float>(g * 60) - 600});
            n->AddComponent<Bob>();
            n->AddComponent<Flat>();
        }
    }
}

void BM_Frame2000Nodes(benchmark::State& state) {
    engine::EngineOptions o;
    o.backend = engine::RenderBackend::None;
    o.silentAudio = true;  // the frame, not the sound device, is measured
    engine::Engine::Start(o);
    BuildScene(20, 100);  // 2,000 nodes (plus 21 containers)
    engine::Engine::Step(1.0 / 60);
    for (auto _ : state) engine::Engine::Step(1.0 / 60);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_Frame2000Nodes)->Unit(benchmark::kMicrosecond);

void BM_Update2000NodesNoDraw(benchmark::State& state) {
    engine::EngineOptions o;
    o.backend = engine::RenderBackend::None;
    o.silentAudio = true;  // the frame, not the sound device, is measured
    o.renderEveryFrame = false;
    engine::Engine::Start(o);
    BuildScene(20, 100);
    engine::Engine::Step(1.0 / 60);
    for (auto _ : state) engine::Engine::Step(1.0 / 60);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_Update2000NodesNoDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
