#pragma once
// The birds game's window (game 8, ViewType MiniGame7View): draws MiniGame7Logic's character and
// birds over four scrolling background layers, the floating numbers, the score bar (score, time
// left and grade badges), and carries
// the frame steps through its MiniGameFrame (first play id 8). A tap anywhere on the play area
// is the game's tap once the frame has begun.

#include <map>
#include <memory>
#include <vector>

#include "minigames/MiniGame7Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;
class MiniGameScoreBar;

class MiniGame7View : public BaseView {
public:
    static constexpr int kGameId = 8;
    static constexpr float kPopupSeconds = 0.6f;

    std::vector<engine::Node*> cloundFront, cloundBack, grassFront, grassBack;
    float cfrontSpeed = 60, cbackSpeed = 25, gfrontSpeed = 180, gbackSpeed = 90;
    MiniGameScoreBar* scoreBar = nullptr;
    engine::Node* stage = nullptr;  // the play area: birds, the character and the numbers
    engine::Node* player = nullptr;
    engine::Node* spineHit = nullptr;
    engine::Node* imageTips = nullptr;
    engine::Node* playImageTips = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline MiniGame7Data tuning{};

    MiniGame7Logic* logic() { return logic_.get(); }
    void OnClick();
    void RefreshScore(int score);

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void OnPopup(const MiniGame7Logic::Popup& p);
    void Sync();
    void UpdateClounds(float dt);
    void UpdateGrass(float dt);

    std::unique_ptr<MiniGame7Logic> logic_;
    std::map<int, engine::Node*> birdNodes_;
    struct Fx {
        engine::Node* node;
        float left;
    };
    std::vector<Fx> popups_;
    float hitClock_ = -1;
};
