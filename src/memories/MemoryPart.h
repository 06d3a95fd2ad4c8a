#pragma once
// The games tab of the memories album: the replay cards (open games first, then the locked ones,
// each group in table order), paged left and right with a sliding strip; the recall value
// "value/maximum"; the overview panel of every game; and the refill panel, whose rewarded video
// adds maximum x percent / 100 of DisorderlyCfg row 6 to the recall value without a cap.
//
// Events handled while enabled: ShowMemoryResumeView, RefreshMemoryNum, RefreshMemoryListUI [game
// id], RefreshMemoryToStart, RefreshGameLevel. Disabling drops the cards (the overview stays).

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class GamePreviewItem;
class MemoryItem;
struct GameCfg;

class MemoryPart : public engine::Component {
public:
    static constexpr float kCardStep = 650;
    static constexpr float kCardY = 45;
    static constexpr float kSlideSeconds = 0.5f;

    engine::Node* contentTf = nullptr;
    engine::Node* memoryResumePart = nullptr;
    engine::Node* gamePreviewPart = nullptr;
    engine::Node* gamePreviewContent = nullptr;
    engine::Text* textMemoryNum = nullptr;
    engine::Text* textHyz = nullptr;
    engine::Node* imageRed = nullptr;
    std::vector<GamePreviewItem*> gamePreviewTfList;
    std::vector<const GameCfg*> memoryDataList;
    std::vector<MemoryItem*> cards;  // the strip's cards, oldest first
    int nowSelectedIndex = 0;
    int addHyzNum = 25;

    static MemoryPart* Create(engine::Node* parent);
    // The Game rows with the open games first, each group in table order.
    static std::vector<const GameCfg*> SortedGames();

    void RefreshMemoryNum();
    void OnBtnPrevClick();
    void OnBtnNextClick();
    void ShowGame(int gameId);  // RefreshMemoryListUI
    void OnBtnZLClick();
    void OnZLCloseClick();
    void OnBtnAddMemoryClick();
    void ShowResume();
    void OnCancleClick();
    void OnResumeMemoryClick();
    void RefreshRed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    MemoryItem* MakeCard(int index);
    void CreateNewItem();
    void ClearCards();
    engine::TweenPtr slide_;
};
