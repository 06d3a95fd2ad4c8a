#pragma once
// One course card of the promote tab: icon, name, duration, one drawn reward amount, the cost cells
// (red when short) and the start button (grey while a cost is short), or the lock mask naming the
// course only when it is the first after the last open one ("???" for the others). A press starts
// the course through the promote model.

#include <string>
#include <vector>

#include "config/CfgRows.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class ConsumeItem;
class GuideBtn;

class UpgradeItem : public engine::Component {
public:
    static constexpr const char* kShortFormat = "<color=#FF0000>{0}</color>";
    static constexpr const char* kHiddenName = "???";
    static constexpr float kFirstY = 205;  // the cards' column on the page, from the top
    static constexpr float kPitch = 124;
    static constexpr int kGuideCourse = 1;  // the course the tutorial starts

    engine::Node* lockMask = nullptr;
    engine::Node* openPart = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* lockIcon = nullptr;
    engine::Node* hintObj = nullptr;  // only ever hidden
    engine::Text* textName = nullptr;
    engine::Text* textTime = nullptr;
    engine::Text* textReward = nullptr;
    engine::Text* textUnlock = nullptr;
    engine::Text* textUnlockName = nullptr;
    engine::Text* textUnlockNum = nullptr;
    engine::Node* consumeParent = nullptr;
    engine::Image* toWorkBT = nullptr;
    GuideBtn* GuideBtnCtl = nullptr;  // on the start button: the first course's tutorial steps
    std::vector<engine::Text*> buttonTexts;

    const PromoteCfg* proData = nullptr;
    int curIndex = 0;
    int unlockIndex = -1;
    std::vector<int> consumeType, consumeItemIdList, consumeNumList;
    std::vector<ConsumeItem*> createItemList;
    bool isCanConsume = true;
    std::vector<int> lessIndex;

    void SetUI(const PromoteCfg& cfg, int index);
    void RefreshConsumeData();
    void RefreshUnlock();
    void RefreshRewardData();
    bool JudgeIsCanUpgrade(int type, int itemId, int consumeNum);
    void InitUnlockUI();
    void OnItemClick();
    bool IsLocked() const;

    // A card under `parent`, named "UpgradeItem<index>".
    static UpgradeItem* Create(engine::Node* parent, int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
