/*
 * Drives the build window from a resolved payload down through a cascade: ChangeFloor fills the
 * room tabs and the completion bar, ChangeRoom fills the part cells, and ChangePart fills the part
 * panel. The Refresh methods derive what they draw from HouseProxy and the config tables, so they
 * can be rerun whenever an event reports a change. Build, level-up and box taps check their
 * conditions, act through CommonProxy and HouseProxy, then redraw. These steps share the shown ids
 * and the unmet limit id, so a selection must be stored before the refreshes that read it. A
 * pending tween also blocks further slides of its panel.
 */
#include "house/RoomUpgradeView.h"

#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/util/TransformExtensions.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/RUpgradeAttItem.h"
#include "house/RUpgradeFloorItem.h"
#include "house/RoomUpgradeViewHooks.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/StateHooks.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/UIRedPoint.h"

namespace {

constexpr const char* kListen = "RoomUpgradeView";
constexpr int kGuideBlocksBuild = 41400;  // the tutorial step that builds the part itself
constexpr const char* kPartPicture = "Assets/AddressableAsset/Views/House/Textures/Parts/";
constexpr const char* kPartIcon = "Assets/AddressableAsset/Views/Common/Icon/Part/";
constexpr const char* kTextures = "Assets/AddressableAsset/Views/RoomUpgradeView/Textures/";

using ui::Show;
// Overload for components beside the imported ui::Show; it switches the whole node, and a slot
// left null is skipped.
void Show(engine::Component* c, bool on) {
    if (c) c->node()->SetActive(on);
}
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
void Dot(UIRedPoint* p, bool on) {
    if (p) p->ShowOrHide(on, false);
}
bool Is(int state, LockEnum e) {
    return state == static_cast<int>(e);
}
// The price shown on a button: the first number of the consume row keyed by (consumeId, subId), or
// 0 if the row is missing or empty. It is for display only; CheckAndConsume does the charging from
// the ids.
int FirstCost(int consumeId, int subId) {
    const auto* c = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(consumeId, subId, false);
    return c && !c->consumeNumber.empty() ? c->consumeNumber[0] : 0;
}
// The look of a part at one level. Callers drawing a picture pass at least 1, so an unbuilt part
// at level 0 shows its level 1 look.
const BuildExteriorCfg* Exterior(const BuildPartsCfg& cfg, int level) {
    return CfgManager::GetCfgByUniqueKey<BuildExteriorCfg>(cfg.ExteriorId, level, false);
}
// A limit id of 0 or less means there is no condition, so it passes without asking CommonProxy. A
// failed check therefore implies an id above 0, which RefreshPartPanel relies on when it uses 0
// for "nothing unmet".
bool LimitOk(int limitId) {
    return limitId <= 0 || CommonProxy::CheckLimit(limitId);
}

}  // namespace

// ---- payloads and tables ----

std::optional<RoomUpgradeView::Target> RoomUpgradeView::Resolve(const ViewData& data) {
    std::optional<int> type = ViewIntArg(data, 0);
    if (!type) return std::nullopt;
    Target t;
    // A part payload needs just the part id: the part's type field is its room id, and the room's
    // config gives the floor. A missing id becomes 0 and has to pass the same lookup.
    if (*type == static_cast<int>(RUViewOpenType::PartClick) || *type == static_cast<int>(RUViewOpenType::JVPart)) {
        t.partId = ViewIntArg(data, 1).value_or(0);
        const auto* part = CfgManager::GetCfg<BuildPartsCfg>(t.partId, false);
        const auto* room = part ? CfgManager::GetCfg<BuildRoomCfg>(part->type, false) : nullptr;
        if (!room) {
            engine::Log::Warning("RoomUpgradeView: no part or room for part " + std::to_string(t.partId));
            return std::nullopt;
        }
        t.roomId = part->type;
        t.floorId = room->FloorType;
        return t;
    }
    if (*type != static_cast<int>(RUViewOpenType::JVUnlock)) return std::nullopt;
    t.floorId = ViewIntArg(data, 1).value_or(0);
    t.roomId = ViewIntArg(data, 2).value_or(0);
    // Fills in whichever id is 0. With floor 0 the room decides the floor; with floor 3 and room 0
    // the room becomes the first entry in floor 3's list. The floor has to be settled first, as
    // its config supplies the default room.
    if (t.floorId == 0) {
        const auto* room = CfgManager::GetCfg<BuildRoomCfg>(t.roomId, false);
        t.floorId = room ? room->FloorType : 0;
    }
    const auto* floor = CfgManager::GetCfg<BuildFloorCfg>(t.floorId, false);
    if (floor && t.roomId == 0 && !floor->Room.empty()) t.roomId = floor->Room[0];
    // Checked after the defaults are filled in, so a floor without rooms is judged by the room id
    // it ended up with. ChangeRoom needs the same RoomMsg.
    if (!floor || !HouseProxy::GetRoomMsg(t.roomId)) {
        engine::Log::Warning("RoomUpgradeView: no floor " + std::to_string(t.floorId) + " or room " +
                          std::to_string(t.roomId) + " to open");
        return std::nullopt;
    }
    return t;
}

// Lists the floors other than the current one, highest first: floor 3 gives 5, 4, 2, 1. The range
// check also protects the array, since a floor outside 1 to 5 would match nothing in the loop and
// a fifth entry would be written into four places.
std::optional<std::array<int, RoomUpgradeView::kFloorCells>> RoomUpgradeView::FloorCells(int floorId) {
    if (floorId < 1 || floorId > kFloorCells + 1) {
        engine::Log::Warning("RoomUpgradeView: floor " + std::to_string(floorId) + " has no drop-down row");
        return std::nullopt;
    }
    std::array<int, kFloorCells> cells{};
    int j = 0;
    for (int f = kFloorCells + 1; f >= 1; --f)
        if (f != floorId) cells[j++] = f;
    return cells;
}

std::string RoomUpgradeView::PartTitle(int level, const std::string& name) {
    return level > 0 ? "Lv." + std::to_string(level) + " " + name : name;
}

// An index outside the boxes reads as state 0, the same as a milestone not yet reached.
int RoomUpgradeView::BoxState(int index) const {
    return index >= 0 && index < kBoxes ? _boxList[index].state : 0;
}

// ---- showing ----

void RoomUpgradeView::OnEnable() {
    BaseView::OnEnable();
    // A drop-down tween left from the last showing is dropped, because ToggleFloors ignores taps
    // while _floorSequence is set. The height, arrow and flag are then put back to closed together
    // so that they agree.
    if (_floorSequence) _floorSequence->Kill();
    _floorSequence = nullptr;
    SetFloorHeight(0);
    if (FloorDirNode) FloorDirNode->transform()->SetLocalScale({1, -1, 1});
    _isFloorOpen = false;
    Dot(FloorBtnRedPoint, AnyFloorCanUnlock());
    RoomUpgradeViewHooks::CameraEnabled(false);
    RoomUpgradeViewHooks::UpgradeModel(false);
    // Any of the three events can alter costs, limits, lock states or red dots, so the event's
    // arguments are ignored and everything shown is redrawn. Slots without config or info return
    // early in their refresh methods.
    auto redraw = [this](const EventArgs&) {
        RefreshProgress();
        RefreshBoxes();
        RefreshPartPanel();
        for (auto& t : _roomList) RefreshRoomTab(t);
        for (auto& c : _partList) RefreshPartCell(c);
    };
    for (GEventType e : {GEventType::PartUpgrade, GEventType::MoneyChange, GEventType::RoomStateChange})
        ListenerManager::Add(e, {{this, kListen}, redraw});
    // The floor cells redraw themselves; an open drop-down is measured again after them.
    ListenerManager::Add(GEventType::FloorStateChange, {{this, kListen}, [this](const EventArgs&) {
                                                            Dot(FloorBtnRedPoint, !_isFloorOpen && AnyFloorCanUnlock());
                                                            if (!_isFloorOpen) return;
                                                            // Replaces a re-measure still pending, so several
                                                            // floor changes within 0.2 seconds lead to one
                                                            // resize, after the last of them.
                                                            ScheduleHelper::UnSchedule(_remeasure);
                                                            _remeasure = ScheduleHelper::ScheduleOnce(
                                                                {this, "RoomUpgradeView::Remeasure"},
                                                                [this] { SetFloorHeight(4.f + 50.f * VisibleFloorCells()); },
                                                                0.2f);
                                                        }});
}

// Mirrors OnEnable: both hooks are switched back and all four listeners removed under the same key
// they were added with. Dropping the owner's schedules also cancels a pending re-measure. The
// switch event sent here with false pairs with the true sent in OnOpen.
void RoomUpgradeView::OnDisable() {
    RoomUpgradeViewHooks::CameraEnabled(true);
    RoomUpgradeViewHooks::UpgradeModel(true);
    for (GEventType e : {GEventType::PartUpgrade, GEventType::MoneyChange, GEventType::RoomStateChange,
                         GEventType::FloorStateChange})
        ListenerManager::Remove(e, CallbackKey{this, kListen});
    ScheduleHelper::UnScheduleOwner(this);
    ListenerManager::Trigger(GEventType::RoomUpgradeViewSwitch, {false});
}

void RoomUpgradeView::OnDestroy() {
    // Cleared only while it still points here, so destroying one window doesn't wipe the pointer
    // to another.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void RoomUpgradeView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    ListenerManager::Trigger(GEventType::RoomUpgradeViewSwitch, {true});
    // A refused payload leaves the three ids as the last accepted one set them, and the calls
    // below run with those.
    if (std::optional<Target> t = Resolve(data)) {
        _floorId = t->floorId;
        _roomId = t->roomId;
        _partId = t->partId;
    }
    // The floor goes first because ChangeRoom highlights a tab by comparing room ids that
    // ChangeFloor assigns. Passing false keeps the floor from picking its own first room before
    // the payload's room is chosen.
    ChangeFloor(_floorId, false);
    ChangeRoom(_roomId, _partId);
    SlideIn();
}

// ---- floor, room, part ----

void RoomUpgradeView::ChangeFloor(int floorId, bool chooseRoom) {
    const auto* cfg = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    std::optional<std::array<int, kFloorCells>> cells = FloorCells(floorId);
    // Both lookups come before any change, so an unknown floor leaves the previous floor fully in
    // place.
    if (!cfg || !cells) return;
    // Stored before the refreshes below, which read _shownFloor rather than a parameter.
    _shownFloor = floorId;
    for (int i = 0; i < kRooms; ++i) {
        RoomTab& tab = _roomList[i];
        bool on = i < static_cast<int>(cfg->Room.size());
        Show(tab.node, on);
        // Unused tabs get room id 0. ChangeRoom refuses 0, so a hidden tab can't match the
        // selected room.
        tab.roomId = on ? cfg->Room[i] : 0;
        if (on) RefreshRoomTab(tab);
    }
    // Runs after the tab loop, since ChangeRoom picks each tab's background by its new room id.
    if (chooseRoom && !cfg->Room.empty()) ChangeRoom(cfg->Room[0], 0);
    for (int j = 0; j < kFloorCells; ++j)
        if (FloorList[j]) FloorList[j]->SetData((*cells)[j]);
    SetText(CurFloorText, std::to_string(floorId) + "F");
    _floorInfo = HouseProxy::GetFloorInfo(floorId);
    RefreshProgress();
    RefreshBoxes();
}

void RoomUpgradeView::ChangeRoom(int roomId, int partId) {
    const RoomMsg* msg = HouseProxy::GetRoomMsg(roomId);
    if (roomId == 0 || !msg) return;
    _shownRoom = roomId;
    for (int i = 0; i < kParts; ++i) {
        PartCell& cell = _partList[i];
        bool on = i < static_cast<int>(msg->PartList.size());
        Show(cell.node, on);
        cell.partId = on ? msg->PartList[i] : 0;
        if (on) RefreshPartCell(cell);
    }
    // Part 0 asks for the room's first part. If the room has no parts it stays 0 and goes to
    // ChangePart as such.
    if (partId == 0 && !msg->PartList.empty()) partId = msg->PartList[0];
    ChangePart(partId);
    for (RoomTab& tab : _roomList) {
        if (tab.Bg)
            ImageExtensions::SetImage(tab.Bg->GetComponent<engine::Image>(),
                                      std::string(kTextures) + (tab.roomId == roomId ? "btn_room01" : "btn_room02"),
                                      false);
    }
    ListenerManager::Trigger(GEventType::SelectRoom, {roomId});
}

void RoomUpgradeView::OnPartClickCB(int partId) {
    ChangePart(partId);
}

void RoomUpgradeView::ChangePart(int partId) {
    // Unused cells hold part id 0, so without the test against 0 a call with no part would mark
    // all of them as selected.
    for (PartCell& c : _partList) Show(c.SelObj, c.partId == partId && partId != 0);
    _partInfo = HouseProxy::GetPartInfo(partId);
    _partCfg = CfgManager::GetCfg<BuildPartsCfg>(partId, false);
    if (!_partInfo || !_partCfg) {
        // Both pointers are cleared even if just one lookup failed, so the panel, build and
        // level-up code sees either a complete selection or none. _selPart keeps the last part
        // that was found.
        _partInfo = nullptr;
        _partCfg = nullptr;
        return;
    }
    _selPart = partId;
    SetText(DesText, CfgManager::GetLanguage(_partCfg->Desc));
    if (const BuildExteriorCfg* ext = Exterior(*_partCfg, std::max(1, _partInfo->Lv)))
        ImageExtensions::SetImage(Icon, kPartPicture + ext->Resource);
    RefreshPartPanel();
    ListenerManager::Trigger(GEventType::SelectPart, {partId});  // the scene's part focuses the camera
    RefreshRedPoints();
}

// ---- the part panel ----

void RoomUpgradeView::RefreshPartPanel() {
    if (!_partInfo || !_partCfg) return;
    const BuildPartsCfg& cfg = *_partCfg;
    int lv = _partInfo->Lv;
    SetText(NameText, PartTitle(lv, CfgManager::GetLanguage(cfg.name)));
    // The panel ends in one of four forms: build button (level 0, condition met), conditions
    // (level 0 or a middle level, condition unmet), level-up button (middle level, condition met),
    // or neither button nor conditions at the top level.
    bool build = lv == 0 && LimitOk(cfg.OpenLimit);
    Show(UnlockBtnObj, build);
    if (build) {
        _consumeId = cfg.ConsumeId;
        _subId = 1;
        _costNum = FirstCost(_consumeId, _subId);
        SetText(UnLockCostText, std::to_string(_costNum));
    }
    RefreshAtts(cfg, lv);
    // Reset on each pass, so a condition met since the last redraw stops blocking OnLevelUp and no
    // longer feeds OnJump.
    _limiteId = 0;
    if (lv == 0 && !LimitOk(cfg.OpenLimit)) {
        _limiteId = cfg.OpenLimit;
    } else if (lv >= 1 && lv < cfg.MaxLv) {
        // The condition for the next level is stored in the current level's exterior row: going
        // from 3 to 4 reads row 3. Without a row there is no condition.
        const BuildExteriorCfg* ext = Exterior(cfg, lv);
        if (ext && !LimitOk(ext->LvUpLimit)) _limiteId = ext->LvUpLimit;
    }
    Show(LimiteNode, _limiteId != 0);
    if (_limiteId != 0) RefreshLimits(_limiteId);
    // At level 0 this can't be true: either the build button is shown or _limiteId is set.
    bool up = !build && lv < cfg.MaxLv && _limiteId == 0;
    Show(UplvBtnObj, up);
    if (up) {
        _consumeId = cfg.LvUpConsume;
        // The level-up price is keyed by the level being left, so 3 to 4 uses sub id 3. OnLevelUp
        // passes the same pair to CheckAndConsume.
        _subId = lv;
        _costNum = FirstCost(_consumeId, _subId);
        SetText(UpLvCostText, std::to_string(_costNum));
    }
    RefreshRedPoints();
}

void RoomUpgradeView::RefreshAtts(const BuildPartsCfg& cfg, int level) {
    // Clamped to 1..MaxLv, so an unbuilt part previews its level 1 attributes.
    int lv = std::max(1, std::min(level, cfg.MaxLv));
    const auto* att = CfgManager::GetCfgByUniqueKey<AttCfg>(cfg.AttId, lv, false);
    for (int i = 0; i < kAttRows; ++i) {
        RUpgradeAttItem* row = AttItemList[i];
        // Types and numbers are parallel lists; a row needs an entry in both, so the shorter list
        // decides how many rows show.
        bool on = att && i < static_cast<int>(att->AttType.size()) && i < static_cast<int>(att->AttNumber.size());
        Show(row, on);
        if (on && row) row->SetAttData(att->AttType[i], att->AttNumber[i], 0);
    }
}

void RoomUpgradeView::RefreshLimits(int limitId) {
    if (limitId <= 0) return;
    std::vector<std::string> texts = CfgManager::GetLanguagesByLimitId(limitId);
    std::vector<bool> ok = CommonProxy::GetCheckLimitResule(limitId);
    for (int i = 0; i < kLimitRows; ++i) {
        engine::Text* t = LimitTextList[i];
        bool on = i < static_cast<int>(texts.size());
        Show(t, on);
        if (!on || !t) continue;
        t->SetText(texts[i]);
        // Texts and results are matched by index. A text without a result counts as unmet and
        // takes colour 1; a met one takes colour 0.
        bool pass = i < static_cast<int>(ok.size()) && ok[i];
        t->SetColor(UIHelper::LimitTextColor[pass ? 0 : 1]);
    }
}

void RoomUpgradeView::RefreshRedPoints() {
    Dot(MsgBtnRedPoint, _partCfg && HouseProxy::IsPartCanUpgrade(_partCfg->Id));
}

void RoomUpgradeView::OnBuild() {
    if (StateHooks::guideCurStep && StateHooks::guideCurStep() == kGuideBlocksBuild) return;
    // Level 0 is required again here because UpgradePart is the same call for building and for
    // levelling up. After the build the panel redraws and the button goes away.
    if (!_partInfo || !_partCfg || _partInfo->Lv != 0) return;
    if (!LimitOk(_partCfg->OpenLimit)) {
        ToastManager::ShowToast("限制条件未达成！", ToastEnum::Tips);
        return;
    }
    // Payment is the last check, so nothing is spent on a part that is already built or still
    // limited, and a failed payment stops before the upgrade.
    if (!CommonProxy::CheckAndConsume(_partCfg->ConsumeId, 1, true)) return;
    HouseProxy::UpgradePart(_partCfg->Id);
    RefreshPartPanel();
}

void RoomUpgradeView::OnLevelUp() {
    if (!_partInfo || !_partCfg) return;
    int lv = _partInfo->Lv;
    // Relies on _limiteId from the last RefreshPartPanel. Level 0 is left to OnBuild, and the top
    // level has nothing further to buy.
    if (lv < 1 || lv >= _partCfg->MaxLv || _limiteId != 0) return;
    if (!CommonProxy::CheckAndConsume(_partCfg->LvUpConsume, lv, true)) return;
    HouseProxy::UpgradePart(_partCfg->Id);
    RefreshPartPanel();
}

void RoomUpgradeView::OnJump() {
    // Follows the link of the condition the panel currently shows; without a config row for it the
    // tap does nothing.
    const auto* limit = CfgManager::GetCfg<LimitCfg>(_limiteId, false);
    if (limit) ViewManager::JumpToView(limit->linkType1, limit->linkValue1);
}

// ---- completion bar and boxes ----

void RoomUpgradeView::RefreshProgress() {
    if (!_floorInfo) return;
    int percent = HouseProxy::GetFloorProgressPercent(_shownFloor);
    SetText(ProgressText, std::to_string(percent) + "%");
    // The fill is scaled by 0.95, so progress 0.5 fills 0.475 of the image and a finished floor
    // 0.95, while the text still shows the unscaled percentage.
    float size = std::clamp(HouseProxy::GetFloorProgress(_shownFloor) * 0.95f, 0.f, 1.f);
    if (ProgressImg) ProgressImg->SetFillAmount(size);
    RefreshRedPoints();
}

void RoomUpgradeView::RefreshBoxes() {
    const auto* cfg = CfgManager::GetCfg<BuildFloorCfg>(_shownFloor, false);
    if (!cfg) return;
    int percent = HouseProxy::GetFloorProgressPercent(_shownFloor);
    for (int i = 0; i < kBoxes; ++i) {
        Box& box = _boxList[i];
        // A box needs both a milestone and a drop at its index; a milestone without a drop is not
        // shown.
        bool on = i < static_cast<int>(cfg->BuildProcess.size()) && i < static_cast<int>(cfg->ProcessDrop.size());
        Show(box.node, on);
        if (!on) continue;
        if (box.node)
            TransformExtensions::SetLocalPositionX(box.node->transform(),
                                                   kPGLength / 100 * cfg->BuildProcess[i] - kPGLength / 2);
        Dot(box.RedPoint, HouseProxy::IsFloorBoxRewardCanGet(_shownFloor, i));
        // A claimed reward is tested first, since a claimed box is normally past its milestone
        // too. At 60 percent, an unclaimed box at 50 gets 1 and one at 80 gets 0. The state also
        // indexes kAni below.
        box.state = HouseProxy::IsFloorPGRewardGet(_shownFloor, i) ? 2 : percent >= cfg->BuildProcess[i] ? 1 : 0;
        static constexpr const char* kAni[] = {"weikai", "kekai", "kaile"};
        SetText(box.IconSpine, kAni[box.state]);
    }
}

void RoomUpgradeView::OnBox(int index) {
    // Only state 1 may be claimed. RefreshBoxes afterwards works the state out again from
    // HouseProxy, so the value set here lasts just until that redraw.
    if (index < 0 || index >= kBoxes || _boxList[index].state != 1) return;
    _boxList[index].state = 2;  // a second tap before the redraw claims nothing
    HouseProxy::GetFloorPGReward(_shownFloor, index);
    RefreshBoxes();
}

// ---- cells ----

void RoomUpgradeView::RefreshRoomTab(RoomTab& tab) {
    const auto* cfg = CfgManager::GetCfg<BuildRoomCfg>(tab.roomId, false);
    const RoomInfo* info = HouseProxy::GetRoomInfo(tab.roomId);
    if (!cfg || !info) return;
    std::string name = CfgManager::GetLanguage(cfg->name);
    SetText(tab.NameText, name);
    SetText(tab.LockNameText, name);
    bool open = Is(info->LockState, LockEnum::Open);
    Show(tab.LockBg, !open);
    Show(tab.LockNameText, !open);
    Show(tab.Bg, open);
    Show(tab.NameText, open);
    Dot(tab.RedPoint, HouseProxy::IsRoomCanUnlock(tab.roomId) || HouseProxy::IsRoomPartsCanUpgrade(tab.roomId));
}

// A locked room is sent to its unlock window and the selection here stays. Tapping the room
// already shown does nothing, which keeps the chosen part instead of jumping back to the first.
void RoomUpgradeView::OnRoomTab(const RoomTab& tab) {
    const RoomInfo* info = HouseProxy::GetRoomInfo(tab.roomId);
    if (!info) return;
    if (!Is(info->LockState, LockEnum::Open)) {
        ViewManager::OpenView(ViewType::BuildingUnlockView, {1, tab.roomId});
        return;
    }
    if (tab.roomId != _shownRoom) ChangeRoom(tab.roomId, 0);
}

void RoomUpgradeView::RefreshPartCell(PartCell& cell) {
    const PartInfo* info = HouseProxy::GetPartInfo(cell.partId);
    const auto* cfg = CfgManager::GetCfg<BuildPartsCfg>(cell.partId, false);
    if (!info || !cfg) return;
    bool locked = info->Lv == 0;
    Show(cell.LockIconObj, locked);
    ImageExtensions::SetGray(cell.Bg, locked);
    ImageExtensions::SetGray(cell.Icon, locked);
    // Uses the icon of level 1 while the part is locked; the grey set above tells it apart from a
    // built one.
    if (const BuildExteriorCfg* ext = Exterior(*cfg, std::max(1, info->Lv)))
        ImageExtensions::SetImage(cell.Icon, kPartIcon + ext->Icon);
    Dot(cell.RedPoint, HouseProxy::IsPartCanUpgrade(cell.partId));
}

// Covers floors 1 to 5, including the current one, which has no cell in the drop-down.
bool RoomUpgradeView::AnyFloorCanUnlock() const {
    for (int f = 1; f <= kFloorCells + 1; ++f)
        if (HouseProxy::IsFloorCanUnlock(f)) return true;
    return false;
}

// ---- slides ----

void RoomUpgradeView::SlideIn() {
    // Skipped during a slide or once open, so a second OnOpen changes the content without
    // replaying the entrance.
    if (_sequence || _isOpen || !MainNode) return;
    TransformExtensions::SetLocalPositionY(MainNode->transform(), kHiddenY);
    _sequence = engine::Tweens::NewSequence();
    // Rises from -650 to 20 units above its resting place, then settles at 0, 0.4 seconds in all.
    _sequence->Append(engine::NodeTweens::MoveLocalY(MainNode->transform(), 20, 0.3f));
    _sequence->Append(engine::NodeTweens::MoveLocalY(MainNode->transform(), 0, 0.1f));
    // The tween can outlive the window, so the callback holds a handle and checks it before
    // touching any member.
    engine::Handle<RoomUpgradeView> self(this);
    _sequence->OnComplete([self] {
        if (!self) return;
        self->_sequence = nullptr;
        self->_isOpen = true;
    });
}

void RoomUpgradeView::SlideOut(bool back) {
    // Needs a finished SlideIn, so a close tap during the entrance is ignored.
    if (_sequence || !_isOpen || !MainNode) return;
    _sequence = engine::Tweens::NewSequence();
    _sequence->Append(engine::NodeTweens::MoveLocalY(MainNode->transform(), 20, 0.1f));
    _sequence->Append(engine::NodeTweens::MoveLocalY(MainNode->transform(), kHiddenY, 0.3f));
    engine::Handle<RoomUpgradeView> self(this);
    _sequence->OnComplete([self, back] {
        if (!self) return;
        self->_sequence = nullptr;
        self->_isOpen = false;
        // The other window is opened before this one closes, and both happen only when the panel
        // has left the screen.
        if (back) ViewManager::OpenView(ViewType::BuildingUpgradeView, {self->_floorId, self->_roomId});
        self->Close(false);
    });
}

int RoomUpgradeView::VisibleFloorCells() const {
    int n = 0;
    // Counts cells by their own active flag, not their parents', so the result doesn't depend on
    // whether the list around them is active.
    for (const RUpgradeFloorItem* c : FloorList) n += c && c->node()->activeSelf() ? 1 : 0;
    return n;
}

void RoomUpgradeView::SetFloorHeight(float h) {
    if (FloorNodeRect) FloorNodeRect->rectTransform()->SetSizeDelta({kDropWidth, h});
}

void RoomUpgradeView::ToggleFloors() {
    if (_floorSequence || !FloorNodeRect) return;
    bool opening = !_isFloorOpen;
    // 4 units plus 50 for each active cell: three cells give 154, four give 204. The re-measure in
    // OnEnable uses the same formula, so the two must change together.
    float h = opening ? 4.f + 50.f * VisibleFloorCells() : 0.f;
    _floorSequence = engine::Tweens::NewSequence();
    _floorSequence->Append(engine::NodeTweens::Size(FloorNodeRect->rectTransform(), {kDropWidth, h}, 0.3f));
    engine::Handle<RoomUpgradeView> self(this);
    _floorSequence->OnComplete([self, opening] {
        if (!self) return;
        self->_floorSequence = nullptr;
        // The flag flips when the tween ends, and taps before that are ignored, so each toggle
        // starts from a settled state. The button's red dot shows only while the list is closed.
        self->_isFloorOpen = opening;
        if (self->FloorDirNode) self->FloorDirNode->transform()->SetLocalScale({1, opening ? 1.f : -1.f, 1});
        Dot(self->FloorBtnRedPoint, !opening && self->AnyFloorCanUnlock());
    });
}
