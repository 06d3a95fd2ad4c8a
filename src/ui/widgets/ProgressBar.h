#pragma once
// A progress bar: draws a fraction by the width or height of its image, by the image's fill amount
// or by switching on a row of nodes one after another. Writing `progress` stores at most 1 (there
// is no lower bound) and redraws at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

enum class ProgressBarMode : int { HORIZONTAL = 0, VERTICAL = 1, FILLED = 2, NODES = 3 };

class ProgressBar : public engine::Component {
public:
    engine::Handle<engine::Image> barImage;
    ProgressBarMode mode = ProgressBarMode::FILLED;
    float totalLength = 100;
    std::vector<engine::Handle<engine::Node>> nodeList;

    float progress() const { return _progress; }
    void SetProgress(float value);
    void SetBarImage();

private:
    float _progress = 0;
};
