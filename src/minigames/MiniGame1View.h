#pragma once
// The throw game's window (game 2, ViewType MiniGame1View): draws MiniGame1Logic's targets, thrown
// objects and effects as placeholders, turns the touch area's press, drag and release into the
// thrower's charge, move and throw, and carries the frame steps through its MiniGameFrame (first
// play id 2; quitting closes the window 0.2 s later).

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "minigames/MiniGame1Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;

class MiniGame1View : public BaseView,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
public:
    static constexpr int kGameId = 2;
    static constexpr float kTimeTextPeriod = 0.2f;

    engine::Text* scoreText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Node* scoreLevel[3] = {nullptr, nullptr, nullptr};  // badges B, A, S
    engine::Node* boy = nullptr;
    engine::Text* boyClip = nullptr;
    engine::Node* PowerBar = nullptr;
    engine::Image* powerImage = nullptr;
    engine::Node* enemyRoot = nullptr;
    engine::Node* bulletRoot = nullptr;
    engine::Node* effectRoot = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    // The game's tuning; the shipped values unless a test replaces them before the window opens.
    static inline MiniGame1Data tuning{};

    MiniGame1Logic* logic() { return logic_.get(); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void End(bool isWin, int grade);
    void ShowScore(int score, int grade);
    void Sync();
    void ShowEffect(const MiniGame1Logic::Effect& fx);

    std::unique_ptr<MiniGame1Logic> logic_;
    std::map<int, engine::Node*> enemyNodes_;
    std::map<int, engine::Node*> bulletNodes_;
    struct Fx {
        engine::Node* node;
        float left;
    };
    std::vector<Fx> effects_;
    int timeSchedule_ = -1;
    bool wasTouching_ = false;
};
