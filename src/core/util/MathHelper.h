#pragma once
// Clamping and range mapping, design-to-screen scaling, a parabolic arc and a shuffled copy.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/random/Random.h"

class MathHelper {
public:
    static constexpr engine::Vec2 designSize{720, 1280};  // design resolution, width x height

    // val raised to min, then lowered to max (so max wins when min > max).
    static int InArea(int val, int min, int max) {
        if (val < min) val = min;
        return val > max ? max : val;
    }
    static float InArea(float val, float min, float max) {
        if (val < min) val = min;
        return val > max ? max : val;
    }
    static float MappingRange(float num, float min, float max, float newMin, float newMax) {
        return (num - min) * ((newMax - newMin) / (max - min)) + newMin;
    }

    // A length given at the design resolution, scaled to the screen width.
    static float DesignSizeToRealitySizeValue(float value) {
        return value * static_cast<float>(engine::Screen::width()) / designSize.x;
    }

    // The point at fraction t of a straight line from start to end, lifted in y by
    // 4 * (height * t - height * t^2): 0 at both ends, `height` at t = 0.5. V has x, y (and z).
    template <class V>
    static V Parabola(const V& start, const V& end, float height, float t) {
        V p = start;
        p.x = start.x + (end.x - start.x) * t;
        p.y = start.y + (end.y - start.y) * t;
        if constexpr (requires { p.z; }) p.z = start.z + (end.z - start.z) * t;
        p.y += 4 * (height * t - height * t * t);
        return p;
    }

    // A new list with the elements in uniformly random order: each element in turn is inserted at a
    // position drawn from the start to the end of the list built so far. The input is unchanged.
    template <class T>
    static std::vector<T> RandomList(const std::vector<T>& list) {
        std::vector<T> out;
        out.reserve(list.size());
        for (const T& item : list) {
            int at = engine::Random::Range(0, static_cast<int>(out.size()) + 1);
            out.insert(out.begin() + at, item);
        }
        return out;
    }
};
