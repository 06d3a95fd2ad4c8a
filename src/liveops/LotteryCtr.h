#pragma once
// The draw tab of the activity window: the tickets left, the prize wheel and its draw button, the
// draw milestones, a free draw after every fifth draw, and three nodes over it (past draws, the
// cash-code card and the mailing-address form).
//
// A draw asks the activity service (HttpManager::PlayerDoLottery, asynchronous). The draw in flight
// lives in ActivityLotteryProxy (SendDraw reserves its ticket and keeps the prize slots shown), so
// while it waits no press, and no window closed and opened again, sends another. The answer counts
// the draw and grants a coin prize, once, through ActivityLotteryProxy::AnswerDraw, even when the
// window has closed meanwhile; the wheel then turns for 4 s and shows the prize. A refused draw (the
// service's toast) or a failed request gives the ticket back and the wheel is idle again at once;
// kAnswerWaitSeconds is the backstop should the request never end. An answer that comes after the
// wait still counts (the service made the draw) but shows nothing. The free draw after every fifth
// draw is the model's bonus draw: earned once per multiple of five, spent by its answer.

#include <cstdint>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "engine/core/Component.h"
#include "liveops/ActivityLotteryProxy.h"
#include "liveops/HttpBackData.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class AccumulateItem;
class FillAddressNode;
class SpineHelper;
struct ActivityLotteryCfg;

class LotteryCtr : public engine::Component {
public:
    static constexpr float kSpinSeconds = 4;           // the wheel's "kai" before the result
    static constexpr float kCelebrateSeconds = 4;      // the bonus celebration before the free draw
    static constexpr float kAnswerWaitSeconds = 15;    // longer than the request's own time-out
    static constexpr int kCodeDays = 7;                // a cash code's life
    static constexpr const char* kWheelData =
        "Assets/AddressableAsset/Views/ActivityLotteryView/Spine/zhuanpan/zhuanpan_SkeletonData.asset";
    static constexpr const char* kCelebrateData =
        "Assets/AddressableAsset/Views/ActivityLotteryView/Spine/caidan/caidan_SkeletonData.asset";

    engine::Node *recordNode = nullptr, *redPacketNode = nullptr, *addressNode = nullptr;
    SpineHelper *spineKaiJiang = nullptr, *spineLottery = nullptr;
    engine::Text* textRemainCount = nullptr;
    engine::Node* lotteryRewardContent = nullptr;
    std::vector<AccumulateItem*> accumulateList;  // made by the layout, one per milestone
    engine::Text *textRedCode = nullptr, *redCodeTime = nullptr;
    HttpBackData lotteryData;                     // the last answered draw
    std::vector<const ActivityLotteryCfg*> data;  // today's prize slots
    const ActivityLotteryCfg* activityCfg = nullptr;  // the slot of the last draw
    bool isFreeLottery = false;  // the next draw is the free bonus draw
    bool isLotterying = false;   // a draw or the celebration runs

    void RefreshUI();
    void RefreshCardNum();
    void OnBtnLotteryClick();
    void ShowRecordNode();
    void CloseRecodeNode();
    void ShowAddressNode();
    void ShowAddressNode(const ActivityLotteryCfg* row);
    void CloseAddressNode();
    void ShowRedCoverNode();
    void ShowRedPocketNode(const std::string& code, const DateTime& issued);
    void CloseRedCoverNode();
    void OnBtnCopyClick();
    void RefreshColorEgg();  // the bonus check after a result, and the milestones

    static bool Waiting() { return ActivityLotteryProxy::DrawWaiting(); }  // a draw has no answer yet

    // The cash-code card's time line for a code issued at local date-time `issuedLocal` (seconds),
    // seen at local time `nowLocal`.
    static std::string CodeTimeText(int64_t issuedLocal, int64_t nowLocal);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DoLottery(bool isFree);
    void OnAnswer(const HttpBackData& answer, const ActivityLotteryCfg* slot);
    void ShowLotteryResult();
    void HideSine();
    void GiveUpWaiting(int token, const std::string& why);
    void SetRemainText();
    void RefreshMilestones();

    int _waiting = 0;  // the token of this window's draw waiting for its answer; 0 when none
};
