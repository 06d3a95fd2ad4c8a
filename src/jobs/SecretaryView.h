#pragma once
// The secretary window: the hire button (a rewarded video hires, or adds the hire time while
// hired), the hire time left, and the four skill rows.

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class SecretaryView : public BaseView {
public:
    static constexpr int kGuideHireStep = 45200;  // the tutorial's hire: no video

    engine::Node* openTime = nullptr;
    engine::Text* timeText = nullptr;

    void OnOpenSecretary();
    void OnOpenVideoCB(bool success);

    static void BuildLayout(engine::Node& root);

protected:
    void OnEnable() override;
    void Update() override;
};
