#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default", n[1] = "TransparentFX", n[2] = "Ignore Raycast", n[4] = "Water", n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (Names()[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[static_cast<size_t>(layer)] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::Reset() {
    for (int i = 0; i < kCount; ++i) Names()[static_cast<size_t>(i)].clear();
    SetName(0, "Default"), SetName(1, "TransparentFX"), SetName(2, "Ignore Raycast"), SetName(4, "Water");
    SetName(5, "UI");
}

}  // namespace engine
