#include "engine/render/Render.h"

#include <algorithm>
#include <vector>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

struct PassEntry {
    int id;
    int order;
    Render::Pass draw;
};

struct RenderState {
    std::unique_ptr<Renderer> renderer;
    std::vector<PassEntry> passes;  // sorted by order, then by id
    int nextId = 1;
    Color clear = Color::Black();
    int worldPass = 0;
};

RenderState& State() {
    static RenderState s;
    return s;
}

}  // namespace

bool Render::Init(const RenderOptions& options) {
    RenderState& s = State();
    s.renderer.reset();
    s.renderer = CreateRenderer(options);
    SpriteAssets::RegisterKind();
    if (!s.worldPass) s.worldPass = AddPass(kWorldPass, [](Renderer& r) { SpriteRenderer::DrawWorld(r); });
    return s.renderer != nullptr;
}

void Render::Shutdown() {
    State().renderer.reset();
}
Renderer* Render::Get() {
    return State().renderer.get();
}
Letterbox Render::letterbox() {
    return Get() ? Get()->letterbox() : Letterbox{};
}

int Render::AddPass(int order, Pass draw) {
    RenderState& s = State();
    int id = s.nextId++;
    s.passes.push_back({id, order, std::move(draw)});
    std::stable_sort(s.passes.begin(), s.passes.end(),
                     [](const PassEntry& a, const PassEntry& b) { return a.order < b.order; });
    return id;
}

void Render::RemovePass(int id) {
    for (auto& p : State().passes) {
        if (p.id == id) p.draw = nullptr;  // dropped after the current frame
    }
}

void Render::SetClearColor(const Color& color) {
    State().clear = color;
}

void Render::Frame() {
    RenderState& s = State();
    if (s.renderer) {
        s.renderer->BeginFrame(s.clear);
        // By index: a pass may add passes (they are sorted in and run from the next frame).
        std::vector<int> ids;
        for (auto& p : s.passes) ids.push_back(p.id);
        for (int id : ids) {
            auto it = std::find_if(s.passes.begin(), s.passes.end(),
                                   [&](const PassEntry& p) { return p.id == id; });
            if (it != s.passes.end() && it->draw) {
                Pass draw = it->draw;
                draw(*s.renderer);
            }
        }
        s.renderer->EndFrame();
    }
    std::erase_if(s.passes, [](const PassEntry& p) { return !p.draw; });
}

void Render::Reset() {
    RenderState& s = State();
    s.renderer.reset();
    s.passes.clear();
    s.worldPass = 0;
    s.clear = Color::Black();
    SortingLayers::Reset();
}

}  // namespace engine
