#pragma once
// The tricks game's window (game 10, ViewType MiniGame9View): the demonstration of the drawn trick,
// the countdown, the moves of the four listed tricks (the entered ones in green), the three move
// buttons with their right and wrong feedback, the stage time bar and its warning rings, the stage
// rank row, and the frame steps through its MiniGameFrame (first play id 10).

#include <memory>
#include <vector>

#include "minigames/MiniGame9Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;
class MiniGameRankManager;

class MiniGame9View : public BaseView {
public:
    static constexpr int kGameId = 10;
    static constexpr float kFeedbackSeconds = 0.25f;

    engine::Node* targetImage[MiniGame9Data::kTricks] = {};
    engine::Text* infoText[MiniGame9Data::kShownTricks] = {};
    engine::Node* tsSpine = nullptr;
    engine::Node* taoSpine = nullptr;
    engine::Text* readyTimeText = nullptr;
    engine::Node* sd = nullptr;
    engine::Image* buttons[3] = {};
    engine::Image* timeImage = nullptr;
    std::vector<engine::Image*> circleRingTime;
    MiniGameRankManager* rankManager = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline MiniGame9Data tuning{};

    MiniGame9Logic* logic() { return logic_.get(); }
    void OnButton(MiniGame9Data::BtType b);
    void RefleshTime(float left, float time);

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void Sync();

    std::unique_ptr<MiniGame9Logic> logic_;
    float feedbackLeft_[3] = {0, 0, 0};
    bool feedbackRight_[3] = {true, true, true};
    bool endRaised_ = false;
};
