#pragma once
// Sorting layers for world sprites: named, drawn in the order of the list (the first at the back).
// "Default" is always there; games set their own list at start.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static void Set(std::vector<std::string> names);  // "Default" is added at the front if missing
    static const std::vector<std::string>& Names();
    // The draw rank of a layer; an unknown name logs once and ranks as "Default".
    static int Rank(std::string_view name);
    static void Reset();  // back to just "Default"
};

}  // namespace engine
