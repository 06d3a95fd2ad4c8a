#pragma once
// The peek game's window (game 12, ViewType MiniGame11View): part one draws LongPressBtn's watcher,
// the peeker's face and the dragged target of the peek control, the peek total and the grade
// badges; part two asks the question with its two answers. The intro banner opens with the window,
// an outro banner precedes the result. There is no teaching, no mask and no pause hub: the pause
// popup opened from the close button does not stop the time. One end per play: a caught player can
// no longer answer, and an answer is taken once.

#include <functional>
#include <memory>

#include "minigames/LongPressBtn.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;

class MiniGame11View : public BaseView {
public:
    static constexpr int kGameId = 12;
    static constexpr float kWrongAnswerTurn = 1;

    engine::Node* part1 = nullptr;
    engine::Node* part2 = nullptr;
    engine::Node* imageleft = nullptr;
    engine::Node* imageLeftUper = nullptr;
    engine::Node* ataoSpine = nullptr;
    engine::Node* amuSpine = nullptr;
    engine::Node* tipsSpine = nullptr;
    engine::Node* faceStart = nullptr;
    engine::Node* targetImage = nullptr;
    engine::Node* hand = nullptr;
    engine::Node* imageTalk = nullptr;
    engine::Node* maskObj = nullptr;
    engine::Node* scoreLevel[3] = {nullptr, nullptr, nullptr};  // B, A, S
    engine::Text* textIconTips = nullptr;
    engine::Text* textTips = nullptr;
    engine::Node* textPeepingTips = nullptr;
    engine::Vec2 originFacePos{-150, 40};
    engine::Vec2 endFacePos{-60, 10};
    float endFaceScale = 0.8f;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    // The grade lines in whole peek seconds (x and y; z is not read).
    static inline engine::Vec3 scoreLevelLine{2.f, 4.f, 0.f};
    // The clock peeks are measured on; tests drive it.
    static inline std::function<double()> clock;

    LongPressBtn* pressCtr() { return press_.get(); }
    void OnCloseClick();
    void OnDetailBtnClick();
    void OnGoOnClick();
    void OnBtnAClick();
    void OnBtnBClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Sync();
    void OpenEndTips(const char* line, bool success, std::function<void()> then);
    bool Live() const { return live_; }

    std::unique_ptr<LongPressBtn> press_;
    bool live_ = false;
    bool answered_ = false;
};
