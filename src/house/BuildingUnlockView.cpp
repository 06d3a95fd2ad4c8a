/*
 * Runs the unlock window for one floor or room, reading its state from HouseProxy. OnOpen stores
 * the type and id, then Refresh fills the common part through RefreshEntry and adds either
 * conditions and costs or the shortening button. OnUnlock pays, changes the house model and calls
 * Refresh again, which moves the window to its countdown. Tick rewrites the remaining time, and
 * both it and RefreshEntry end the window through CloseSoon.
 */
#include "house/BuildingUnlockView.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/platform/Platform.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/RoomUpgradeViewHooks.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/EconomyTypes.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr const char* kFloorIcon = "Assets/AddressableAsset/Views/Common/Icon/Floor/";
constexpr const char* kRoomIcon = "Assets/AddressableAsset/Views/Common/Icon/Room/";
constexpr const char* kTick = "BuildingUnlockView::Tick";

using ui::Show;
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
bool IsFloor(int type) {
    return type == static_cast<int>(BuildingUnlockType::Floor);
}
bool IsRoom(int type) {
    return type == static_cast<int>(BuildingUnlockType::Room);
}

}  // namespace

// Works in minutes and drops the fraction: 7200 seconds gives 24, while 1800 gives 6 and is raised
// to 10.
int BuildingUnlockView::ReduceMinutes(int openTime) {
    float x = static_cast<float>(openTime) * 0.2f / 60.f;
    return x > 10 ? static_cast<int>(x) : 10;
}

void BuildingUnlockView::OnEnable() {
    BaseView::OnEnable();
    RoomUpgradeViewHooks::CameraEnabled(false);
}

void BuildingUnlockView::OnDisable() {
    ScheduleHelper::UnSchedule(_cdSchedule);
    _cdSchedule = 0;
    // The room upgrade window also needs the camera off, so the camera comes back only when that
    // window is not open underneath.
    if (!ViewManager::IsViewOpened(ViewType::RoomUpgradeView)) RoomUpgradeViewHooks::CameraEnabled(true);
}

void BuildingUnlockView::OnDestroy() {
    ScheduleHelper::UnSchedule(_cdSchedule);
    // Another window may have registered itself in Bind since, and its pointer must survive this
    // one's destruction.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void BuildingUnlockView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // An absent type becomes -1, which is neither floor nor room, so Refresh returns without
    // drawing anything.
    _type = ViewIntArg(data, 0).value_or(-1);
    _id = ViewIntArg(data, 1).value_or(0);
    // With -1 OnUnlock does nothing. Refresh sets a real limit id only when it finds the entry
    // locked.
    _limitId = -1;
    _closing = false;
    Refresh();
    // The guide check comes last, so it is called for the WC room alone. The hook is tested inside
    // the callback because it is read half a second later.
    if (IsRoom(_type) && _id == HouseProxy::WCRoomId && RoomUpgradeViewHooks::CheckGuide701Start()) {
        ScheduleHelper::ScheduleOnce(
            {this, "BuildingUnlockView::Guide"},
            [] {
                if (StateHooks::guideShow) StateHooks::guideShow(kFreeGuideStep);
            },
            0.5f);
    }
}

void BuildingUnlockView::Refresh() {
    if (IsFloor(_type)) {
        Show(FreeNode, false);
        Show(VideoNode, true);
        // Stays visible only if the info or config lookup fails; otherwise RefreshEntry replaces
        // it with the entry's own name.
        SetText(TitleText, "楼层解锁");
        const FloorInfo* info = HouseProxy::GetFloorInfo(_id);
        const auto* cfg = CfgManager::GetCfg<BuildFloorCfg>(_id, false);
        if (!info || !cfg) return;
        _openTime = cfg->OpenTime;
        // False means the entry is already open and RefreshEntry has asked the window to close, so
        // nothing more is drawn.
        if (!RefreshEntry(info->LockState, cfg->name, cfg->desc, kFloorIcon + cfg->FloorBg)) return;
        if (info->LockState == static_cast<int>(LockEnum::Lock)) {
            _limitId = cfg->OpenLimit;
            RefreshLimits(cfg->OpenLimit, cfg->OpenTime);
            _consumeId = cfg->ConsumeId;
            RefreshCosts(cfg->ConsumeId);
        }
    } else if (IsRoom(_type)) {
        SetText(TitleText, "房间解锁");
        const RoomInfo* info = HouseProxy::GetRoomInfo(_id);
        const auto* cfg = CfgManager::GetCfg<BuildRoomCfg>(_id, false);
        if (!info || !cfg) return;
        _openTime = cfg->OpenTime;
        if (!RefreshEntry(info->LockState, cfg->name, cfg->desc, kRoomIcon + cfg->RoomBg)) return;
        if (info->LockState == static_cast<int>(LockEnum::Lock)) {
            _limitId = cfg->OpenLimit;
            RefreshLimits(cfg->OpenLimit, cfg->OpenTime);
            _consumeId = cfg->ConsumeId;
            RefreshCosts(cfg->ConsumeId);
        } else {
            // Both hooks must be set before they are called. If either is unset the result is
            // false and the video button is offered.
            bool free = StateHooks::guideViewExists && StateHooks::guideViewExists() && StateHooks::guideCurStep &&
                        StateHooks::guideCurStep() == kFreeGuideStep && _id == HouseProxy::WCRoomId;
            Show(FreeNode, free);
            Show(VideoNode, !free);
        }
    } else {
        return;
    }
    if (CDObj && CDObj->activeSelf()) Platform::ShowVideoButton(kVideoPlacement);
}

// The common part of both forms; false when the entry is open (the window then closes).
bool BuildingUnlockView::RefreshEntry(int state, int nameId, int descId, const std::string& picture) {
    ImageExtensions::SetImage(Icon, picture);
    bool locked = state == static_cast<int>(LockEnum::Lock);
    Show(LimitObj, locked);
    Show(CDObj, !locked);
    SetText(DesText, CfgManager::GetLanguage(descId));
    SetText(TitleText, CfgManager::GetLanguage(nameId) + "解锁");
    // OnReduce takes its amount from this field, so the label and the actual shortening agree.
    _adReduceTime = ReduceMinutes(static_cast<int>(_openTime));
    SetText(ReduceTimeText, "(-" + std::to_string(_adReduceTime) + "分钟)");
    if (state == static_cast<int>(LockEnum::Open)) {
        CloseSoon();
        return false;
    }
    if (state == static_cast<int>(LockEnum::UnlockCD)) StartCountdown();
    return true;
}

// Condition rows, then the row with the countdown length right after the last of them.
void BuildingUnlockView::RefreshLimits(int limitId, int openTime) {
    SetText(TipsText, "解锁条件");
    std::vector<std::string> texts = CfgManager::GetLanguagesByLimitId(limitId);
    std::vector<bool> ok = CommonProxy::GetCheckLimitResule(limitId);
    // Keeps one row for the countdown length, so at most three conditions fit. Two texts fill rows
    // 0 and 1, row 2 shows the time and row 3 is hidden; with five texts the last two are not
    // shown.
    int n = std::min(static_cast<int>(texts.size()), kLimitRows - 1);
    for (int i = 0; i < kLimitRows; ++i) {
        engine::Text* row = LimitItemList[i];
        if (!row) continue;
        row->node()->SetActive(i <= n);
        if (i < n) {
            // A condition without a matching result is drawn as failing.
            bool pass = i < static_cast<int>(ok.size()) && ok[i];
            row->SetText(texts[i]);
            row->SetColor(UIHelper::LimitTextColor[static_cast<int>(pass ? BUnlockLimitType::Pass : BUnlockLimitType::Fail)]);
        } else if (i == n) {
            row->SetText("解锁时间:" + std::to_string(openTime) + "秒");
            row->SetColor(UIHelper::LimitTextColor[static_cast<int>(BUnlockLimitType::Describe)]);
        }
    }
}

void BuildingUnlockView::RefreshCosts(int consumeId) {
    const auto* cfg = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(consumeId, 1, false);
    if (!cfg) return;
    for (int i = 0; i < kCostRows; ++i) {
        CostRow& row = CostItemList[i];
        // Type, item and number are parallel lists, so a row is shown only where all three have an
        // entry.
        bool on = i < static_cast<int>(cfg->consumeType.size()) && i < static_cast<int>(cfg->itemId.size()) &&
                  i < static_cast<int>(cfg->consumeNumber.size());
        Show(row.node, on);
        if (on) SetCost(row, cfg->consumeType[i], cfg->itemId[i], cfg->consumeNumber[i]);
    }
}

void BuildingUnlockView::SetCost(CostRow& row, int type, int id, int number) {
    auto kind = static_cast<ConsumeType>(type);
    // Attribute costs take their icon and info window from the item numbered 100 higher: attribute
    // 3 uses item 103. The amount held is still looked up by the plain id.
    row.itemId = kind == ConsumeType::Att ? id + 100 : id;
    const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(row.itemId, false);
    if (!item) return;
    ImageExtensions::SetImage(row.Icon, UIHelper::ItemIconPath + item->itemIcon);
    bool money = kind == ConsumeType::Coin && id == 1;
    double held = 0;
    if (kind == ConsumeType::Item) held = ItemProxy::GetItemNum(id);
    if (kind == ConsumeType::Att) held = RoleProxy::GetAtt(static_cast<AttType>(id));
    // Coin id 1 is money, and every other Coin id is compared with the diamonds.
    if (kind == ConsumeType::Coin)
        held = static_cast<long long>(money ? PlayerPrefsManager::userData.money : PlayerPrefsManager::userData.diamond);
    if (!row.NumText) return;
    row.NumText->SetText(money ? UIHelper::CurrencyNumFormat(number, 1) : std::to_string(number));
    row.NumText->SetColor(held < number ? engine::Color{0.9f, 0.15f, 0.15f, 1} : engine::Color{0, 0, 0, 1});
}

// ---- countdown ----

double BuildingUnlockView::StartTime() const {
    // Read from the model on each tick rather than kept in the window, so a changed start time
    // shows at the next tick.
    if (IsRoom(_type)) {
        const RoomInfo* r = HouseProxy::GetRoomInfo(_id);
        return r ? r->UnlockStartTime : 0;
    }
    const FloorInfo* f = HouseProxy::GetFloorInfo(_id);
    return f ? f->UnlockStartTime : 0;
}

void BuildingUnlockView::StartCountdown() {
    SetText(TipsText, "解锁中");
    // Refresh can arrive here again during a countdown. Without the cancel, the old timer would go
    // on running after its id is overwritten.
    ScheduleHelper::UnSchedule(_cdSchedule);
    _cdSchedule = ScheduleHelper::Schedule({this, kTick}, [this] { Tick(); }, 1.f, ScheduleHelper::Repeatforever, 0.f);
    // Fills the label at once. It must follow the assignment, because Tick may call CloseSoon,
    // which cancels the timer by _cdSchedule.
    Tick();
}

void BuildingUnlockView::Tick() {
    double remaining = _openTime - Countdown::Elapsed(StartTime());
    // Zero still counts as running. With 60 seconds to wait and 45.5 elapsed, 14.5 remain and 14
    // is formatted.
    if (remaining < 0) {
        CloseSoon();
        return;
    }
    SetText(CDText, TimeHelper::GetFormatTime(static_cast<int>(remaining)));
}

void BuildingUnlockView::CloseSoon() {
    ScheduleHelper::UnSchedule(_cdSchedule);
    _cdSchedule = 0;
    // Tick and Refresh can both reach this point; the flag lets only the first one close the
    // window, until OnOpen resets it.
    if (_closing) return;
    _closing = true;
    Close(false);
}

// ---- buttons ----

void BuildingUnlockView::OnUnlock() {
    if (_limitId == -1) return;  // not locked: the unlock part is not shown
    // Conditions are tested before payment, so an unmet one costs the player nothing.
    if (!CommonProxy::CheckLimit(_limitId)) {
        ToastManager::ShowToast("解锁条件未达成！", ToastEnum::Tips);
        return;
    }
    if (!CommonProxy::CheckAndConsume(_consumeId, 1, true)) return;
    _limitId = -1;  // a second tap before the redraw pays nothing
    if (IsRoom(_type)) HouseProxy::UnlockRoom(_id, true);
    if (IsFloor(_type)) HouseProxy::UnlockFloor(_id, true);
    Refresh();
}

void BuildingUnlockView::OnReduce(bool byVideo) {
    int seconds = _adReduceTime * 60;
    // The callback holds copies and not the window, since the video may end after the window has
    // closed or moved to another entry.
    int type = _type, id = _id;
    auto reduce = [type, id, seconds] {
        if (IsRoom(type)) HouseProxy::ReduceRoomUnlockCD(id, seconds);
        if (IsFloor(type)) HouseProxy::ReduceFloorUnlockCD(id, seconds);
    };
    if (!byVideo) {
        reduce();
        return;
    }
    Platform::CreateRewardVideo([reduce](bool ok) {
        if (ok) reduce();
    }, kVideoPlacement, kVideoScene);
}
