#pragma once
// The prizes of a gacha draw: one capsule opening for a single draw, or one slot per prize for the
// ten draw, each with its rarity's capsule, frame, icon and "name x count". The prizes were granted
// when the draw was paid; this window only shows them. It closes on its close button from 2 s after
// opening. A single draw during tutorial step 70500 moves the tutorial on to 70600.
// Payload: [bool single, std::vector<int> item ids, std::vector<int> counts].

#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SpineHelper;

class ShowLotteryResultView : public BaseView {
public:
    static constexpr int kTenSlots = 10;
    static constexpr float kPartDelay = 0.8f;
    static constexpr float kCloseDelay = 2;
    static constexpr int kGuideDrawStep = 70500, kGuideResultStep = 70600, kGuideCloseStep = 70700;

    static void BuildLayout(engine::Node& root);
    void OnOpen(const ViewData& data) override;
    void CloseView();
    bool CanClose() const { return isCanClose; }

protected:
    void OnDestroy() override;

private:
    struct Slot {
        engine::Node* node = nullptr;
        SpineHelper* spine = nullptr;
        engine::Image *bg = nullptr, *icon = nullptr;
        engine::Text* num = nullptr;
    };
    static Slot MakeSlot(const std::string& name, engine::Node* parent, engine::Vec2 pos, float scale);
    void Fill(Slot& slot, int itemId, int count);
    void PartsShown();

    engine::Node *showRewardOneView = nullptr, *resultOnePart = nullptr;
    engine::Node *showRewardTenView = nullptr, *resultTenPart = nullptr;
    Slot one;
    std::vector<Slot> ten;
    std::vector<int> itemList, itemNum;
    bool isOneReward = true;
    bool isCanClose = false;
};
