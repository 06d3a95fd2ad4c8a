/*
 * Composes a recipe's picture on a float canvas of premultiplied colour and converts it to
 * straight 8-bit RGBA once, at the end. Shapes are filled from a distance function that softens
 * their edges, while glyph and label pictures are resampled by DrawImage. Both routes end in
 * Canvas::Over, so the order of the calls in Paint is the stacking order: background, glyphs as
 * listed, badge. Sizes are mostly fractions of the canvas's shorter side, which lets the same
 * proportions hold on canvases of other sizes.
 */
#include "engine/render/ArtPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

struct Px {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h)) {}
    int w() const { return w_; }
    int h() const { return h_; }
    // Source-over for premultiplied colour: the old pixel keeps the share 1 - c.a. Points outside
    // the canvas are dropped here, so a shape may hang over the border.
    void Over(int x, int y, const Px& c) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a <= 0) return;
        Px& d = px_[size_t(y) * size_t(w_) + size_t(x)];
        float k = 1 - c.a;
        d = {c.r + d.r * k, c.g + d.g * k, c.b + d.b * k, c.a + d.a * k};
    }
    ArtImage ToImage() const {
        ArtImage out{w_, h_, std::vector<uint8_t>(px_.size() * 4)};
        auto byte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        for (size_t i = 0; i < px_.size(); ++i) {
            const Px& p = px_[i];
            // Undoes the premultiplying, since ArtImage holds straight alpha: red 0.25 at alpha
            // 0.5 becomes 0.5, byte 128. The zero case avoids a division by zero and leaves a
            // clear pixel black.
            float inv = p.a > 0 ? 1 / p.a : 0;
            out.rgba[i * 4 + 0] = byte(p.r * inv);
            out.rgba[i * 4 + 1] = byte(p.g * inv);
            out.rgba[i * 4 + 2] = byte(p.b * inv);
            out.rgba[i * 4 + 3] = byte(p.a);
        }
        return out;
    }

private:
    int w_, h_;
    std::vector<Px> px_;
};

struct Box {
    float x0, y0, x1, y1;
};

// Signed distance from (px,py) to a rounded box (negative inside).
float RoundBoxDistance(float px, float py, const Box& b, float radius) {
    float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    float hw = (b.x1 - b.x0) / 2, hh = (b.y1 - b.y0) / 2;
    radius = std::clamp(radius, 0.0f, std::min(hw, hh));
    // How far the point lies beyond the core box that remains once the radius is taken off each
    // side. For a box from 0 to 10 with radius 2, the corner point (10,10) gives 2 and 2, so the
    // distance is 2.83 - 2 = 0.83: outside the rounded corner.
    float qx = std::abs(px - cx) - (hw - radius), qy = std::abs(py - cy) - (hh - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Fills a rounded box, top colour to bottom colour, its edge softened over `soft` pixels.
void FillBox(Canvas& c, const Box& b, float radius, const Color& top, const Color& bottom, float soft = 1) {
    int y0 = std::max(0, int(std::floor(b.y0 - soft))), y1 = std::min(c.h(), int(std::ceil(b.y1 + soft)));
    int x0 = std::max(0, int(std::floor(b.x0 - soft))), x1 = std::min(c.w(), int(std::ceil(b.x1 + soft)));
    for (int y = y0; y < y1; ++y) {
        // Gradient position of the row's centre. Rows in the soft margin clamp to the end colours,
        // and the minimum of 1 keeps a flat box from dividing by zero.
        float t = std::clamp((y + 0.5f - b.y0) / std::max(1.0f, b.y1 - b.y0), 0.0f, 1.0f);
        Color col = Mix(top, bottom, t);
        for (int x = x0; x < x1; ++x) {
            float d = RoundBoxDistance(x + 0.5f, y + 0.5f, b, radius);
            // Coverage is one half on the edge itself and reaches 1 and 0 at half of `soft` to
            // either side.
            float cover = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
            float a = col.a * cover;
            c.Over(x, y, {col.r * a, col.g * a, col.b * a, a});
        }
    }
}

void PaintBackground(Canvas& c, const ArtBackground& bg) {
    if (bg.shape == ArtShape::None) return;
    const float side = float(std::min(c.w(), c.h()));
    const float margin = side * 0.03f;
    const float drop = bg.shadow ? side * 0.045f : 0;
    // The bottom gives up the shadow's drop as well, so the shifted shadow still fits: with a side
    // of 128 the box ends at 118.4 and its shadow at 124.16.
    Box box{margin, margin, c.w() - margin, c.h() - margin - drop};
    float radius = bg.radius * side;
    if (bg.shape == ArtShape::Circle) {
        float r = std::min(box.x1 - box.x0, box.y1 - box.y0) / 2;
        float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        box = {cx - r, cy - r, cx + r, cy + r};
        radius = r;
    } else if (bg.shape == ArtShape::Pill) {
        radius = std::min(box.x1 - box.x0, box.y1 - box.y0) / 2;
    }
    if (bg.shadow) {
        Box s{box.x0, box.y0 + drop, box.x1, box.y1 + drop};
        Color shade{0.1f, 0.05f, 0.05f, 0.3f};
        FillBox(c, s, radius, shade, shade, std::max(1.5f, side * 0.025f));
    }
    float ow = bg.outline.a > 0 ? bg.outlineWidth * side : 0;
    if (ow > 0) FillBox(c, box, radius, bg.outline, bg.outline);
    Box inner{box.x0 + ow, box.y0 + ow, box.x1 - ow, box.y1 - ow};
    // Laid over the full outline box, leaving a rim of width ow. Taking ow off the radius too
    // keeps that rim even around the corners.
    FillBox(c, inner, std::max(0.0f, radius - ow), bg.fill, bg.fill2);
}

Px Sample(const ArtImage& img, float sx, float sy) {
    // Pixel centres sit at half coordinates; the shift makes whole numbers hit a pixel exactly.
    // Neighbours outside the picture are skipped below and count as clear, which fades the
    // picture's border.
    sx -= 0.5f;
    sy -= 0.5f;
    int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
    float fx = sx - x0, fy = sy - y0;
    Px out;
    for (int k = 0; k < 4; ++k) {
        int x = x0 + (k & 1), y = y0 + (k >> 1);
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
        float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        const uint8_t* p = &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
        float a = p[3] / 255.0f * w;
        out.r += p[0] / 255.0f * a;
        out.g += p[1] / 255.0f * a;
        out.b += p[2] / 255.0f * a;
        out.a += a;
    }
    return out;
}

// Draws `img` centred at (cx,cy), `scale` times its size, turned `degrees` clockwise, tinted.
void DrawImage(Canvas& c, const ArtImage& img, float cx, float cy, float scale, float degrees, const Color& tint) {
    if (img.empty() || scale <= 0) return;
    const float rad = degrees * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Half the diagonal covers the picture at any angle; the extra pixel leaves room for the faded
    // border.
    const float reach = 0.5f * std::hypot(float(img.width), float(img.height)) * scale + 1;
    const int x0 = std::max(0, int(cx - reach)), x1 = std::min(c.w(), int(cx + reach) + 1);
    const int y0 = std::max(0, int(cy - reach)), y1 = std::min(c.h(), int(cy + reach) + 1);
    const int n = scale < 0.6f ? 3 : 2;  // samples per side of an output pixel
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Px sum;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    float dx = x + (i + 0.5f) / n - cx, dy = y + (j + 0.5f) / n - cy;
                    // Works backwards from output to picture, turning the offset by the opposite
                    // angle, so no output pixel is left as a hole. With y down, 90 degrees puts
                    // the picture's right side at the bottom.
                    float ux = dx * cs + dy * sn, uy = -dx * sn + dy * cs;
                    Px s = Sample(img, ux / scale + img.width / 2.0f, uy / scale + img.height / 2.0f);
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
                }
            }
            float k = 1.0f / float(n * n);
            // The colour is premultiplied, so the tint's alpha has to scale the colour channels as
            // well as the alpha.
            c.Over(x, y, {sum.r * k * tint.r * tint.a, sum.g * k * tint.g * tint.a, sum.b * k * tint.b * tint.a,
                          sum.a * k * tint.a});
        }
    }
}

void PaintBadge(Canvas& c, const ArtRecipe& r, GlyphSource& glyphs) {
    const ArtBadge& badge = r.badge;
    if (badge.kind == ArtBadgeKind::None || badge.text.empty()) return;
    const float side = float(std::min(c.w(), c.h()));
    const Color white = Color::White();
    if (badge.kind == ArtBadgeKind::Stars) {
        int n = 0;
        // A non-digit sets 99, and the cap holds it there through later digits, so "x1" ends as
        // five stars, as does "12"; "0" draws none.
        for (char ch : badge.text) n = std::isdigit(static_cast<unsigned char>(ch)) ? std::min(99, n * 10 + (ch - '0')) : 99;
        n = std::clamp(n, 0, 5);  // a text that is no small number shows five
        ArtImage star = glyphs.Emoji("⭐");
        if (star.empty() || n == 0) return;
        float size = side * (n > 3 ? 0.2f : 0.24f);
        float scale = size / float(star.height);
        for (int i = 0; i < n; ++i) {
            // Centres the row: three stars get offsets of -1, 0 and 1 steps, two get -0.5 and 0.5.
            // A step is 0.92 of a star's size, so neighbours overlap slightly.
            float x = c.w() / 2.0f + (i - (n - 1) / 2.0f) * size * 0.92f;
            DrawImage(c, star, x, c.h() - size * 0.6f, scale, 0, white);
        }
        return;
    }
    // Asks whether the recipe lists glyphs, not whether they were drawn: a letter stays on its
    // small plate even if the font lacked the emoji.
    const bool alone = badge.kind == ArtBadgeKind::Letter && r.glyphs.empty();
    const int pixels = int(side * (alone ? 0.62f : 0.26f));
    ArtImage label = glyphs.Label(badge.text, std::max(6, pixels), white);
    if (label.empty()) return;
    if (alone) {
        DrawImage(c, label, c.w() / 2.0f, c.h() / 2.0f, 1, 0, white);
        return;
    }
    // A plate in the bottom-right corner (levels) or the top-right corner (letters).
    float h = side * 0.34f, w = std::max(h, label.width + side * 0.14f);
    // The right edge is fixed, so a longer label widens the plate to the left.
    float x1 = c.w() - side * 0.02f, x0 = x1 - w;
    float y0 = badge.kind == ArtBadgeKind::Level ? c.h() - h - side * 0.02f : side * 0.02f;
    Box plate{x0, y0, x1, y0 + h};
    Color edge = Color::White();
    Color fill = badge.kind == ArtBadgeKind::Level ? Color::FromBytes(0xE8, 0x6A, 0x1E) : Color::FromBytes(0x8E, 0x3F, 0xC6);
    FillBox(c, plate, h / 2, edge, edge);
    Box inner{x0 + side * 0.025f, plate.y0 + side * 0.025f, x1 - side * 0.025f, plate.y1 - side * 0.025f};
    // h / 2 is more than half the inset height; RoundBoxDistance cuts it back, which keeps the
    // ends fully round.
    FillBox(c, inner, h / 2, fill, fill);
    DrawImage(c, label, (x0 + x1) / 2, (plate.y0 + plate.y1) / 2, 1, 0, white);
}

}  // namespace

ArtImage ArtPainter::Paint(const ArtRecipe& r, GlyphSource& glyphs) {
    Canvas c(r.width, r.height);
    PaintBackground(c, r.background);
    const float side = float(std::min(r.width, r.height));
    for (const ArtGlyph& g : r.glyphs) {
        ArtImage img = glyphs.Emoji(g.text);
        if (img.empty()) continue;
        // Fits 80% of the shorter side in height or 92% of the canvas width, whichever is smaller,
        // before the recipe's own scale. On a 128 square, a 200x100 picture gets min(1.024,
        // 0.589), so its width decides.
        float scale = g.scale * std::min(0.8f * side / float(img.height), 0.92f * r.width / float(img.width));
        DrawImage(c, img, r.width / 2.0f + g.x * r.width, r.height / 2.0f + g.y * r.height, scale, g.rotation, r.tint);
    }
    PaintBadge(c, r, glyphs);
    return c.ToImage();
}

}  // namespace engine
