#pragma once
// The cats game's window (game 6, ViewType MiniGame5View): draws MiniGame5Logic's boxes (a tap on
// a box is a tap on it) with their occupants as sprites, the floating numbers as sprite text, the
// score and time texts and the grade badges (lit once reached, never put out), and carries the
// frame steps through its MiniGameFrame (first play id 6).

#include <array>
#include <memory>
#include <vector>

#include "minigames/MiniGame5Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Node;
class Text;
class Image;
class Button;
}  // namespace engine
class MiniGameFrame;

class MiniGame5View : public BaseView {
public:
    static constexpr int kGameId = 6;
    static constexpr float kPopupSeconds = 0.6f;
    static constexpr const char* kSpriteFolder = "Assets/AddressableAsset/Views/MiniGame5View/Textures/";

    engine::Text* scoreText = nullptr;
    engine::Text* timeText = nullptr;
    std::array<engine::Node*, 3> scoreLevel{};  // the badges B, A, S
    std::vector<engine::Button*> boxButtons;
    std::vector<engine::Image*> occupants;
    engine::Node* comboRoot = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline MiniGame5Data tuning{};
    // The sprite of an occupant kind: kinds 1 to 3 cats, 4 to 6 decoys.
    static std::string OccupantSprite(int catId);

    MiniGame5Logic* logic() { return logic_.get(); }
    void ShowLevel(int index);
    void RefleshScoreText(int score);
    void RefleshTimeText(float seconds);

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void OnPopup(const MiniGame5Logic::Popup& p);
    void Sync();

    std::unique_ptr<MiniGame5Logic> logic_;
    struct Fx {
        engine::Node* node;
        float left;
    };
    std::vector<Fx> popups_;
    std::vector<int> occupantKinds_;  // the kind each occupant's sprite shows
    bool endShown_ = false;
};
