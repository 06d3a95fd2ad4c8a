/*
 * Keeps one floor cell in step with the house model through two routes: a FloorStateChange
 * listener that redraws background and visibility, and a one-second timer that rechecks the red
 * point. SetData fetches the floor record that both routes and OnClick read, and they do nothing
 * while it is null. RunType should be set before SetData, because the first red point is computed
 * there.
 */
#include "house/RUpgradeFloorItem.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/RoomUpgradeViewHooks.h"
#include "state/HouseProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/UIRedPoint.h"

namespace {

constexpr const char* kTextures = "Assets/AddressableAsset/Views/RoomUpgradeView/Textures/";
constexpr engine::Color kCell{0.9f, 0.86f, 0.78f, 1};

bool IsOpen(const FloorInfo* f) {
    return f && f->LockState == static_cast<int>(LockEnum::Open);
}

}  // namespace

RUpgradeFloorItem* RUpgradeFloorItem::Build(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, {60, 46}, kCell, "", "NumText");
    auto* item = b->node()->AddComponent<RUpgradeFloorItem>();
    item->NumText = b->node()->Find("NumText")->GetComponent<engine::Text>();
    item->Bg = b->node()->GetComponent<engine::Image>();
    item->RedPoint = UILayout::RedDot("RedPoint", b->node(), {24, 18}, 14);
    b->onClick.AddListener([item] { item->OnClick(); });
    return item;
}

// Listens from Awake to OnDestroy, not just while enabled, because RefreshLook can deactivate the
// cell; it must still hear the change that makes its floor the next to unlock.
void RUpgradeFloorItem::Awake() {
    ListenerManager::Add(GEventType::FloorStateChange,
                         {{this, "RUpgradeFloorItem::Look"}, [this](const EventArgs&) { RefreshLook(); }});
}

void RUpgradeFloorItem::OnEnable() {
    // Drops a timer left from an earlier enable, so that at most one runs per cell.
    ScheduleHelper::UnSchedule(_scheduleId);
    _scheduleId = ScheduleHelper::Schedule({this, "RUpgradeFloorItem::RedPoint"}, [this] { RefreshRedPoint(); }, 1.f,
                                           ScheduleHelper::Repeatforever, 0.f);
}

void RUpgradeFloorItem::OnDisable() {
    ScheduleHelper::UnSchedule(_scheduleId);
    _scheduleId = 0;
}

void RUpgradeFloorItem::OnDestroy() {
    ListenerManager::Remove(GEventType::FloorStateChange, CallbackKey{this, "RUpgradeFloorItem::Look"});
    ScheduleHelper::UnScheduleOwner(this);
}

void RUpgradeFloorItem::SetData(int floorId) {
    _floorId = floorId;
    _info = HouseProxy::GetFloorInfo(floorId);
    if (!_info || !CfgManager::GetCfg<BuildFloorCfg>(floorId, false)) {
        // Clearing the record keeps later floor events from bringing this cell back through
        // RefreshLook.
        _info = nullptr;
        node()->SetActive(false);
        return;
    }
    if (NumText) NumText->SetText(std::to_string(floorId) + "F");
    RefreshLook();
}

void RUpgradeFloorItem::RefreshLook() {
    if (!_info) return;
    bool open = IsOpen(_info);
    ImageExtensions::SetImage(Bg, std::string(kTextures) + (open ? "di_floor01" : "di_floor02"), false);
    // With floors 1 and 2 open and NextUnlockFloor at 3, cell 3 shows in its closed look and cell
    // 4 is hidden.
    node()->SetActive(open || _floorId == HouseProxy::NextUnlockFloor);
    RefreshRedPoint();
}

void RUpgradeFloorItem::RefreshRedPoint() {
    if (!RedPoint || !_info) return;
    bool on = RunType == 0 ? HouseProxy::IsFloorCanUnlock(_floorId) : RoomUpgradeViewHooks::DecorateFloorRedPoint(_floorId);
    RedPoint->ShowOrHide(on, false);
}

void RUpgradeFloorItem::OnClick() {
    if (!_info) return;
    if (IsOpen(_info)) {
        if (_clickCB) _clickCB(_floorId);
    } else if (RunType != 0) {
        const auto* cfg = CfgManager::GetCfg<BuildFloorCfg>(_floorId, false);
        ToastManager::ShowToast((cfg ? CfgManager::GetLanguage(cfg->name) : "") + "未开启！", ToastEnum::Tips);
    } else {
        // The first argument is the kind of unlock: 0 goes with a floor id here, where the room
        // lock panel sends BuildingUnlockType::Room with a room id.
        ViewManager::OpenView(ViewType::BuildingUnlockView, {0, _floorId});
    }
}
