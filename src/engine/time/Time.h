#pragma once
// Frame time: scaled and unscaled delta, time scale, frame count, real time since start.
// The frame loop calls BeginFrame once per frame; everything else only reads.

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return delta_; }  // scaled; 0 while the scale is 0
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float timeScale() { return scale_; }
    static void setTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return frames_; }
    static double realtimeSinceStartup() { return realtime_; }
    static double time() { return scaledTotal_; }  // scaled seconds since start
    static float maximumDeltaTime() { return maxDelta_; }
    static void setMaximumDeltaTime(float s) { maxDelta_ = s; }
    static float fixedDeltaTime() { return fixedDelta_; }  // the physics step, scaled seconds
    static void setFixedDeltaTime(float s) { fixedDelta_ = s > 0 ? s : fixedDelta_; }

    // Starts a frame that took `realSeconds`: clamps it (a stall does not fast-forward the game),
    // then derives the scaled delta.
    static void BeginFrame(double realSeconds);
    static void Reset();  // back to the state at process start (tests, restarts)

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float scale_ = 1;
    static inline float maxDelta_ = 1.0f / 3.0f;
    static inline float fixedDelta_ = 0.02f;
    static inline int64_t frames_ = 0;
    static inline double realtime_ = 0;
    static inline double scaledTotal_ = 0;
};

}  // namespace engine
