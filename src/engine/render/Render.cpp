/*
 * Keeps one renderer and an ordered list of draw passes in a single static state. Frame opens the
 * frame with the clear colour, hands the renderer to the passes and closes the frame. Shutdown
 * drops only the renderer, while Reset also clears the passes and the clear colour.
 */
#include "engine/render/Render.h"

#include "engine/core/OrderedCallbacks.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

struct RenderState {
    std::unique_ptr<Renderer> renderer;
    OrderedCallbacks<Renderer&> passes;
    // Ids start at 1, which leaves 0 free to mean that the world pass has not been added.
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
    // The old renderer is destroyed before the new one is made, so the two never exist together.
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
    s.passes.Add(id, order, std::move(draw));
    return id;
}

void Render::RemovePass(int id) {
    State().passes.Remove(id);
}

void Render::SetClearColor(const Color& color) {
    State().clear = color;
}

void Render::Frame() {
    RenderState& s = State();
    if (s.renderer) {
        s.renderer->BeginFrame(s.clear);
        s.passes.Run(*s.renderer);  // a pass added by a pass runs from the next frame
        s.renderer->EndFrame();
    }
}

void Render::Reset() {
    RenderState& s = State();
    s.renderer.reset();
    s.passes.Clear();
    // Lets the next Init add the world pass again. nextId is not restarted, so an id from before
    // the reset cannot match a newer pass.
    s.worldPass = 0;
    s.clear = Color::Black();
    SortingLayers::Reset();
}

}  // namespace engine
