#pragma once
// The arrows game's window (game 4, ViewType MiniGame3View): draws MiniGame3Logic's rows as
// placeholder arrows (the shown row "beatPreView/Shown{i}", the input row of buttons
// "beatInput/Input{i}"), the viewing bar and the input bar with its S, A and B segments, the
// character's animation name, the stage-rank strip, and carries the frame steps through its
// MiniGameFrame (first play id 4). It has no score.

#include <memory>
#include <vector>

#include "minigames/MiniGame3Logic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class MiniGameFrame;
class MiniGameRankManager;

class MiniGame3View : public BaseView {
public:
    static constexpr int kGameId = 4;
    static constexpr float kArrowSize = 90;

    engine::Node* beatPreView = nullptr;
    engine::Node* beatInput = nullptr;
    engine::Node* preiviewInfo = nullptr;
    engine::Node* inputInfo = nullptr;
    engine::Image* viewingTimeBar = nullptr;
    engine::Image* inputTimeBarImageS = nullptr;
    engine::Image* inputTimeBarImageA = nullptr;
    engine::Image* inputTimeBarImageB = nullptr;
    engine::Node* inputTimeBarS = nullptr;
    engine::Node* inputTimeBarA = nullptr;
    engine::Node* inputTimeBarB = nullptr;
    float initViewingTimeBarWidth = 0, initInputTimeBarWidth = 0;
    float zbS = 0, zbA = 0, zbB = 0;
    engine::Text* niuSpine = nullptr;
    MiniGameRankManager* rankManager = nullptr;
    MiniGameFrame* frame = nullptr;

    static void BuildLayout(engine::Node& root);
    static inline MiniGame3Data tuning{};
    static const char* BeatName(MiniGame3Logic::BeatType type);  // "LEFT", "RIGHT", "UP", "DOWN"

    MiniGame3Logic* logic() { return logic_.get(); }

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame();
    void LayOutInputBar();
    void RefleshTime(float vl, float vm, float il, float im);
    void Sync();

    std::unique_ptr<MiniGame3Logic> logic_;
    std::vector<engine::Node*> shown_, input_;
    size_t shownCount_ = 0, inputCount_ = 0;
    int rowsStage_ = -1;
    bool rowsInput_ = false;
};
