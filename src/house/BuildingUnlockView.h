#pragma once
// The unlock window of one floor or room. Locked: its conditions (each passing or failing), the
// row with the countdown length after them, its costs and an unlock button that pays every cost
// entry and starts the countdown. Counting down: the remaining time, refreshed each second, and a
// button that shortens it by a rewarded video (free for the WC room at its tutorial step). The
// window closes once the entry is open or its countdown has run out; the house model's per-second
// tick then opens it.
//
// Payload: [BuildingUnlockType, floor or room id].

#include <array>
#include <string>

#include "ui/frame/BaseView.h"
#include "ui/frame/UIHelper.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

enum class BuildingUnlockType : int { Floor = 0, Room = 1 };

class BuildingUnlockView : public BaseView {
public:
    static inline BuildingUnlockView* instance = nullptr;
    static constexpr int kLimitRows = 4, kCostRows = 3;
    static constexpr int kFreeGuideStep = 70100;  // the tutorial step that shortens the WC for free
    static constexpr const char* kVideoPlacement = "建筑加速";
    static constexpr const char* kVideoScene = "17";

    // Minutes one shortening takes off a countdown of `openTime` seconds: a fifth of it, at least 10.
    static int ReduceMinutes(int openTime);

    void OnOpen(const ViewData& data) override;
    int Type() const { return _type; }
    int Id() const { return _id; }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct CostRow {
        engine::Node* node = nullptr;
        engine::Image* Icon = nullptr;
        engine::Text* NumText = nullptr;
        int itemId = 0;
    };

    void Refresh();
    bool RefreshEntry(int state, int nameId, int descId, const std::string& picture);
    void RefreshLimits(int limitId, int openTime);
    void RefreshCosts(int consumeId);
    void SetCost(CostRow& row, int type, int id, int number);
    void StartCountdown();
    void Tick();
    double StartTime() const;
    void OnUnlock();
    void OnReduce(bool byVideo);
    void CloseSoon();

    engine::Text *TitleText = nullptr, *DesText = nullptr, *TipsText = nullptr, *CDText = nullptr;
    engine::Text* ReduceTimeText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node *LimitObj = nullptr, *CDObj = nullptr, *VideoNode = nullptr, *FreeNode = nullptr;
    std::array<engine::Text*, kLimitRows> LimitItemList{};
    std::array<CostRow, kCostRows> CostItemList;

    int _type = -1, _id = 0;
    int _limitId = -1, _consumeId = 0;
    double _openTime = 0;
    int _cdSchedule = 0;
    int _adReduceTime = 0;
    bool _closing = false;
};
