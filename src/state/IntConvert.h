#pragma once
// Number conversions that are never undefined: a value that is NaN, infinite or outside the int
// range saturates instead (NaN gives 0), and everything else truncates toward zero as a cast does.

#include <climits>
#include <cmath>

namespace IntConvert {

inline int Trunc(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

inline int Clamp(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace IntConvert
