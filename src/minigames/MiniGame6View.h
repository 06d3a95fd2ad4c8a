#pragma once
// The power game's window (game 7, ViewType MiniGame6View): draws MiniGame6Logic's dial and arrow,
// the turn's character (its portrait and its pose), the turn backgrounds, the target and power
// texts, the press-time bar, the floating numbers as sprite text, the turn-rank strip and badges,
// and carries the frame steps through its MiniGameFrame (first play id 7).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGame6Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
class Image;
}  // namespace engine
class MiniGameFrame;
class MiniGameRankManager;
class MiniGameRankNewManager;

class MiniGame6View : public BaseView {
public:
    static constexpr int kGameId = 7;
    static constexpr float kPopupSeconds = 0.6f;
    static constexpr float kTimeBarWidth = 454, kTimeBarHeight = 32;
    static constexpr const char* kSpriteFolder = "Assets/AddressableAsset/Views/MiniGame6View/Textures/";

    engine::Text* targetPowerText = nullptr;
    engine::Text* myPowerText = nullptr;
    engine::Image* timeImage = nullptr;
    engine::Node* arrow = nullptr;
    engine::Node* numberTF = nullptr;
    engine::Image* portrait = nullptr;  // the turn's character
    engine::Image* pose = nullptr;      // its clip's sprite
    std::vector<engine::Node*> bgList;
    MiniGameRankManager* rankManager = nullptr;
    MiniGameRankNewManager* rankNewManager = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline MiniGame6Data tuning{};

    MiniGame6Logic* logic() { return logic_.get(); }
    void RefleshPower(int target, int power);
    void RefleshTime(float left, float limit);

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void OnPopup(const MiniGame6Logic::Popup& p);
    void ShowTurn(int turn);
    void Sync();

    std::unique_ptr<MiniGame6Logic> logic_;
    struct Fx {
        engine::Node* node;
        float left;
    };
    std::vector<Fx> popups_;
    std::string shownClip_;
};
