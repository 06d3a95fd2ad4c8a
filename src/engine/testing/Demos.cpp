/*
 * Keeps a table of named scene builders and runs one on request. The table starts with a built-in
 * test scene, a canvas with three coloured boxes placed from the TestScene constants, and Register
 * adds more.
 */
#include "engine/testing/Demos.h"

#include <map>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Render.h"
#include "engine/testing/ColorRect.h"

namespace engine {
namespace {

// A rect in design pixels (top-left origin, y down) on a full-screen canvas with a bottom-left pivot.
Node* Box(const char* name, Node* parent, float x, float y, float w, float h, Color c, int order) {
    Node* n = Node::CreateUI(name, parent);
    auto* rt = n->rectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    // Flips y, since anchored positions count upwards from the bottom-left corner. If the design
    // height were 1000, a box at y 100 with height 50 would sit at 850.
    rt->SetAnchoredPosition({x, static_cast<float>(Screen::kDesignHeight) - y - h});
    auto* cr = n->AddComponent<ColorRect>();
    cr->color = c;
    cr->order = order;
    return n;
}

void BuildTestScene() {
    Node* canvas = Node::CreateDetached("TestScene");
    canvas->AddComponent<RectTransform>();
    auto* rt = canvas->rectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({Screen::kDesignWidth, Screen::kDesignHeight});
    using T = TestScene;
    // Order 0 puts the background in the first UI pass; the square and the bar go one pass later.
    Box("Background", canvas, 0, 0, Screen::kDesignWidth, Screen::kDesignHeight, Color::FromBytes(20, 30, 90),
        0);
    Box("Square", canvas, T::kSquareX, T::kSquareY, T::kSquareSize, T::kSquareSize,
        Color::FromBytes(230, 40, 40), 1);
    Box("Bar", canvas, T::kBarX, T::kBarY, T::kBarW, T::kBarH, Color::FromBytes(40, 200, 80), 1);
    canvas->SetParent(nullptr, false);
}

// Created on the first call, so Register can be used before main starts.
std::map<std::string, Demos::Builder>& Registry() {
    static std::map<std::string, Demos::Builder> r = {{"scene", BuildTestScene}};
    return r;
}

}  // namespace

void Demos::Register(const std::string& name, Builder build) {
    // An existing name is overwritten, "scene" included.
    Registry()[name] = std::move(build);
}
bool Demos::Has(const std::string& name) {
    return Registry().count(name) > 0;
}

bool Demos::Build(const std::string& name) {
    auto it = Registry().find(name);
    // An unknown name builds nothing.
    if (it == Registry().end()) return false;
    it->second();
    return true;
}

std::vector<std::string> Demos::Names() {
    std::vector<std::string> out;
    // The map is sorted by key, so names come out in alphabetical order, not in order of
    // registration.
    for (auto& [n, b] : Registry()) out.push_back(n);
    return out;
}

}  // namespace engine
