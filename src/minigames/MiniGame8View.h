#pragma once
// The lantern game's window (game 9, ViewType MiniGame8View): draws MiniGame8Logic's ground
// character, the rising lantern on its rope, the gusts, the clouds streaming down, the height text
// and the drift bar, and carries the frame steps through its MiniGameFrame (first play id 9).

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/MiniGame8Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;

class MiniGame8View : public BaseView {
public:
    static constexpr int kGameId = 9;
    static constexpr int kRopeSegments = 6;

    engine::Text* hightText = nullptr;
    engine::Image* leftBar = nullptr;
    engine::Image* rightBar = nullptr;
    engine::Node* Head = nullptr;
    float halfMaxBarWidth = 260;
    engine::Node* amuSpine = nullptr;
    engine::Node* taoSpine = nullptr;
    engine::Node* windSpine[2] = {nullptr, nullptr};  // [0] wind to the right, [1] to the left
    engine::Node* dirBtArray[2] = {nullptr, nullptr};  // [0] the left arrow, [1] the right one
    engine::Node* lineRoot = nullptr;
    std::vector<engine::Node*> lineRTList;
    std::vector<engine::Node*> cloudArr;
    engine::Node* imageTips = nullptr;
    float cloudSpeed = 140;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline MiniGame8Data tuning{};

    MiniGame8Logic* logic() { return logic_.get(); }
    void OnClick();
    void OnArrow(bool isLeft);
    void RefleshHight(float hight);
    void RefleshOffsetBar(float x, float min, float max);

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void OnPlay();
    void CloudMove(float dt);
    void UpdateLine(bool bend);
    void Sync();

    std::unique_ptr<MiniGame8Logic> logic_;
    std::vector<engine::Vec2> ropePoints_;
    float cloudDrop_ = -1;  // the clouds' drop at the lantern's jump
    bool endRaised_ = false;
};
