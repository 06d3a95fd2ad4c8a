#pragma once
// The collections tab: one page per CollectionHouse row in a snapping pager with page dots, the
// shown house's series reward cells (a row drawn from its pool at each page change) and reward
// button (greyed "领取" until every piece is owned, "领取" while claimable, "已领取" once taken),
// and the overview panel of every house. Handles RefreshCollectionReward [page index],
// CloseCollectionPreview [house id], ItemNumChanged, RewardViewClose and PhotoFirstClick while
// enabled.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine
class CollectionPreviewItem;
class HouseItem;
class PageView;
struct CollectionHouseCfg;

class CollectionPart : public engine::Component {
public:
    engine::Node* houseContent = nullptr;
    engine::Button* btnReward = nullptr;
    engine::Text* textBtnReward = nullptr;
    engine::Text* textGray = nullptr;
    engine::Node* previewObj = nullptr;
    engine::Node* previewContent = nullptr;
    engine::Node* imageRed = nullptr;
    engine::Node* rewardContent = nullptr;
    engine::Node* btnZL = nullptr;
    engine::Node* toggleContent = nullptr;
    PageView* pageView = nullptr;
    std::vector<HouseItem*> houseTfList;
    std::vector<const CollectionHouseCfg*> houseDataList;
    std::vector<CollectionPreviewItem*> previeList;
    int nowIndex = 0;

    static CollectionPart* Create(engine::Node* parent);

    const CollectionHouseCfg* Shown() const;
    void RefreshCollectionReward(int index);
    void RefreshBtnReward();
    void RefreshRed();
    void OnBtnRewardClick();
    void OnZlClick();
    void OnZLClose();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitRewardUI();
};
