#pragma once
// The gacha page, the fourth page of the main pager: the capsule machine (its clip data by the
// prize's rarity), the single draw (a paid button, or a video button while free draws are ready),
// the ten draw, the free-draw counter with its cooldown, the prize preview grouped by rarity and a
// gift draw behind five taps on the tips button. A draw pays and grants its prizes at once, then
// the machine twists for 3 s and the result window shows them.

#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "liveops/LotteryProxy.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SpineHelper;
struct ItemCfg;

class LotteryView : public BaseView {
public:
    static constexpr float kTwistSeconds = 3;
    static constexpr int kGiftTaps = 5;
    static constexpr int kGuideDrawStep = 70500;  // the tutorial's draw: item 300005, unpaid
    static constexpr int kGuidePrize = 300005;
    // Clip data of the machine and the capsules by rarity: blue, purple, orange.
    static constexpr std::array<const char*, 3> kSkeletons = {
        "Assets/AddressableAsset/Views/LotteryView/Spine/ndj_lan/ndj_lan_SkeletonData.asset",
        "Assets/AddressableAsset/Views/LotteryView/Spine/ndj_zi/ndj_zi_SkeletonData.asset",
        "Assets/AddressableAsset/Views/LotteryView/Spine/ndj_cheng/ndj_cheng_SkeletonData.asset"};
    static inline LotteryView* instance = nullptr;

    static void BuildLayout(engine::Node& root);
    // The clip data of a rarity (1 blue, 2 purple, any other orange), once loaded.
    static engine::SkeletonDataPtr RankData(int rank);
    static void ResetStatics();  // the page and the loaded clip data

    void OnOpen(const ViewData& data) override;
    void RefreshUI();
    void Refresh();  // the price colours
    bool IsMoneyEnough(int type, int multi) const;
    void AutoRefreshTime();
    void OnBtnOnceClick(bool isGive);
    void OnBtnOnceClick0() { OnBtnOnceClick(false); }  // the single button
    void OnBtnTenClick();
    void OnTipsBtnClick();
    void OnTipsGoOnBtnClick();
    void OnBtnPreviewClick();
    void OnPreviewClose();
    void OnMoneyCacleClick();

    bool isGoldLottery = true;  // the single button pays
    bool isOnceClick = false, isTenClick = false;
    int tipsClickCount() const { return _tipsClickCount; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitRewardData();
    void CreatePreviewItem();
    void DrawOnce();  // the paid, free or gift draw's prize, granted now
    void PlayOpenSpine(int rank, std::vector<LotteryProxy::Prize> prizes, bool single);
    void PlayIdle();
    void SetPriceColor(engine::Text* text, int consumeId, int multi);

    SpineHelper* spineLottery = nullptr;
    engine::Node *adLottery = nullptr, *goldLottery = nullptr, *addMoneyView = nullptr, *rewardPreview = nullptr;
    engine::Node *levelContent = nullptr, *TipsNode = nullptr, *freeNumNode = nullptr;
    engine::Text *textColdTime = nullptr, *textFreeNum = nullptr, *textOnceGold = nullptr, *textTenGoldNum = nullptr;
    engine::Image *imageOnceIcon = nullptr, *imageTenIcon = nullptr;
    std::vector<int> itemIdList;
    std::array<std::vector<const ItemCfg*>, 3> rankItems;  // blue, purple, orange
    std::vector<engine::Node*> levelTfList;
    int _tipsClickCount = 0;
    int _timer = 0;
};
