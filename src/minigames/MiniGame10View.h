#pragma once
// The fish game's window (game 11, ViewType MiniGame10View): draws MiniGame10Logic's pond, pot,
// fish and hand, the floating points and the score bar with the time, and carries the frame steps
// through its MiniGameFrame (first play id 11). A press, drag and release anywhere drive the hand.

#include <map>
#include <memory>
#include <vector>

#include "minigames/MiniGame10Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;
class MiniGameScoreBar;

class MiniGame10View : public BaseView {
public:
    static constexpr int kGameId = 11;

    engine::Text* timeText = nullptr;
    MiniGameScoreBar* scoreBar = nullptr;
    engine::Node* stage = nullptr;
    engine::Node* hand = nullptr;
    engine::Node* dnRt = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline MiniGame10Data tuning{};

    MiniGame10Logic* logic() { return logic_.get(); }

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void AddScore(int points);
    void Sync();

    std::unique_ptr<MiniGame10Logic> logic_;
    std::map<int, engine::Node*> fishNodes_;
    struct Fx {
        engine::Node* node;
        float left;
    };
    std::vector<Fx> popups_;
    bool endRaised_ = false;
};
