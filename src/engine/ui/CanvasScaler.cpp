#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::MatchFor(float w, float h) {
    if (h <= 0) return 1;
    // Compare in doubles: 1080/1920 must count as exactly the reference aspect.
    return static_cast<double>(w) / h >= 0.5625 ? 1.0f : 0.0f;
}

CanvasScale CanvasScaler::Compute(float w, float h, float match) {
    CanvasScale s;
    s.match = match;
    if (w <= 0 || h <= 0) return s;
    // Blend in log space, so a half-way match treats a doubling of either side alike.
    double lw = std::log2(w / kReferenceWidth), lh = std::log2(h / kReferenceHeight);
    s.scaleFactor = static_cast<float>(std::exp2(lw + (lh - lw) * match));
    s.width = w / s.scaleFactor;
    s.height = h / s.scaleFactor;
    return s;
}

}  // namespace engine
