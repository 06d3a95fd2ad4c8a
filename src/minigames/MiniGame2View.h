#pragma once
// The rings game's window (game 3, ViewType MiniGame2View): draws MiniGame2Logic's rings as
// placeholder buttons (the outer circle and the inner disc inside a tap target), the life marks,
// the performer and the audience, the score bar with its badges and the judgement texts, and
// carries the frame steps through its MiniGameFrame (first play id 3; the game plays its own
// music; quitting closes the window 0.2 s later).

#include <map>
#include <memory>
#include <vector>

#include "minigames/MiniGame2Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;
class MiniGameScoreBar;

class MiniGame2View : public BaseView {
public:
    static constexpr int kGameId = 3;
    static constexpr float kRingSize = 100;  // a ring's inner size in pixels
    static constexpr float kJudgeSeconds = 0.8f;

    std::vector<engine::Node*> lifeSpine;
    MiniGameScoreBar* scoreBar = nullptr;
    engine::Image* scoreBarImage = nullptr;
    engine::Text* player = nullptr;
    engine::Text* spectator = nullptr;
    engine::Node* beatRoot = nullptr;
    engine::Node* jumpRoot = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline MiniGame2Data tuning{};

    MiniGame2Logic* logic() { return logic_.get(); }

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void OnJudge(const MiniGame2Logic::Judgement& j);
    void ShowScore();
    void Sync();

    std::unique_ptr<MiniGame2Logic> logic_;
    std::map<int, engine::Node*> beatNodes_;
    struct Fx {
        engine::Node* node;
        float left;
    };
    std::vector<Fx> texts_;
    int livesShown_ = 0;
    bool endShown_ = false;
};
