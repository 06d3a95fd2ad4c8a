#pragma once
// One party of the party window: locked (its conditions, and a jump to the first unmet one) or
// open (its cost, times left today, the reward for the characters that would come, the floor's
// progress with the marks at which each character joins, and the start button, the countdown of
// the running party or the no-times-left note).

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class PartyCostItem;
class PartyPGItem;
class ProgressBar;
struct PartyCfg;

class PartyItem : public engine::Component {
public:
    static constexpr float kPgBarLength = 260;
    static constexpr int kConditionRows = 3, kCostCells = 2, kMarks = 3;
    static constexpr const char* kBusyToast = "有聚会正在进行中！";

    static PartyItem* Create(engine::Node* parent, engine::Vec2 pos);
    void SetData(int partyId);
    void Refresh();
    void OnPartyBtnClick();
    void PartyStart();
    void PartyCancel();
    void OnJumpBtnClick();
    const std::vector<int>& JoinRole() const { return _joinRole; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Text *TitleText = nullptr, *TimesText = nullptr, *RewardNum = nullptr, *PGText = nullptr, *CDText = nullptr;
    engine::Image *Icon = nullptr, *RewardIcon = nullptr;
    engine::Node *LockObj = nullptr, *UnlockObj = nullptr, *StartBtnObj = nullptr, *CDObj = nullptr, *TimeEndObj = nullptr;
    std::array<engine::Text*, kConditionRows> UnlockText{};
    std::array<engine::Image*, kConditionRows> UnlockIcon{};
    std::array<PartyCostItem*, kCostCells> CostList{};
    std::array<PartyPGItem*, kMarks> GPItemList{};
    ProgressBar* ScrollBar = nullptr;
    int _id = 0;
    const PartyCfg* _cfg = nullptr;
    std::vector<int> _joinRole;
};
