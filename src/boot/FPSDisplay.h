#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

// On-screen frame time and rate (debug builds): the frame time is smoothed by a tenth of each
// frame's change. Its text, "16.7 ms (60 fps)", is drawn white at the top left over everything
// while the component is enabled.
class FPSDisplay : public engine::Component {
public:
    static constexpr int kDrawPass = 1'000'000;  // after every UI canvas
    float deltaTime = 0;
    std::string Text() const;
    std::optional<std::string> TextContent() const override { return Text(); }
    int FontSize() const;  // screen height x 2 / 100, whole part

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int pass_ = 0;
};
