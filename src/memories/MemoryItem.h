#pragma once
// One replay card of the games tab: the game's picture and name, the possible rewards, the three
// grade rewards (B, A, S: greyed until reached, claimable once, then the taken mark), the recall
// cost and the start button (the lock mask with the game's unlock text while the game is locked).
// While enabled it follows RefreshGameLevel and RoleAttChange.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class GameRewardItem;
struct GameCfg;

class MemoryItem : public engine::Component {
public:
    // One grade's button with its texts, taken mark, red dot and reward cell.
    struct Grade {
        engine::Button* btn = nullptr;
        engine::Node* imageGot = nullptr;
        engine::Text* text = nullptr;
        engine::Text* textGray = nullptr;
        engine::Node* red = nullptr;
        GameRewardItem* reward = nullptr;
    };

    engine::Image* gameIcon = nullptr;
    engine::Text* gameName = nullptr;
    engine::Node* maskContent = nullptr;
    engine::Text* maskTips = nullptr;
    engine::Text* textGameConsume = nullptr;
    std::array<Grade, 3> grades;  // B, A, S
    engine::Node* btnStartMemory = nullptr;
    engine::Node* imageStartRed = nullptr;
    engine::Node* blockRewardContent = nullptr;
    std::vector<GameRewardItem*> rewardItemList;
    int consumeNum = 0;
    int itemId = 0;  // the AttType of the cost
    const GameCfg* _cfg = nullptr;

    static MemoryItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    void RefreshUI(const GameCfg* cfg);
    void RefreshStartBtn();
    void initRewardBtn();
    void OnGradeClick(int level);  // 0 B, 1 A, 2 S
    void OnStartMemoryClick();
    // The lock text: the limit row's first text with the name of the random event it names.
    static std::string LockText(int limitId);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshShowRewards();
    void RefreshGradeRewards();
};
