#pragma once
// Node layers: numbers 0..31 with names. The usual built-in names are set; games add their own.

#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static int NameToLayer(std::string_view name);     // -1 when no layer has that name
    static const std::string& LayerToName(int layer);  // "" for an unnamed or invalid layer
    static void SetName(int layer, std::string name);
    static void Reset();  // back to the built-in names
};

}  // namespace engine
