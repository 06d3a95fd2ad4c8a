#pragma once
// The lanes game's window (game 5, ViewType MiniGame4View): draws MiniGame4Logic's three lanes with
// their items as placeholder buttons (a tap on one is a tap on the item), the lane characters and
// the girl with their clip names, the floating numbers, the score and time texts and the score bar,
// and carries the frame steps through its MiniGameFrame (first play id 5).

#include <map>
#include <memory>
#include <vector>

#include "minigames/MiniGame4Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;
class MiniGameScoreBar;

class MiniGame4View : public BaseView {
public:
    static constexpr int kGameId = 5;
    static constexpr float kPopupSeconds = 0.6f;

    engine::Text* scoreText = nullptr;
    engine::Text* timeText = nullptr;
    MiniGameScoreBar* scoreBar = nullptr;
    engine::Node* lanes[3] = {nullptr, nullptr, nullptr};
    engine::Text* laneSpine[3] = {nullptr, nullptr, nullptr};
    engine::Text* grilSpine = nullptr;
    engine::Node* comboRoot = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline MiniGame4Data tuning{};

    MiniGame4Logic* logic() { return logic_.get(); }
    void RefleshScore(int score);
    void RefleshTime(float seconds);

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void OnPopup(const MiniGame4Logic::Popup& p);
    void Sync();
    engine::Node* BeatNode(const MiniGame4Logic::Beat& b);

    std::unique_ptr<MiniGame4Logic> logic_;
    std::map<int, engine::Node*> beatNodes_;
    struct Fx {
        engine::Node* node;
        float left;
    };
    std::vector<Fx> popups_;
    bool endShown_ = false;
};
