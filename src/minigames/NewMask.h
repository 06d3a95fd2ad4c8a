#pragma once
// The start and pause overlay of the travel-event games (the eating battle, the photo jigsaw, the
// tap-to-clear board). FIRSTTIME counts `waitTime` down on unscaled time and then offers the begin
// button; PAUSE offers the continue button at once. Once its backdrop has faded in (0.7 s) while it
// still shows, the whole game stands still (the time scale held at 0 under
// TimeScaleReasons::TravelGameMask); begin or continue gives the time back at once, reads the
// network clock again when it is valid, and runs the action when the panel has scaled away. These
// games do not use the pause hub. A disabled overlay gives the time back too.

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class NewMask : public engine::Component {
public:
    enum class MaskType { FIRSTTIME = 0, PAUSE = 1 };
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kFadeInSeconds = 0.7f;
    static constexpr float kFadeOutSeconds = 0.2f;
    static constexpr float kDimAlpha = 0.7f;

    float waitTime = 3;
    engine::Node* rectRoot = nullptr;
    engine::Node* beginBT = nullptr;
    engine::Node* continueBT = nullptr;
    engine::Node* timeMask = nullptr;
    engine::Text* timeText = nullptr;
    engine::Image* maskImage = nullptr;
    MaskType maskType = MaskType::FIRSTTIME;
    float curTime = 0;
    bool isShow = false;
    std::function<void()> callBack;

    // The overlay (placeholder looks) as child "NewMask" of `parent`: the backdrop "maskImage", the
    // panel "rectRoot" with "beginBT", "continueBT" and "timeMask" (its text "Text").
    static NewMask* Build(engine::Node* parent);

    void Show(MaskType type, std::function<void()> action);
    void OnBegin();
    bool counting() const { return counting_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    bool counting_ = false;
    bool holding_ = false;
};
