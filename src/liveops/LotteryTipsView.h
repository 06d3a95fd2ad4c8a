#pragma once
// The end of the prize-lottery activity (payload empty), opened from the home page's activity
// button once the activity is over while coins or tickets are held: it converts them into money
// and diamonds by the items' prices, once (the claim takes every coin and ticket and closes).

#include "ui/frame/BaseView.h"

namespace engine {
class Text;
}

class LotteryTipsView : public BaseView {
public:
    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnBtnCLick();

    engine::Text* desc = nullptr;
    int totalGold = 0, totalDiamond = 0;
};
