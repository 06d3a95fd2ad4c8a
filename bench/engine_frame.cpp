// One frame of 2,000 nodes: every node has a component that moves it in Update and a sprite drawn
// by a SpriteRenderer through the main camera (the world sprites' real path: sorting, placement,
// textured quads), on the none backend (the draw calls are made, nothing is drawn).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"

namespace {

class Bob : public engine::Component {
protected:
    void Update() override {
        engine::Vec3 p = node()->transform()->localPosition();
        p.y += std::sin(static_cast<float>(engine::Time::time())) * 0.001f;
        node()->transform()->SetLocalPosition(p);
    }
};

void BuildScene(int groups, int perGroup) {
    engine::Node* cam = engine::Node::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
    std::vector<uint8_t> px(20 * 20 * 4, 200);
    auto sprite = engine::Sprite::FromTexture(engine::Texture::FromPixels(20, 20, std::move(px)));
    for (int g = 0; g < groups; ++g) {
        engine::Node* group = engine::Node::Create("Group" + std::to_string(g));
        for (int i = 0; i < perGroup; ++i) {
            engine::Node* n = engine::Node::Create("Item" + std::to_string(i), group);
            n->transform()->SetLocalPosition(
                {static_cast<float>(i * 7 % 700) / 100 - 3.5f, static_cast<float>(g * 60) / 100 - 6, 0});
            n->AddComponent<Bob>();
            auto* r = n->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(sprite);
            r->SetSortingOrder(i % 7);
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
