/*
 * Turns a list of polylines into a vertex mesh, rebuilt from nothing on each LateUpdate. Rebuild
 * sends every non-empty line that starts under the vertex limit through DrawLine, which emits
 * segment, joint and cap quads and finishes with the markers. OnDraw does not read this mesh: it
 * paints from the same line list, so the vertex limit has no effect there. Both paths divide sizes
 * by the scale cached in OnEnable.
 */
#include "ui/widgets/UICLineRenderer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/ColorText.h"

namespace {

constexpr float kDeg2Rad90 = 1.5707964f;
constexpr float kDegToRad = 3.14159265f / 180;
const engine::Vec2 kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

engine::Color32 Bytes(engine::Color c) {
    return {engine::ColorByte(c.r), engine::ColorByte(c.g), engine::ColorByte(c.b), engine::ColorByte(c.a)};
}

}  // namespace

void UICLineRenderer::OnEnable() {
    float s = transform()->localScale().x;
    _rectScaleX = std::fabs(s) > 1e-6f ? s : 1;  // a zero scale draws nothing anyway
}

void UICLineRenderer::LateUpdate() {
    Rebuild(engine::Time::deltaTime());
}

void UICLineRenderer::Rebuild(float dt) {
    vh_.clear();
    vertCount = 0;
    for (auto& line : uIlines) {
        if (line.points.empty()) continue;
        // Tested before a line, not inside it: a line begun at 63,996 vertices is written whole
        // and may end above the limit.
        if (vertCount < kVertLimit) {
            DrawLine(line, dt);
        } else {
            engine::Log::Info("<!> Vert limit reached. Some lines may not be drawn");
        }
        vertCount = static_cast<int>(vh_.size());
    }
}

void UICLineRenderer::Quad(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Color color,
                           bool fanCorners) {
    engine::Color32 c32 = Bytes(color);
    const engine::Vec2 p[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) vh_.push_back({p[i], c32, kUv[fanCorners ? (i + 3) % 4 : i]});
}

void UICLineRenderer::DrawLine(UIConnectLine& line, float dt) {
    const auto& pts = line.points;
    size_t n = pts.size();
    engine::Vec2 lastPos2, lastPos3;
    // Comparing k + 1 with n avoids the unsigned wrap of n - 1. A single point gives no pass, so
    // neither quads nor caps.
    for (size_t k = 0; k + 1 < n; ++k) {
        engine::Vec2 p = pts[k], q = pts[k + 1];
        // The angle is perpendicular to the segment. From (0, 0) to (10, 0) with width 4 and scale
        // 1 it is 270 degrees, so d is (0, -2) and the quad spans y from -2 to 2.
        float a = std::atan2(p.y - q.y, p.x - q.x) + kDeg2Rad90;
        float h = line.width / _rectScaleX / 2;
        engine::Vec2 d{std::cos(a) * h, std::sin(a) * h};
        engine::Vec2 pos0 = p + d, pos1 = p - d, pos2 = q - d, pos3 = q + d;
        Quad(pos0, pos1, pos2, pos3, line.color);
        if (k >= 1) {
            // Joins the previous segment's end edge to this one's start edge; where the direction
            // does not change the edges coincide and the quad has no area.
            Quad(lastPos3, lastPos2, pos1, pos0, line.color);
        } else {
            DrawCap(p, a + line.capStartAngleOffset * kDegToRad, line.capStartSize, line.capStartType,
                    line.capStartColor);
        }
        if (k + 2 == n) {
            DrawCap(q, a + line.capEndAngleOffset * kDegToRad, line.capEndSize, line.capEndType, line.capEndColor);
        }
        lastPos2 = pos2;
        lastPos3 = pos3;
    }
    DrawMarkers(line, dt);
}

// The size is a half-extent: 5 at scale 1 gives a square 10 across. With the angle DrawLine
// computes, v points from the segment's first point to its second.
void UICLineRenderer::DrawCap(engine::Vec2 c, float b, float s, CapTypeEnum shape, engine::Color color) {
    if (shape == CapTypeEnum::none) return;
    float r = s / _rectScaleX;
    engine::Vec2 u{std::cos(b) * r, std::sin(b) * r};
    engine::Vec2 v{-std::sin(b) * r, std::cos(b) * r};
    switch (shape) {
        case CapTypeEnum::Square:
            Quad(c + u + v, c - u + v, c - u - v, c + u - v, color);
            break;
        case CapTypeEnum::Triangle:
            // The apex is passed twice, so the quad collapses into a triangle pointing along v.
            Quad(c + v, c + v, c - u - v, c + u - v, color);
            break;
        case CapTypeEnum::Circle: {
            engine::Vec2 prev = c;
            // Pass 0 only moves prev from the centre to the rim, with a quad of no area; pass 10
            // is back at 360 degrees and closes the circle.
            for (int j = 0; j <= 10; ++j) {
                float t = 36.0f * j * kDegToRad;
                engine::Vec2 rj = c + engine::Vec2{std::cos(t), std::sin(t)} * r;
                Quad(prev, rj, c, c, color, true);
                prev = rj;
            }
            break;
        }
        default:
            break;
    }
}

// Markers need a line of some length: one point or a zero length shows none.
void UICLineRenderer::DrawMarkers(UIConnectLine& line, float dt) {
    UICLineAnimation& m = line.lineAnimation;
    if (!m.isActive || line.points.size() < 2 || line.length <= 0 || m.pointCount < 1) return;
    for (int i = 0; i < m.pointCount; ++i) {
        float t;
        float offset = static_cast<float>(i) / static_cast<float>(m.pointCount);
        if (m.Type == UICLineAnimation::AnimationTypeEnum::constantSpeed) {
            m.time += std::fabs(dt * m.speed * 100 / line.length);
            if (m.time > 1) m.time = 0;
            t = m.time + offset;
            // Wraps past the end: phase 0.8 plus offset 0.5 is 1.3, drawn at 0.3.
            if (t > 1) t -= 1;
            if (m.speed < 0) t = 1 - t;
        } else {
            // Position follows the clock, not dt: time 3, speed 0.5 and offset 0.25 sum to 1.75,
            // which leaves 0.75.
            t = std::fabs(std::fmod(static_cast<float>(engine::Time::time()) * m.speed + offset, 1.0f));
            if (m.speed < 0) t = 1 - t;
            m.time = t;
        }
        auto [pos, angle] = line.LerpLine(t);
        DrawCap(pos, angle, m.size, m.DrawType, m.color);
    }
}

// The renderer has no free quads: segments draw as turned lines, caps and markers as discs.
void UICLineRenderer::OnDraw(engine::UiDrawContext& ctx) {
    engine::Color tint = DrawColor(ctx);
    for (const auto& line : uIlines) {
        engine::Color c = line.color * tint;
        for (size_t k = 1; k < line.points.size(); ++k) {
            DrawLocalLine(ctx, line.points[k - 1], line.points[k], line.width / _rectScaleX, c);
            // Starting at k = 2 puts discs on inner points only, rounding the joints.
            if (k > 1) DrawLocalDisc(ctx, line.points[k - 1], line.width / _rectScaleX / 2, c);
        }
    }
}
