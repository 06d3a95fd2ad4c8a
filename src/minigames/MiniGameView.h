#pragma once
// Replay game 1, the doors (window MiniGameView, first-play id 1). Three stages, each on one panel
// of a shuffled order: the stage's intro, then two choices pop in while the door starts to open;
// the player must tap the right choice before the door is fully open. A stage's grade comes from
// the seconds between the end of the pop-in and the tap (MiniGameData::scoreTimeline: up to x is
// S, below y is A, else B); a wrong choice or a door that opens fully marks the stage "cha" and B.
// The game's grade is the lowest stage grade; it always ends as a win, 1 s after the last stage.
//
// The door, intro and badge animations are placeholders whose lengths are MiniGameData's clip
// seconds; they run on scaled time, so the frame's pause stops the door, the timing and the tweens.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;

// The game's tuning, set by the window's layout.
class MiniGameData : public engine::Component {
public:
    static inline MiniGameData* instance = nullptr;
    engine::Vec3 scoreTimeline{1.0f, 2.0f, 0};  // x: longest S, y: from here B
    float doorOpenSeconds = 3.0f;               // the length of "dooropen": the stage's time limit
    float introSeconds = 1.0f;                  // a stage-number animation
    float doorEndSeconds = 1.0f;                // "t{n}pass", "t{n}fail" and "dead"

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

// Names the door animations of a panel ("t{index}pass", "t{index}fail").
class LevelIndex : public engine::Component {
public:
    int index = 1;
};

class MiniGameView : public BaseView {
public:
    static constexpr int kGameId = 1;
    static constexpr float kRightDelay = 0.15f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kStageGap = 0.2f;
    static constexpr float kResultDelay = 1.0f;

    int maxLevel = 3;
    std::vector<engine::Node*> levelBottomRect;  // the stage panels, shuffled at each start
    std::vector<engine::Text*> scoreLeveSpine;   // the stage badges: "s", "a", "b", "cha"
    engine::Image* doorSpine = nullptr;          // the door: its fill is how far it is open
    engine::Text* levelSpine = nullptr;          // the stage number
    engine::Node* infoImg = nullptr;
    engine::Node* btnPause = nullptr;
    MiniGameFrame* frame = nullptr;
    MiniGameData* data = nullptr;
    int curLevel = 1;
    bool isPass = false;
    bool isBegin = false;
    float useTime = 0;
    bool startUpdataTime = false;
    int scoreLevel = 2;

    // The door's current animation ("dooropen", "t1pass", "dead" ...), empty before the first.
    const std::string& doorAnim() const { return doorAnim_; }
    bool choosing() const { return choosing_; }

    static void BuildLayout(engine::Node& root);

    void OnBegin();
    void PlayLevelSpine(int n);
    void Init();
    void OnSelece(bool right);
    void CheckScoreLevel();
    void OnSeleceEndCallback();
    void ToResultView();
    void OnPause();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartGame();
    void TimeUp();
    void PlayDoor(const std::string& anim, float seconds, void (MiniGameView::*then)());
    void Badge(const std::string& anim);
    engine::Node* Panel() const;

    bool pendingStart_ = false;
    bool choosing_ = false;  // the stage's choices are offered and not answered
    std::string doorAnim_;
    float doorTime_ = 0;   // seconds the door has played
    float doorLength_ = 0;
    void (MiniGameView::*doorEnd_)() = nullptr;
};
