#pragma once
// In-place exchange sort with a caller's order. condition(a, b) is true when a may stay before b:
// a strict condition exchanges equal neighbours, a non-strict one keeps their order.

#include <utility>
#include <vector>

class ArrayHelper {
public:
    template <class T, class Condition>
    static void Sort(std::vector<T>& array, Condition condition) {
        const size_t n = array.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            for (size_t j = 0; j + 1 < n - i; ++j) {
                if (!condition(array[j], array[j + 1])) std::swap(array[j], array[j + 1]);
            }
        }
    }
};
