#pragma once
// The travel eating battle's window (ViewType EatingGameView, payload [map id, RandomEventsCfg
// id]): draws EatingGameLogic's round clock, HP bars, round title, five food buttons, the throws on
// their arcs, the combo and the damage numbers, with the foods recommended against the opponent.
// The event's row gives the reward drop (its PhotoReward); a missing row closes the window with an
// error line. The first battle shows the teaching overlay (NewMask) once. At the end the route
// window's ornament event is completed, win or lose, and the result popup [isWin, -99, drop] pays
// the drop; both run once. The close button ends the battle without a result (the event stays).

#include <functional>
#include <memory>
#include <vector>

#include "minigames/EatingGameLogic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class NewMask;
class ProgressBar;

class EatingGameView : public BaseView {
public:
    static constexpr float kCloseAfterResult = 0.3f;
    static constexpr float kHpTweenSeconds = 0.3f;
    static constexpr float kPickRise = 20;
    static constexpr const char* kTextureFolder = "Assets/AddressableAsset/Views/EatingGameView/Textures/";

    struct FoodButton {
        engine::Node* node = nullptr;
        engine::Image* icon = nullptr;
        engine::Node* pickBG = nullptr;
        engine::Node* NoPickBG = nullptr;
        engine::Vec2 initPosition;
        int shownId = -1;  // the food its icon shows
    };

    engine::Text *timeText = nullptr, *leftHpText = nullptr, *rightHpText = nullptr, *roundText = nullptr;
    ProgressBar *leftSlider = nullptr, *rightSlider = nullptr;
    engine::Node *topTile = nullptr, *recommendGroup = nullptr, *throwRoot = nullptr, *numberRoot = nullptr;
    engine::Image *recommendImagePrefab = nullptr, *leftSpine = nullptr, *rightSpine = nullptr, *mixImage = nullptr;
    std::vector<FoodButton> itemBTs;
    NewMask* gameTeachMask = nullptr;
    int dropID = 0;

    static void BuildLayout(engine::Node& root);
    static inline EatingGameData tuning = EatingGameData::Shipped();
    // The battle's random source; a new seeded one when unset (tests script it).
    static inline std::function<std::unique_ptr<EatingRandom>()> randomSource;
    static inline EatingGameView* instance = nullptr;

    void OnOpen(const ViewData& data) override;
    void OnItemClick(int button);
    void OnTeach();
    void OnClose();
    void SetHP(bool isLeft, int hp, bool isAnimation);
    void SetRecommendFood(int roleID);
    EatingGameLogic* logic() { return logic_.get(); }
    bool resultShown() const { return resultShown_; }

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void StartBattle();
    void ToEnd(bool isWin);
    void OnHit(const EatingGameLogic::Hit& hit);
    void Sync(float dt);
    void SyncButtons();
    void SyncThrows();

    std::unique_ptr<EatingGameLogic> logic_;
    std::vector<engine::Node*> throwNodes_;
    std::vector<int> throwIds_;
    std::vector<engine::Node*> recommendCopies_;
    struct Popup {
        engine::Node* node;
        float left;
    };
    std::vector<Popup> popups_;
    float shownHp_[2] = {0, 0}, hpFrom_[2] = {0, 0}, hpTo_[2] = {0, 0}, hpTween_[2] = {-1, -1};
    float barFill_ = 0;  // the opening fill of both bars, 0..1 over 1.5 s
    float closeIn_ = -1;
    int tmpTime_ = -1;
    int mixId_ = 0;
    bool resultShown_ = false;
};
