/*
 * Does the work shared by the backends: it drops draws that cannot show, counts the rest and
 * passes them to the backend's Do methods. Clips form a stack in design coordinates, each entry
 * already cut by those below it. BeginFrame and EndFrame both empty that stack, so a forgotten pop
 * cannot affect the next frame.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Bounds of a quad after rotation, for rejecting draws outside the clip.
Rect RotatedBounds(const TextureDraw& d) {
    if (d.rotation == 0) return d.dst;
    float px = d.dst.x + d.dst.width * d.pivot.x, py = d.dst.y + d.dst.height * d.pivot.y;
    float rad = d.rotation * 3.14159265f / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // Turns the four corners around the pivot and takes their extremes. A 100x20 quad at the
    // origin turned 90 degrees about its centre gives x 40 to 60 and y -40 to 60.
    for (float cx : {d.dst.x, d.dst.Right()}) {
        for (float cy : {d.dst.y, d.dst.Bottom()}) {
            float x = px + (cx - px) * c - (cy - py) * s;
            float y = py + (cx - px) * s + (cy - py) * c;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

void Renderer::BeginFrame(const Color& clear) {
    // Counts are cleared here and not in EndFrame, so they can be read between frames.
    stats_ = {};
    clips_.clear();
    DoBeginFrame(clear);
    ApplyClip(std::nullopt);
}

void Renderer::EndFrame() {
    if (!clips_.empty()) Log::Warning("render: frame ended with unbalanced clip pushes");
    clips_.clear();
    ApplyClip(std::nullopt);
    DoEndFrame();
}

bool Renderer::Clipped(const Rect& bounds) const {
    if (clips_.empty()) return false;
    // Testing the top entry is enough, since it is the intersection of the whole stack.
    return clips_.back().Intersect(bounds).Empty();
}

void Renderer::DrawTexture(const Texture& texture, const TextureDraw& draw) {
    // Handed over before counting, because FillQuad or FillRect counts the draw itself.
    if (&texture == Texture::White().get()) {
        FillQuad(draw);
        return;
    }
    if (draw.tint.a <= 0 || draw.dst.Empty() || Clipped(RotatedBounds(draw))) return;
    ++stats_.drawCalls;
    DoDrawTexture(draw.gray ? *texture.Gray() : texture, draw);
}

void Renderer::FillRect(const Rect& rect, const Color& color) {
    if (color.a <= 0 || rect.Empty() || Clipped(rect)) return;
    ++stats_.drawCalls;
    DoFillRect(rect, color);
}

void Renderer::FillQuad(const TextureDraw& draw) {
    Color color = draw.gray ? draw.tint.Grayscale() : draw.tint;
    // Less than an output pixel across draws nothing, as a texture copy would (a fill would take one).
    Rect out = letterbox().DesignToOutput(draw.dst);
    // The unrotated size is tested, also for turned quads: at scale 0.5, a width of 1.5 units is
    // 0.75 pixels and is skipped.
    if (out.width < 1 || out.height < 1) return;
    if (draw.rotation == 0) {
        FillRect(draw.dst, color);
        return;
    }
    if (color.a <= 0 || draw.dst.Empty() || Clipped(RotatedBounds(draw))) return;
    ++stats_.drawCalls;
    DoFillTurnedQuad(draw, color);
}

void Renderer::PushClip(const Rect& rect) {
    // An empty intersection is pushed as well, so each push still has its matching pop.
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
    ApplyClip(clips_.back());
}

void Renderer::PopClip() {
    if (clips_.empty()) {
        Log::Warning("render: clip pop without push");
        return;
    }
    clips_.pop_back();
    // After the last pop CurrentClip is empty, which turns clipping off in the backend.
    ApplyClip(CurrentClip());
}

std::optional<Rect> Renderer::CurrentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

bool Renderer::Screenshot(const std::filesystem::path& file) {
    Log::Error("render: this backend takes no screenshots: " + file.string());
    return false;
}

std::optional<Color32> Renderer::ReadPixel(int, int) const {
    return std::nullopt;
}

}  // namespace engine
