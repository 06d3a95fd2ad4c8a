/*
 * Wires sprite loading and drawing into the frame loop and takes them out again. The ids of the
 * added hooks are kept in a static list, which both Start and Reset empty first, so a repeated
 * Start does not leave a second set behind.
 */
#include "engine/render/RenderSystem.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/FrameHooks.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

std::vector<int>& Hooks() {
    static std::vector<int> ids;
    return ids;
}

void RemoveHooks() {
    for (int id : Hooks()) FrameHooks::Remove(id);
    Hooks().clear();
}

}  // namespace

bool RenderSystem::Start(const RenderOptions& options) {
    RemoveHooks();
    Render::Reset();
    bool ok = Render::Init(options);
    SpriteAssets::RegisterKind();
    Input::Install();
    Hooks().push_back(FrameHooks::Add(FramePhase::EarlyUpdate, [] { SpriteAssets::Pump(); }));
    // Added even when Init failed; Render::Frame does nothing without a renderer.
    Hooks().push_back(FrameHooks::Add(FramePhase::Render, [] { Render::Frame(); }));
    Render::AddPass(Render::kWorldPass, [](Renderer& r) { SpriteRenderer::DrawWorld(r); });
    return ok;
}

void RenderSystem::Reset() {
    // Hooks go first, so the loop no longer calls into services that are being reset.
    RemoveHooks();
    Render::Reset();
    Input::Reset();
    SpriteAssets::Reset();
    SpriteRenderer::Reset();
    Camera::Reset();
    SortingLayers::Reset();
}

}  // namespace engine
