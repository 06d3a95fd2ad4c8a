/*
 * Turns each frame's real duration into the shared clock values that the rest of the engine reads.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
    // Real time takes the unclamped duration: a 2 s stall adds 2 here but at most maxDelta_ to the
    // delta.
    realtime_ += std::max(0.0, realSeconds);
    unscaledDelta_ = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(maxDelta_)));
    delta_ = unscaledDelta_ * scale_;
    scaledTotal_ += delta_;
    ++frames_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    scale_ = 1;
    maxDelta_ = 1.0f / 3.0f;
    fixedDelta_ = 0.02f;
    frames_ = 0;
    realtime_ = scaledTotal_ = 0;
}

}  // namespace engine
