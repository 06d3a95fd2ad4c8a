#pragma once
// The small cells of the games tab: a reward cell (an item or attribute icon with "xN"; a tap shows
// the item's information) and an overview entry (a game's name, its lock and its grade-reward dot;
// a tap brings the game's card to the front).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
struct GameCfg;

class GameRewardItem : public engine::Component {
public:
    engine::Image* imageIcon = nullptr;
    engine::Text* textNum = nullptr;
    int _itemId = 0;  // what its information popup shows; 0 for none

    static GameRewardItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos,
                                  float scale);
    // A DropType, an id and an amount: attribute a shows as item a + 100.
    void RefreshUI(int type, int id, int num);
    void JumpInfoView();
};

class GamePreviewItem : public engine::Component {
public:
    engine::Text* textName = nullptr;
    engine::Node* imageRed = nullptr;
    engine::Node* imageLock = nullptr;
    const GameCfg* _cfg = nullptr;
    bool isUnlock = false;

    static GamePreviewItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    void InitData(const GameCfg* cfg);
    void RefreshRed();
    void OnItemClick();  // RefreshMemoryListUI [game id], for a locked game too
};
