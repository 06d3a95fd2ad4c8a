#pragma once
// The prize-lottery activity's window (payload empty), opened from the home page's activity button
// while the activity runs. Its main area is the draw tab (LotteryCtr); four pages open over it: the
// rules, the activity's tasks, the exchange shop and the showcase of today's prizes. The first
// opening of a save shows the rules once; the task button goes once the draw window has ended; the
// unlock is reported again on every opening until the service has confirmed it.

#include "ui/frame/BaseView.h"

namespace engine {
class Node;
}
class LotteryCtr;
class TipsNodeCtr;

class ActivityLotteryView : public BaseView {
public:
    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnBtnCloseClick();
    void OnBtnExchangeClick();
    void OnBtnInstructionClick();
    void OnBtnTaskClick();
    void OnBtnShowRewardClick();
    void OnCloseShowRewardClick();
    void OnCloseTipsClick();
    void OnCloseTaskClick();
    void OnCloseExchangeClick();
    void RefreshRedPoint();

    engine::Node *tipsNode = nullptr, *taskNode = nullptr, *exchangeNode = nullptr, *showRewardNode = nullptr;
    engine::Node *btnTask = nullptr, *taskRedNode = nullptr, *exchangeRedNode = nullptr;
    LotteryCtr* lotteryCtr = nullptr;
    TipsNodeCtr* tips = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTips();
};
