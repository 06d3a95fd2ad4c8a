#pragma once
// Demo scenes by name (`housemates --demo NAME`): each builds a small scene in the empty tree.
// The engine registers "scene" (a fixed test picture); other modules register theirs (the UI
// toolkit registers "ui") by calling Register during their start-up.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Demos {
public:
    using Builder = std::function<void()>;
    static void Register(const std::string& name, Builder build);
    static bool Has(const std::string& name);
    static bool Build(const std::string& name);  // false when no demo has that name
    static std::vector<std::string> Names();
};

// The test picture of the "scene" demo, in design pixels (origin top-left): a dark blue
// background, a red square and a green bar; tests check these colours at known pixels.
struct TestScene {
    static constexpr int kSquareX = 260, kSquareY = 440, kSquareSize = 200;  // red
    static constexpr int kBarX = 60, kBarY = 1000, kBarW = 600, kBarH = 80;  // green
};

}  // namespace engine
