#pragma once
// The fruits game's window (game 13, ViewType MiniGame12View): draws FruitsGameLogic's fruits on
// their plate, the aiming line under the waiting fruit, the price line against the pass price, the
// boss's mood, the grade effects and the time bar, and carries the frame steps through its
// MiniGameFrame (first play id 13). A press and drag anywhere moves the waiting fruit.

#include <map>
#include <memory>

#include "minigames/FruitsGameLogic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;

class MiniGame12View : public BaseView {
public:
    static constexpr int kGameId = 13;

    engine::Text* curFruitsPrice = nullptr;
    engine::Node* fruitsRoot = nullptr;
    engine::Node* line = nullptr;
    engine::Node* bossSpine = nullptr;
    engine::Node* scoreLevel[3] = {nullptr, nullptr, nullptr};  // the grade effects B, A, S
    engine::Image* slider = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline FruitsData tuning{};
    static std::string PriceText(int curPrice, int maxPrice);

    FruitsGameLogic* logic() { return logic_.get(); }
    void ReTry();

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void Sync(float dt);
    void SetBossAnimation(int index);

    std::unique_ptr<FruitsGameLogic> logic_;
    std::map<int, engine::Node*> fruitNodes_;
    std::map<int, float> popIn_;  // a new fruit's scale-in clock
    int bossIndex_ = 0;
};
