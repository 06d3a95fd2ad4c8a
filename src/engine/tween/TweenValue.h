#pragma once
// Arithmetic that tweens need of a value type, for numbers and for any struct with public
// x, y (and z) or r, g, b, a float fields. Integers interpolate in float and round.

#include <cmath>
#include <type_traits>

namespace engine::tweenvalue {

template <class T>
concept ColorLike = requires(T c) {
    c.r;
    c.g;
    c.b;
    c.a;
};
template <class T>
concept Vec3Like = requires(T v) {
    v.x;
    v.y;
    v.z;
};
template <class T>
concept Vec2Like = requires(T v) {
    v.x;
    v.y;
}
&&!Vec3Like<T>;

// Applies f to every component of a and b.
template <class T, class F>
T Zip(const T& a, const T& b, F f) {
    if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(f(a, b));
    } else {
        T r = a;
        if constexpr (ColorLike<T>) {
            r.r = f(a.r, b.r), r.g = f(a.g, b.g), r.b = f(a.b, b.b), r.a = f(a.a, b.a);
        } else {
            r.x = f(a.x, b.x), r.y = f(a.y, b.y);
            if constexpr (Vec3Like<T>) r.z = f(a.z, b.z);
        }
        return r;
    }
}

template <class T>
T Add(const T& a, const T& b) {
    return Zip(a, b, [](auto x, auto y) { return x + y; });
}
template <class T>
T Sub(const T& a, const T& b) {
    return Zip(a, b, [](auto x, auto y) { return x - y; });
}
template <class T>
T Scale(const T& a, float s) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::lround(static_cast<double>(a) * s));
    } else {
        return Zip(a, a, [s](auto x, auto) { return x * s; });
    }
}
template <class T>
T Round(const T& a) {
    if constexpr (std::is_integral_v<T>) {
        return a;
    } else {
        return Zip(a, a, [](auto x, auto) { return std::round(x); });
    }
}
// start + change * t
template <class T>
T Lerp(const T& start, const T& change, float t) {
    return Add(start, Scale(change, t));
}

}  // namespace engine::tweenvalue
