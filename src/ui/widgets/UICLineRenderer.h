#pragma once
// A UI graphic that draws its list of polylines (UIConnectLine) as one mesh: a quad per segment, a
// joint quad between segments, optional caps (square, triangle, circle fan) and moving markers.
// The mesh is rebuilt every frame (after the updates) so markers move. Widths and cap sizes are
// divided by the element's horizontal scale (cached when enabled) so lines keep their thickness in
// the parent's units. A line starts only while the mesh holds fewer than 64,000 vertices; the count
// starts again at 0 with every rebuild.

#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "ui/widgets/UIConnectLine.h"

struct UIVertex {
    engine::Vec2 position;
    engine::Color32 color;
    engine::Vec2 uv0;
};

class UICLineRenderer : public engine::Graphic {
public:
    static constexpr int kVertLimit = 64000;

    std::vector<UIConnectLine>& UILines() { return uIlines; }
    const std::shared_ptr<const engine::Texture>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<const engine::Texture> t) { m_Texture = std::move(t); }
    bool IsVertLimitReached() const { return vertCount > kVertLimit - 1; }
    int VertCount() const { return vertCount; }
    const std::vector<UIVertex>& vertices() const { return vh_; }
    float rectScaleX() const { return _rectScaleX; }

    // One mesh population: every line again; `dt` advances constant-speed markers.
    void Rebuild(float dt);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDraw(engine::UiDrawContext& ctx) override;

private:
    void DrawLine(UIConnectLine& line, float dt);
    void DrawCap(engine::Vec2 c, float angle, float size, CapTypeEnum shape, engine::Color color);
    void DrawMarkers(UIConnectLine& line, float dt);
    void Quad(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Color color, bool fanCorners = false);

    std::shared_ptr<const engine::Texture> m_Texture;
    float _rectScaleX = 1;
    int vertCount = 0;
    std::vector<UIConnectLine> uIlines;
    std::vector<UIVertex> vh_;
};
