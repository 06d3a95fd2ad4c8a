/*
 * SetProgress caps the fraction and has SetBarImage apply it in the way the mode selects. The
 * other fields are plain and redraw nothing, so call SetBarImage after changing them.
 */
#include "ui/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

void ProgressBar::SetProgress(float value) {
    _progress = std::min(value, 1.0f);
    SetBarImage();
}

void ProgressBar::SetBarImage() {
    engine::Image* img = barImage.get();
    // The image is required in NODES mode too.
    if (!img) return;
    engine::RectTransform* rt = img->rectTransform();
    switch (mode) {
        case ProgressBarMode::HORIZONTAL:
            if (rt)
                rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                              totalLength * _progress);
            break;
        case ProgressBarMode::VERTICAL:
            if (rt)
                rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, totalLength * _progress);
            break;
        case ProgressBarMode::FILLED:
            img->SetFillAmount(_progress);
            break;
        case ProgressBarMode::NODES: {
            float n = static_cast<float>(nodeList.size());
            for (size_t i = 0; i < nodeList.size(); ++i) {
                // Node i switches on at i / n: with 4 nodes, 0.5 lights nodes 0 to 2, and a
                // progress of 0 still lights node 0.
                if (engine::Node* node = nodeList[i].get())
                    node->SetActive(_progress >= static_cast<float>(i) / n);
            }
            break;
        }
    }
}
