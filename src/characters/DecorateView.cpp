/*
 * Runs the dress-up window, where a player browses role outfits and room skins, then wears, mixes
 * or goes to get the picked one. BuildLayout makes the node tree, Bind finds those nodes again by
 * path, and Build collects the tabs and cells once. A role, floor or room choice fills the reused
 * cells, picks one and passes it to OnCellClick, which updates the detail panel and preview. The
 * action button works on that selection, kept as one pointer for outfits and one for skins. OnOpen
 * must choose its page before SlideIn starts, since ChangeType refuses while the window is
 * sliding.
 */
#include "characters/DecorateView.h"

#include <algorithm>
#include <string>

#include "characters/CharactersUi.h"
#include "characters/DecorateCellState.h"
#include "characters/DecorateProxy.h"
#include "characters/DecorateRoleItem.h"
#include "characters/DecorateRoomItem.h"
#include "characters/DecorateSceneMgr.h"
#include "characters/DecorateSelItem.h"
#include "characters/DecorateTexts.h"
#include "characters/NpcFigure.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldView.h"
#include "house/CameraControl.h"
#include "house/RUpgradeAttItem.h"
#include "house/RUpgradeFloorItem.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/LockEnum.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"
#include "ui/common/PopupLayout.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"

using namespace CharactersUi;

namespace {

// The open height here is the frame's size when built. OnFloorSwitchBtnClick takes just the width
// from it and works out the height from the tabs that are showing.
constexpr engine::Vec2 kFloorOpenSize{61, 210};
constexpr engine::Vec2 kFloorCloseSize{61, 0};
// Matches the 50 unit step between the floor tabs in BuildLayout; change both together or the
// opened frame will no longer fit its tabs.
constexpr float kFloorTabHeight = 50;
// Upper bound for a floor id that may index _floorIdArr, whose rows start at floor 1.
constexpr int kFloorCount = 5;

void Toast(const std::string& text) {
    ToastManager::ShowToast(text, ToastEnum::Tips);
}

void Dot(UIRedPoint* dot, bool on) {
    if (dot) dot->ShowOrHide(on, false);
}

void SetCamera(bool on) {
    if (CameraControl::instance) CameraControl::instance->SetEnabled(on);
}

std::string Name(int languageId) {
    return CfgManager::GetLanguage(languageId, false);
}

// Matches cells to the row's item ids by position. With 3 ids and 6 cells, cells 0 to 2 are shown
// and filled and 3 to 5 are hidden; ids beyond the last cell are dropped. A hidden cell is not
// given new data, so callers must test activeSelf before they believe what a cell says.
template <class Cell>
void Fill(std::vector<Cell*>& cells, const DresUpCfg& row, const std::function<void(Cell&, int)>& fill) {
    for (size_t i = 0; i < cells.size(); ++i) {
        bool shown = i < row.ItemId.size();
        cells[i]->node()->SetActive(shown);
        if (shown) fill(*cells[i], row.ItemId[i]);
    }
}

// The cells of `list`, hidden, calling back `cb` when tapped.
template <class Cell>
void Collect(engine::Node* list, std::vector<Cell*>& out, const std::function<void(DecorateCell*)>& cb) {
    // Cells are appended in child order, which is the order Fill later uses; children without the
    // wanted component are skipped.
    if (!list) return;
    for (engine::Node* c : list->children()) {
        if (auto* cell = c->GetComponent<Cell>()) {
            cell->BindSelectCB(cb);
            c->SetActive(false);
            out.push_back(cell);
        }
    }
}

}  // namespace

// The paths must match the node names given in BuildLayout, so renaming a node means changing both
// places. Build comes last because it walks the nodes bound here.
void DecorateView::Bind() {
    MainNode = BindNode("MainNode");
    BgMsgNode = BindNode("MainNode/BgMsgNode");
    SelImgTF = BindNode("MainNode/SelImgTF");
    RoleNode = BindNode("MainNode/BgMsgNode/RoleNode");
    RoleBtnListObj = BindNode("MainNode/BgMsgNode/RoleNode/RoleBtnListObj");
    RoleSVObj = BindNode("MainNode/BgMsgNode/RoleNode/RoleSVObj");
    RoleSpine = BindNode("MainNode/RoleSpine");
    RoomNode = BindNode("MainNode/BgMsgNode/RoomNode");
    RoomBtnListObj = BindNode("MainNode/BgMsgNode/RoomNode/RoomBtnListObj");
    FloorNodeRect = BindNode("MainNode/BgMsgNode/RoomNode/RoomBtnListObj/FloorNodeRect");
    FloorDirNode = BindNode("MainNode/BgMsgNode/RoomNode/RoomBtnListObj/btnFloorSwitch/FloorDirNode");
    CurFloorText = BindComponent<engine::Text>("MainNode/BgMsgNode/RoomNode/RoomBtnListObj/btnFloorSwitch/CurFloorText");
    RoomSVNode = BindNode("MainNode/BgMsgNode/RoomNode/RoomSVNode");
    RoomPreview = BindNode("MainNode/RoomPreview");
    NameText = BindComponent<engine::Text>("MainNode/Msg/NameText");
    DesText = BindComponent<engine::Text>("MainNode/Msg/DesText");
    for (int i = 0; i < kAttRows; ++i)
        AttItemList.push_back(BindComponent<RUpgradeAttItem>("MainNode/Msg/AttItemList/Att" + std::to_string(i)));
    BtnObj = BindNode("MainNode/Msg/BtnObj");
    BtnText = BindComponent<engine::Text>("MainNode/Msg/BtnObj/BtnText");
    MagBtnRedPoint = BindComponent<UIRedPoint>("MainNode/Msg/BtnObj/MagBtnRedPoint");
    FragamentMsgNode = BindNode("MainNode/Msg/FragamentMsgNode");
    FragamentIcon = BindComponent<engine::Image>("MainNode/Msg/FragamentMsgNode/FragamentIcon");
    ProgressBarCtl = BindComponent<ProgressBar>("MainNode/Msg/FragamentMsgNode/ProgressBarCtl");
    FragamentText = BindComponent<engine::Text>("MainNode/Msg/FragamentMsgNode/FragamentText");
    FragamentNameText = BindComponent<engine::Text>("MainNode/Msg/FragamentMsgNode/FragamentNameText");
    MixSuccessSpine = BindNode("MixSuccessSpine");
    RoleRedPoint = BindComponent<UIRedPoint>("MainNode/btnRolePage/RoleRedPoint");
    RoomRedPoint = BindComponent<UIRedPoint>("MainNode/btnRoomPage/RoomRedPoint");
    FragmentRedPoint = BindComponent<UIRedPoint>("MainNode/Msg/btnSell/FragmentRedPoint");
    FloorRedPoint = BindComponent<UIRedPoint>("MainNode/BgMsgNode/RoomNode/RoomBtnListObj/btnFloorSwitch/FloorRedPoint");

    OnClick(BindNode("MainNode/btnRolePage"), [this] { OnRoleBtnClick(); });
    OnClick(BindNode("MainNode/btnRoomPage"), [this] { OnRoomBtnClick(true); });
    OnClick(BindNode("MainNode/BgMsgNode/RoomNode/RoomBtnListObj/btnFloorSwitch"), [this] { OnFloorSwitchBtnClick(); });
    OnClick(BtnObj, [this] { OnMsgBtnClick(); });
    OnClick(BindNode("MainNode/Msg/btnSell"), [this] { OnSellBtnClick(); });
    OnClick(BindNode("MainNode/btnClose"), [this] { Close(false); });
    Build();
}

// Built once, with the bindings: the tabs in RoleSort order, the cells, the floor tabs.
void DecorateView::Build() {
    // Parks the window at its hidden height, the same place from which SlideIn starts.
    if (MainNode) MainNode->transform()->SetLocalPosition({0, kHiddenY, 0});
    SetActive(MixSuccessSpine, false);
    if (RoleBtnListObj) {
        for (engine::Node* c : RoleBtnListObj->children()) {
            if (auto* tab = c->GetComponent<DecorateRoleSelItem>()) _roleSelList.push_back(tab);
        }
        std::vector<const RoleCfg*> roles = CfgManager::GetCfgList<RoleCfg>();
        for (size_t i = 0; i < _roleSelList.size(); ++i) {
            // Roles are dealt to tabs by position before the sort. With 4 roles and 6 tabs, the
            // last two tabs get id 999 instead of reading past the end of the list.
            _roleSelList[i]->SetData(i < roles.size() ? roles[i]->Id : 999);
            _roleSelList[i]->BindSelectCB([this](int id) { OnRoleSelClickCB(id); });
        }
        // A stable sort keeps tabs with equal sort indexes in their child order.
        std::stable_sort(_roleSelList.begin(), _roleSelList.end(),
                         [](auto* a, auto* b) { return a->SortIndex() < b->SortIndex(); });
        // Moves the nodes to match the sorted vector. This waits until the loop over the children
        // has ended, so the child list isn't reordered while it is being read.
        for (size_t i = 0; i < _roleSelList.size(); ++i) _roleSelList[i]->node()->SetSiblingIndex(static_cast<int>(i));
    }
    // One callback serves outfit, wall and door cells; OnCellClick tells them apart by their
    // dynamic type.
    auto pick = [this](DecorateCell* picked) { OnCellClick(picked); };
    Collect(RoleSVObj ? RoleSVObj->Find("RoleItemContent") : nullptr, _roleItemList, pick);
    Collect(RoomSVNode ? RoomSVNode->Find("RoomSVObjWall/RoomItemContentWall") : nullptr, _roomItemListWall, pick);
    Collect(RoomSVNode ? RoomSVNode->Find("RoomSVObjDoor/RoomItemContentDoor") : nullptr, _roomItemListDoor, pick);
    if (engine::Node* tabs = RoomBtnListObj ? RoomBtnListObj->Find("RoomSelContent") : nullptr) {
        for (engine::Node* c : tabs->children()) {
            if (auto* tab = c->GetComponent<DecorateRoomSelItem>()) {
                tab->BindSelectCB([this](int id) { OnRoomSelClickCB(id); });
                // Room tabs stay hidden until ChangeFloor gives them a room.
                c->SetActive(false);
                _roomSelList.push_back(tab);
            }
        }
    }
    if (engine::Node* floors = FloorNodeRect ? FloorNodeRect->Find("FloorList") : nullptr) {
        for (engine::Node* c : floors->children()) {
            if (auto* f = c->GetComponent<RUpgradeFloorItem>()) {
                f->RunType = 1;
                f->SetClickCB([this](int id) { OnFloorSelClickCB(id); });
                _floorList.push_back(f);
            }
        }
    }
}

// Puts the floor list in its closed state without animation, which also ends any tween and busy
// flag left from the last time the window was up, then subscribes, starts the repeating dot
// refresh and slides in. OnDisable undoes the subscriptions, the schedules and the camera switch.
void DecorateView::OnEnable() {
    BaseView::OnEnable();
    CloseFloorList(false);
    DecorateProxy::CleanWearMsg();
    ListenerManager::Add(GEventType::ItemNumChanged,
                         {{this, "DecorateView::ItemNumChanged"},
                          [this](const EventArgs& a) {
                              // Changes to other items are ignored, and one queued refresh covers
                              // several changes: if the shown fragment's count changes three times
                              // before the callback runs, the panel is redrawn once.
                              if (a.empty() || EventArg<int>(a, 0) != _curfragamentId || _refreshQueued) return;
                              _refreshQueued = true;
                              ScheduleHelper::ScheduleOnce({this, "DecorateView::RefreshMsg"}, [this] {
                                  _refreshQueued = false;
                                  // The selection is looked up when the callback runs, not when
                                  // the event came, because another cell may have been picked in
                                  // between, or none.
                                  if (DecorateCell* cell = Selected()) {
                                      cell->RefreshFragament();
                                      RefreshMsgBtn(*cell);
                                      RefreshFragamentMsg(*cell);
                                  }
                              }, 0);
                          }},
                         this);
    SetCamera(false);
    RefreshDots();
    // This schedule is made without an owner key, so its id is kept for OnDisable to stop it.
    _scheduleId = ScheduleHelper::Schedule([this] { RefreshDots(); }, 1, ScheduleHelper::Repeatforever, 1);
    SlideIn();
}

void DecorateView::OnDisable() {
    _isOpen = false;
    _sliding = false;
    if (DecorateSceneMgr::instance) {
        DecorateSceneMgr::instance->Clean();
        SetActive(DecorateSceneMgr::instance->MainObj, false);
    }
    ListenerManager::RemoveAll(this);
    ScheduleHelper::UnScheduleOwner(this);
    SetCamera(true);
    // Comes after RemoveAll, so an event raised from this call can no longer reach the closing
    // view.
    DecorateProxy::CheckChange();
    ScheduleHelper::UnSchedule(_scheduleId);
    _scheduleId = 0;
    // The pending refresh was just unscheduled and can't clear its own flag. Left true, the flag
    // would make the listener ignore every later fragment change.
    _refreshQueued = false;
    if (BgMsgNode) engine::NodeTweens::Kill(BgMsgNode->transform());
    _paging = false;
    // Without this, reopening on the same page would fail the same-type test in ChangeType and the
    // page setup would be skipped.
    _curType = DecorateViewType::None;
}

// The room button and the floor switch share one answer, so it is asked for once and shown on both
// dots.
void DecorateView::RefreshDots() {
    Dot(RoleRedPoint, DecorateProxy::IsRoleRedPoint());
    bool room = DecorateProxy::IsFloorRedPoint();
    Dot(RoomRedPoint, room);
    Dot(FragmentRedPoint, DecorateProxy::IsFragmentRedPoint());
    Dot(FloorRedPoint, room);
}

// Resets the window and then follows the link in the data. The cleared ids matter: ChangeFloor
// ignores a floor equal to the current one, so a leftover id would leave old tabs in place.
void DecorateView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    _isOpen = false;
    _roleId = _roomId = _floorId = 0;
    _curSelRoleItem = nullptr;
    _curSelRoomItem = nullptr;
    if (MainNode) {
        MainNode->SetActive(false);
        MainNode->transform()->SetLocalPosition({0, kHiddenY, 0});
    }
    // With the strip already at the outfit position, ChangeType(Role) sets the type and the marker
    // and returns without a slide. Its completion callback then never runs, which is why the role
    // is loaded directly at the end of this method.
    if (BgMsgNode) BgMsgNode->transform()->SetLocalPosition({kRolePageX, 0, 0});
    ShowPages(true, false);
    if (DecorateSceneMgr::instance) {
        SetActive(DecorateSceneMgr::instance->MainObj, false);
        DecorateSceneMgr::instance->Clean();
    }
    DecorateLink link = DecorateLink::Parse(data);
    if (link.page == DecorateLink::Page::Room) {
        // Passing false for loadRoom keeps the end of the page slide from loading floor 1 and room
        // 1 over the linked room.
        ChangeType(DecorateViewType::Room, false);
        ScheduleHelper::ScheduleOnce({this, "DecorateView::OpenRoom"}, [this, link] {
            // The floor goes first because it fills the room tabs that ChangeRoom highlights, and
            // because ChangeRoom sends the current floor id with its event. False stops the floor
            // from picking its own first room; a zero id in the link is ignored by either call.
            ChangeFloor(link.floorId, false);
            ChangeRoom(link.roomId);
        }, kLinkDelay);
        return;
    }
    ChangeType(DecorateViewType::Role, false);
    ChangeRole(link.roleId);
}

// Moves the window up past its resting place to y 20 and then settles it at 0. The two flags keep
// a second call from starting another slide while one runs or after the window is open.
void DecorateView::SlideIn() {
    if (_sliding || _isOpen || !MainNode) return;
    _sliding = true;
    MainNode->SetActive(true);
    engine::Transform* t = MainNode->transform();
    t->SetLocalPosition({0, kHiddenY, 0});
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::NodeTweens::MoveLocalY(t, 20, kSlideSeconds)).Append(engine::NodeTweens::MoveLocalY(t, 0, kSettleSeconds));
    engine::Handle<engine::Component> self(this);
    // The completion callback uses a bare this, so the sequence is linked to a handle on the view
    // and does not depend on the view outliving the tween.
    seq->SetLink([self] { return static_cast<bool>(self); });
    seq->OnComplete([this] {
        _sliding = false;
        _isOpen = true;
    });
}

// Both pages may be on at once, as during a page slide, when each is partly in sight. A room slide
// therefore calls ShowIn twice, at its start and at its end.
void DecorateView::ShowPages(bool role, bool room) {
    SetActive(RoleNode, role);
    SetActive(RoleBtnListObj, role);
    SetActive(RoleSVObj, role);
    SetActive(RoleSpine, role);
    SetActive(RoomNode, room);
    SetActive(RoomBtnListObj, room);
    SetActive(RoomSVNode, room);
    SetActive(RoomPreview, room);
    // The skin page shows the preview scene's room through its view camera, in the window's order.
    auto* view = RoomPreview ? RoomPreview->GetComponent<engine::WorldView>() : nullptr;
    if (room && view && DecorateSceneMgr::instance) DecorateSceneMgr::instance->ShowIn(*view);
}

// Switches page by sliding the strip that holds both. The content of the new page is loaded when
// the slide completes: the default role for outfits, or floor 1 and room 1 for skins if loadRoom
// is set. loadRoom has no effect when going to the outfit page.
void DecorateView::ChangeType(DecorateViewType type, bool loadRoom) {
    if (type == _curType || _sliding) return;
    _curType = type;
    bool role = type == DecorateViewType::Role;
    // The marker's x values are those of the two page buttons in BuildLayout, -75 and 75.
    if (SelImgTF) SelImgTF->transform()->SetLocalPosition({role ? -75.0f : 75.0f, SelImgTF->transform()->localPosition().y, 0});
    if (!BgMsgNode) return;
    float target = role ? kRolePageX : kRoomPageX;
    engine::Transform* t = BgMsgNode->transform();
    // An exact float comparison works here because the position is set from these same constants.
    // No slide means no completion callback, so the caller has to load the page itself.
    if (t->localPosition().x == target) return;
    ShowPages(true, true);
    engine::Node* scene = DecorateSceneMgr::instance ? DecorateSceneMgr::instance->MainObj : nullptr;
    // The preview scene is switched on for either direction, since the skin page is visible while
    // it slides out as well as in.
    SetActive(scene, true);
    // Ends a slide still heading for the other page, so two tweens don't pull the strip in
    // opposite directions.
    engine::NodeTweens::Kill(t);
    _paging = true;
    engine::NodeTweens::MoveLocalX(t, target, kPageSeconds)->OnComplete([this, role, loadRoom, scene] {
        _paging = false;
        ShowPages(role, !role);
        if (role) {
            SetActive(scene, false);
            if (DecorateSceneMgr::instance) DecorateSceneMgr::instance->Clean();
            // The skin selection is dropped on the way back to outfits. Otherwise Selected would
            // still return a skin when the role has no worn outfit to pick, and the button would
            // act on a cell from the hidden page.
            if (_curSelRoomItem) _curSelRoomItem->SetSelect(false);
            _curSelRoomItem = nullptr;
            _roleId = 0;
            ChangeRole(RoleProxy::AmuRoleId);
        } else if (loadRoom) {
            // OnRoomBtnClick may already have set floor 1. Zeroing the id lets ChangeFloor run
            // again instead of returning early.
            _floorId = 0;
            _roomId = 0;
            ChangeFloor(1, true);
            ChangeRoom(1);
        }
    });
}

void DecorateView::OnRoleBtnClick() {
    ChangeType(DecorateViewType::Role, true);
}

// The floor is loaded straight away, so the page has content while it slides in. A tap while the
// skin page is already showing floor 3 makes ChangeType return early, yet still brings back floor
// 1.
void DecorateView::OnRoomBtnClick(bool loadRoom) {
    ChangeType(DecorateViewType::Room, loadRoom);
    if (loadRoom) ChangeFloor(1, true);
}

// Shows a role's outfits and picks the one being worn. _roleId is set first because the preview
// figure takes its scale and place from that role.
void DecorateView::ChangeRole(int roleId) {
    _roleId = roleId;
    // The cells are reused, so the old selection has to go before OnCellClick, which ignores a
    // cell whose id equals the selected one.
    _curSelRoleItem = nullptr;
    for (DecorateRoleSelItem* tab : _roleSelList) tab->SetSelect(tab->RoleId() == roleId);
    const DresUpCfg* row = DecorateProxy::GetRoleDresUpCfg(roleId);
    if (!row) return;
    Fill<DecorateRoleItem>(_roleItemList, *row, [roleId](DecorateRoleItem& c, int id) { c.SetData(roleId, id); });
    DecorateRoleItem* worn = nullptr;
    // Hidden cells may still hold an earlier role's outfit, so they are left out of the search.
    for (DecorateRoleItem* c : _roleItemList)
        if (c->node()->activeSelf() && c->FuncType() == DecorateFuncType::Wear) worn = c;
    if (worn) OnCellClick(worn);
}

// Unknown tabs and the role already shown are ignored. A locked role shows its unlock condition as
// a toast and leaves the current role and selection as they were.
void DecorateView::OnRoleSelClickCB(int roleId) {
    auto it = std::find_if(_roleSelList.begin(), _roleSelList.end(), [roleId](auto* t) { return t->RoleId() == roleId; });
    if (it == _roleSelList.end() || roleId == _roleId) return;
    if (!(*it)->IsUnlock()) {
        const RoleCfg* cfg = CfgManager::GetCfg<RoleCfg>(roleId, false);
        Toast(cfg ? CfgManager::GetLanguageByLimitId(cfg->LimitId) : "");
        return;
    }
    if (_curSelRoleItem) _curSelRoleItem->SetSelect(false);
    _curSelRoleItem = nullptr;
    ChangeRole(roleId);
}

// Refills the room tabs and the floor tabs for a floor; 0 and the current floor are ignored. With
// changeRoom set, it goes on to the floor's first room, and this must follow the filling because
// ChangeRoom highlights tabs by the room id they hold.
void DecorateView::ChangeFloor(int floorId, bool changeRoom) {
    if (floorId == 0 || floorId == _floorId) return;
    _floorId = floorId;
    const BuildFloorCfg* cfg = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    if (!cfg) return;
    for (size_t i = 0; i < _roomSelList.size(); ++i) {
        // A floor with 3 rooms uses tabs 0 to 2 and hides the rest.
        bool shown = i < cfg->Room.size();
        _roomSelList[i]->node()->SetActive(shown);
        if (shown) _roomSelList[i]->SetData(floorId, cfg->Room[i]);
    }
    if (changeRoom && !cfg->Room.empty()) ChangeRoom(cfg->Room[0]);
    // Floor 3 reads row 2 of the table. The range test keeps a floor id outside 1 to 5 from
    // indexing beyond it.
    if (floorId >= 1 && floorId <= kFloorCount) {
        for (size_t j = 0; j < _floorList.size() && j < 4; ++j) _floorList[j]->SetData(_floorIdArr[floorId - 1][j]);
    }
    SetText(CurFloorText, std::to_string(floorId) + "F");
}

// The list folds up even when the tapped floor is the current one and ChangeFloor does nothing.
void DecorateView::OnFloorSelClickCB(int floorId) {
    ChangeFloor(floorId, true);
    CloseFloorList(true);
}

// Loads a room's wall and door skins and picks a wall skin, never a door. Room id 0 is ignored.
void DecorateView::ChangeRoom(int roomId) {
    if (roomId == 0) return;
    _roomId = roomId;
    // Two rooms may use the same wall skin. If the old selection stayed, OnCellClick would take
    // the new room's cell as already picked and send no preview for it.
    _curSelRoomItem = nullptr;
    // Sent before any cell is picked, so listeners hear of the room before the RoomDresPreview
    // event that OnCellClick raises for it.
    ListenerManager::Trigger(GEventType::RoomDresSelRoom, {_floorId, roomId});
    for (DecorateRoomSelItem* tab : _roomSelList) tab->SetSelect(tab->RoomId() == roomId);
    const DresUpCfg* wall = DecorateProxy::GetRoomWallDresUpcfg(roomId);
    if (!wall) return;
    Fill<DecorateRoomItem>(_roomItemListWall, *wall,
                           [roomId](DecorateRoomItem& c, int id) { c.SetData(roomId, id, DresUpRoomType::WallFloor); });
    const RoomInfo* info = HouseProxy::GetRoomInfo(roomId);
    DecorateRoomItem* pick = nullptr;
    for (DecorateRoomItem* c : _roomItemListWall)
        if (c->node()->activeSelf() && info && c->DecorateId() == info->WallDecorateId) pick = c;
    // When there is no room info, or the worn wall skin is not among the visible cells, the first
    // visible cell is picked so the panel has something to show.
    if (!pick && !_roomItemListWall.empty() && _roomItemListWall[0]->node()->activeSelf()) pick = _roomItemListWall[0];
    if (pick) OnCellClick(pick);
    const DresUpCfg* door = DecorateProxy::GetRoomDoorDresUpcfg(roomId);
    if (!door) return;
    // A door list holding the single id 0 means the room has no door skins. Fill would show a cell
    // for item 0, so the door cells are hidden instead.
    if (door->ItemId.size() == 1 && door->ItemId[0] == 0) {
        for (DecorateRoomItem* c : _roomItemListDoor) c->node()->SetActive(false);
        return;
    }
    Fill<DecorateRoomItem>(_roomItemListDoor, *door,
                           [roomId](DecorateRoomItem& c, int id) { c.SetData(roomId, id, DresUpRoomType::Door); });
    for (DecorateRoomItem* c : _roomItemListDoor) c->SetSelect(false);
}

// Same steps as for role tabs: the current room is ignored, and a closed one gives a toast with
// its name and changes nothing.
void DecorateView::OnRoomSelClickCB(int roomId) {
    auto it = std::find_if(_roomSelList.begin(), _roomSelList.end(), [roomId](auto* t) { return t->RoomId() == roomId; });
    if (it == _roomSelList.end() || roomId == _roomId) return;
    if (!(*it)->IsOpen()) {
        Toast((*it)->RoomName() + "未开启！");
        return;
    }
    if (_curSelRoomItem) _curSelRoomItem->SetSelect(false);
    _curSelRoomItem = nullptr;
    ChangeRoom(roomId);
}

// OnCellClick sets one pointer and clears the other, so the order of the tests doesn't matter
// after a tap. Returns null when nothing is picked, and callers must check for that.
DecorateCell* DecorateView::Selected() const {
    if (_curSelRoleItem) return _curSelRoleItem;
    return _curSelRoomItem;
}

// Makes a cell the selection, whether it was tapped or picked by ChangeRole or ChangeRoom. A cell
// that is not an outfit must be a room skin, since roomCell is used without a null test further
// down.
void DecorateView::OnCellClick(DecorateCell* cell) {
    if (!cell) return;
    auto* roleCell = dynamic_cast<DecorateRoleItem*>(cell);
    auto* roomCell = dynamic_cast<DecorateRoomItem*>(cell);
    if (roleCell && _curSelRoleItem && _curSelRoleItem->DecorateId() == cell->DecorateId()) return;
    // The type is compared as well as the id, so a door skin and a wall skin with the same id
    // count as different choices.
    if (roomCell && _curSelRoomItem && _curSelRoomItem->DecorateId() == cell->DecorateId() &&
        _curSelRoomItem->DUpRoomType() == roomCell->DUpRoomType())
        return;
    // Cleared first because ShowDetail returns early for an item without a config row, which would
    // leave the previous cell's dot on.
    Dot(MagBtnRedPoint, false);
    // A failed cast gives null, so these two lines set the new selection and clear the other kind
    // together.
    _curSelRoleItem = roleCell;
    _curSelRoomItem = roomCell;
    ShowDetail(*cell);
    if (roleCell) {
        ShowPreviewFigure(cell->DecorateId());
        for (DecorateRoleItem* c : _roleItemList) c->SetSelect(c->DecorateId() == cell->DecorateId());
        return;
    }
    bool door = roomCell->DUpRoomType() == DresUpRoomType::Door;
    // Both lists are updated on each pick, so going from a wall skin to a door skin also removes
    // the wall's highlight.
    for (DecorateRoomItem* c : _roomItemListDoor) c->SetSelect(door && c->DecorateId() == cell->DecorateId());
    for (DecorateRoomItem* c : _roomItemListWall) c->SetSelect(!door && c->DecorateId() == cell->DecorateId());
    ListenerManager::Trigger(GEventType::RoomDresPreview, {roomCell->RoomId(), cell->DecorateId()});
}

void DecorateView::ShowDetail(DecorateCell& cell) {
    const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(cell.DecorateId(), false);
    if (!cfg) return;
    SetText(NameText, Name(cfg->name));
    SetText(DesText, Name(cfg->desc));
    // The item's first value is the attribute id; an empty list or a 0 means the item has no
    // attributes and the rows below are hidden.
    const AttCfg* att = !cfg->itemValue1.empty() && cfg->itemValue1[0] != 0
                            ? CfgManager::GetCfgByUniqueKey<AttCfg>(cfg->itemValue1[0], 1, false)
                            : nullptr;
    for (size_t i = 0; i < AttItemList.size(); ++i) {
        if (!AttItemList[i]) continue;
        // A row needs both a type and a number. With 3 types and 2 numbers, two rows are shown.
        bool shown = att && i < att->AttType.size() && i < att->AttNumber.size();
        AttItemList[i]->node()->SetActive(shown);
        if (shown) AttItemList[i]->SetAttData(att->AttType[i], att->AttNumber[i], 0);
    }
    RefreshMsgBtn(cell);
    RefreshFragamentMsg(cell);
}

// Works out the cell's state afresh instead of storing it, so it can be called after any change of
// wear or fragment count. The dot is cleared and then set again: for Change it marks a newly
// gained item, for Mix it is on every time.
void DecorateView::RefreshMsgBtn(DecorateCell& cell) {
    DecorateCellState s = DecorateCellState::Of(cell.DecorateId(), cell.IsWorn());
    SetActive(BtnObj, s.buttonShown);
    if (!s.buttonShown) return;
    Dot(MagBtnRedPoint, false);
    SetText(BtnText, s.buttonText);
    if (s.type == DecorateFuncType::Change) Dot(MagBtnRedPoint, DecorateProxy::IsNewGet(cell.DecorateId()));
    if (s.type == DecorateFuncType::Mix) Dot(MagBtnRedPoint, true);
}

void DecorateView::RefreshFragamentMsg(DecorateCell& cell) {
    DecorateFuncType type = DecorateCellState::Of(cell.DecorateId(), cell.IsWorn()).type;
    bool shown = type == DecorateFuncType::Get || type == DecorateFuncType::Mix;
    SetActive(FragamentMsgNode, shown);
    // Stored even when the fragment row is hidden, so the ItemNumChanged listener follows the
    // selected cell and not the one before it.
    _curfragamentId = cell.FragamentId();
    if (!shown) return;
    int have = ItemProxy::GetItemNum(_curfragamentId), need = cell.FragamentNeedNum();
    // The cast avoids integer division: 30 of 50 gives 0.6, and 70 of 50 is capped at 1. A need of
    // 0 gives a full bar and avoids dividing by zero. The text below is not capped and would read
    // 70/50.
    if (ProgressBarCtl) ProgressBarCtl->SetProgress(need > 0 ? std::min(1.0f, static_cast<float>(have) / need) : 1.0f);
    SetText(FragamentText, std::to_string(have) + "/" + std::to_string(need));
    if (const ItemCfg* frag = CfgManager::GetCfg<ItemCfg>(_curfragamentId, false)) {
        SetText(FragamentNameText, Name(frag->name));
        if (FragamentIcon) UIHelper::SetImage(FragamentIcon, std::string(UIHelper::ItemIconPath) + frag->itemIcon, false);
    }
}

// The preview figure stands for the outfit's skeleton: named after its resource, scaled and placed
// by the role's dress-up values.
void DecorateView::ShowPreviewFigure(int decorateId) {
    // Tested before the old figure is destroyed, so an outfit without a row leaves the previous
    // figure standing.
    const DecorationCfg* row = CfgManager::GetCfgByUniqueKey<DecorationCfg>(decorateId, 1, false);
    if (!row || !RoleSpine) return;
    for (engine::Node* c : RoleSpine->children()) engine::Node::Destroy(c);
    engine::Node* figure = NpcFigure::Picture(row->UiResource, RoleSpine, {200, 280}, decorateId);
    if (const RoleCfg* role = CfgManager::GetCfg<RoleCfg>(_roleId, false)) {
        // A scale of zero or less would hide or flip the figure, so 1 is used in its place.
        float s = role->Dress1 > 0 ? role->Dress1 : 1;
        figure->transform()->SetLocalScale({s, s, s});
        if (role->Dress2.size() >= 2)
            figure->transform()->SetLocalPosition({static_cast<float>(role->Dress2[0]), static_cast<float>(role->Dress2[1]), 0});
    }
}

// Acts on the state at the moment of the tap: Change wears the item, Mix asks before combining
// fragments, Get opens the jump view. Other states do nothing.
void DecorateView::OnMsgBtnClick() {
    DecorateCell* cell = Selected();
    if (!cell) return;
    DecorateCellState s = DecorateCellState::Of(cell->DecorateId(), cell->IsWorn());
    int id = cell->DecorateId();
    if (s.type == DecorateFuncType::Change) {
        DecorateProxy::RemoveNewGet(id);
        if (_curSelRoleItem) {
            DecorateProxy::ChangeRoleWear(_roleId, id);
            // Every cell is checked again, not just the picked one, because the outfit worn until
            // now has to lose its mark too.
            for (DecorateRoleItem* c : _roleItemList) {
                c->RefreshFragament();
                c->CheckWear();
            }
        } else {
            DresUpRoomType type = _curSelRoomItem->DUpRoomType();
            DecorateProxy::ChangeRoomWear(_roomId, type, id);
            // Doors and walls are worn separately, so just the list of the changed kind needs
            // checking.
            for (DecorateRoomItem* c : type == DresUpRoomType::Door ? _roomItemListDoor : _roomItemListWall) {
                c->RefreshFragament();
                c->CheckWear();
            }
        }
        // Must follow CheckWear, because the button's state is derived from the cell's IsWorn.
        RefreshMsgBtn(*cell);
        return;
    }
    if (s.type == DecorateFuncType::Mix) {
        if (ItemProxy::GetItemNum(cell->FragamentId()) < cell->FragamentNeedNum()) return;
        // Entry 6 is the default and is what a wall skin plays. Roles 1 to 6 use entries 0 to 5,
        // so role 3 plays entry 2, and a door skin uses entry 7.
        std::string clip = _mixSpineName[6];
        if (_curSelRoleItem && _roleId >= 1 && _roleId <= 6) clip = _mixSpineName[_roleId - 1];
        if (_curSelRoomItem && _curSelRoomItem->DUpRoomType() == DresUpRoomType::Door) clip = _mixSpineName[7];
        std::string name = NameText ? NameText->text() : "";
        // The id and clip are copied into the callback, so confirming still mixes the item that
        // was asked about even if the selection changes while the dialog is open.
        ViewAction confirm = [this, id, clip] {
            int before = ItemProxy::GetItemNum(id);
            DecorateProxy::Mix(id);
            // Success is judged by the item count: going from 0 to 1 plays the effect, while an
            // unchanged count plays nothing. The panel isn't redrawn here; that is left to the
            // ItemNumChanged listener.
            if (ItemProxy::GetItemNum(id) > before) PlayMix(clip);
        };
        ViewManager::OpenView(ViewType::CommonTipsView, {std::string("是否合成") + name, confirm, ViewAction{}});
        return;
    }
    // The jump view receives the full number of fragments needed, not the number still missing.
    if (s.type == DecorateFuncType::Get)
        ViewManager::OpenView(ViewType::CommonJumpView, {cell->FragamentId(), cell->FragamentNeedNum()});
}

// Shows the success effect for kMixSeconds. An end timer still pending from an earlier mix is
// removed first, or it would cut the new effect short.
void DecorateView::PlayMix(const std::string& clip) {
    if (!MixSuccessSpine) return;
    _mixPlaying = clip;
    MixSuccessSpine->SetActive(true);
    if (auto* t = MixSuccessSpine->FindChild("Clip")) SetText(t->GetComponent<engine::Text>(), clip);
    ScheduleHelper::UnSchedule(CallbackKey{this, "DecorateView::MixEnd"});
    ScheduleHelper::ScheduleOnce({this, "DecorateView::MixEnd"}, [this] { OnMixEnd(); }, kMixSeconds);
}

void DecorateView::OnMixEnd() {
    _mixPlaying.clear();
    SetActive(MixSuccessSpine, false);
    // The guide moves on after the effect has ended, and just when the selected skin is the
    // guide's own item and a guide view exists.
    if (_curSelRoomItem && _curSelRoomItem->DecorateId() == DecorateRoomItem::kGuideDecorateId &&
        StateHooks::GuideViewExists())
        StateHooks::GuideShow(kMixGuideStep);
}

// The spare fragments are looked up at each tap, and an empty result gives a toast in place of a
// sell window with nothing in it.
void DecorateView::OnSellBtnClick() {
    std::vector<int> ids = DecorateProxy::SpareIds();
    if (ids.empty()) {
        Toast("暂无多余碎片可出售！");
        return;
    }
    ViewManager::OpenView(ViewType::FragmentSellView, {ids});
}

// Counts by each tab's own active flag, so the result is right even while the parent list is
// hidden.
int DecorateView::ShownFloorTabs() const {
    return static_cast<int>(std::count_if(_floorList.begin(), _floorList.end(), [](auto* f) { return f->node()->activeSelf(); }));
}

// Folds up the floor list, at once or with a tween; both ways end in the same done step. The tabs
// are hidden there, after the shrink, so they don't vanish while the frame is still closing.
void DecorateView::CloseFloorList(bool animate) {
    if (!FloorNodeRect) return;
    auto* rt = FloorNodeRect->rectTransform();
    auto done = [this] {
        _floorTweening = false;
        _isFloorOpen = false;
        // A y scale of -1 turns the arrow upside down, so it points down when closed and up when
        // open.
        if (FloorDirNode) FloorDirNode->transform()->SetLocalScale({1, -1, 1});
        if (engine::Node* list = FloorNodeRect->Find("FloorList")) list->SetActive(false);
    };
    // Stops a running open tween, whose completion would otherwise mark the list as open after it
    // was closed.
    engine::NodeTweens::Kill(rt);
    if (!animate) {
        rt->SetSizeDelta(kFloorCloseSize);
        done();
        return;
    }
    _floorTweening = true;
    engine::NodeTweens::Size(rt, kFloorCloseSize, kFloorSeconds)->OnComplete(done);
}

// Taps are ignored while the frame is moving, because _isFloorOpen changes at the end of a tween
// and would still give the old answer.
void DecorateView::OnFloorSwitchBtnClick() {
    if (_floorTweening || !FloorNodeRect) return;
    if (_isFloorOpen) {
        CloseFloorList(true);
        return;
    }
    if (engine::Node* list = FloorNodeRect->Find("FloorList")) list->SetActive(true);
    // Three visible tabs give 4 + 50 * 3 = 154, and four give 204.
    float height = 4 + kFloorTabHeight * ShownFloorTabs();
    _floorTweening = true;
    engine::NodeTweens::Size(FloorNodeRect->rectTransform(), {kFloorOpenSize.x, height}, kFloorSeconds)->OnComplete([this] {
        _floorTweening = false;
        _isFloorOpen = true;
        if (FloorDirNode) FloorDirNode->transform()->SetLocalScale({1, 1, 1});
    });
}

namespace {
constexpr engine::Color kStage{0.93f, 0.84f, 0.78f, 1};  // a soft wall behind the figure
}  // namespace

// Builds the node tree that Bind searches, so node names and nesting here are a contract with its
// paths. Loops that create numbered nodes must keep the same counts and prefixes as the code that
// looks them up.
void DecorateView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<DecorateView>();
    // SlideIn supplies the opening movement for this window.
    view->IsWindowOpenAni = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    engine::Node* main = UILayout::Rect("MainNode", &root, {0, 0}, {720, 1280});
    UILayout::Panel("Bg", main, {0, -250}, {720, 780}, UILayout::kPanel);
    // The window covers the house: a stage above the lists for the figure and the room preview.
    UILayout::Panel("Stage", main, {0, 390}, {720, 500}, kStage)->SetRaycastTarget(false);
    UILayout::Rect("RoleSpine", main, {0, 400}, {240, 300});
    // ShowPages looks for the WorldView on this node and hands it to the preview scene.
    UILayout::Rect("RoomPreview", main, {0, 330}, {600, 380})->AddComponent<engine::WorldView>();
    auto tab = [&](const char* name, float x, int text, const char* dot) {
        engine::Node* b = UILayout::MakeButton(name, main, {x, 110}, {140, 56}, UILayout::kTitleBar, Name(text))->node();
        UILayout::RedDot(dot, b, {62, 22}, 20);
        return b;
    };
    tab("btnRolePage", -75, DecorateTexts::kRolePage, "RoleRedPoint");
    GuideBtn::Attach(*tab("btnRoomPage", 75, DecorateTexts::kRoomPage, "RoomRedPoint"), {kRoomPageGuideStep}, true, true);
    UILayout::Panel("SelImgTF", main, {-75, 78}, {140, 8}, UILayout::kConfirm);
    engine::Node* close = UILayout::MakeButton("btnClose", main, {-310, 110}, {60, 60}, UILayout::kCancel, "X")->node();
    GuideBtn::Attach(*close, {kCloseGuideStep}, true, true);

    // The strip holds the pages side by side, centred at 360 and 1080. They are one 720 wide
    // screen apart, so kRolePageX and kRoomPageX have to differ by 720 for one page to replace the
    // other exactly.
    engine::Node* pages = UILayout::Rect("BgMsgNode", main, {kRolePageX, 0}, {1440, 400});
    engine::Node* role = UILayout::Rect("RoleNode", pages, {360, 0}, {720, 400});
    engine::Node* roleTabs = UILayout::Rect("RoleBtnListObj", role, {0, 20}, {720, 70});
    // Six tabs, 112 apart, run from x -280 to 280 and so sit evenly about the centre.
    for (int i = 0; i < 6; ++i)
        DecorateSelItem::MakeNode("RoleSel" + std::to_string(i), roleTabs, {-280.0f + 112 * i, 0})->AddComponent<DecorateRoleSelItem>();
    engine::Node* roleList = UILayout::Rect("RoleItemContent", UILayout::Rect("RoleSVObj", role, {0, -100}, {720, 150}), {0, 0}, {720, 150});
    for (int i = 0; i < kCellCount; ++i)
        DecorateCell::MakeNode("OutfitItem" + std::to_string(i), roleList, {-300.0f + 120 * i, 0})->AddComponent<DecorateRoleItem>();

    engine::Node* room = UILayout::Rect("RoomNode", pages, {1080, 0}, {720, 400});
    engine::Node* roomTabs = UILayout::Rect("RoomBtnListObj", room, {0, 20}, {720, 70});
    engine::Node* sw = UILayout::MakeButton("btnFloorSwitch", roomTabs, {-310, 0}, {80, 60}, UILayout::kTitleBar, "", "")->node();
    UILayout::Label("CurFloorText", sw, {-8, 0}, {60, 56}, "1F", 24);
    UILayout::Label("FloorDirNode", sw, {26, 0}, {20, 20}, "▲", 16);
    UILayout::RedDot("FloorRedPoint", sw, {34, 24}, 18);
    engine::Node* rooms = UILayout::Rect("RoomSelContent", roomTabs, {60, 0}, {600, 70});
    for (int i = 0; i < kRoomTabCount; ++i) {
        engine::Node* roomTab = DecorateSelItem::MakeNode("RoomSel" + std::to_string(i), rooms, {-265.0f + 106 * i, 0});
        roomTab->AddComponent<DecorateRoomSelItem>();
        GuideBtn::Attach(*roomTab, {DecorateRoomSelItem::kGuideStep}, false);
    }
    engine::Node* frame = UILayout::Panel("FloorNodeRect", roomTabs, {-310, -34}, kFloorOpenSize, UILayout::kPanel)->node();
    // With the pivot on the top edge, the size tween makes the frame grow downwards from the
    // switch while its top stays still.
    frame->rectTransform()->SetPivot({0.5f, 1});
    engine::Node* floors = UILayout::Rect("FloorList", frame, {0, -100}, {61, 200});
    // The tabs sit at y 75, 25, -25 and -75, the 50 unit step that kFloorTabHeight counts on.
    for (int j = 0; j < 4; ++j) RUpgradeFloorItem::Build("FloorSel" + std::to_string(j), floors, {0, 75.0f - 50 * j});
    engine::Node* sv = UILayout::Rect("RoomSVNode", room, {0, -60}, {720, 300});
    engine::Node* walls = UILayout::Rect("RoomItemContentWall", UILayout::Rect("RoomSVObjWall", sv, {0, -40}, {720, 150}), {0, 0}, {720, 150});
    engine::Node* doors = UILayout::Rect("RoomItemContentDoor", UILayout::Rect("RoomSVObjDoor", sv, {0, -190}, {720, 150}), {0, 0}, {720, 150});
    for (int i = 0; i < kCellCount; ++i) {
        // Each pass makes one wall cell and one door cell in the same column. Both get the same
        // component; which kind a cell is comes later, from the type ChangeRoom passes to SetData.
        for (engine::Node* cell : {DecorateCell::MakeNode("WallItem" + std::to_string(i), walls, {-300.0f + 120 * i, 0}),
                                   DecorateCell::MakeNode("DoorItem" + std::to_string(i), doors, {-300.0f + 120 * i, 0})}) {
            cell->AddComponent<DecorateRoomItem>();
            GuideBtn::Attach(*cell, {DecorateRoomItem::kGuideStep}, false);
        }
    }
    // Door cells sit under the walls on the skin page; the outfit page has the room for its list.
    frame->SetAsLastSibling();

    engine::Node* msg = UILayout::Rect("Msg", main, {0, -500}, {720, 260});
    UILayout::Label("NameText", msg, {-180, 90}, {320, 44}, "", 28);
    UILayout::Label("DesText", msg, {-180, 36}, {320, 60}, "", 20);
    engine::Node* atts = UILayout::Rect("AttItemList", msg, {170, 60}, {300, 150});
    // Uses the same kAttRows and Att prefix as Bind; the rows are placed downwards from y 50 in
    // steps of 50.
    for (int i = 0; i < kAttRows; ++i) RUpgradeAttItem::Build("Att" + std::to_string(i), atts, {0, 50.0f - 50 * i});
    engine::Node* frag = UILayout::Rect("FragamentMsgNode", msg, {-180, -30}, {320, 50});
    UILayout::Panel("FragamentIcon", frag, {-140, 0}, {40, 40}, UILayout::kIcon);
    UILayout::Bar("ProgressBarCtl", frag, {0, -10}, {200, 16}, ProgressBarMode::FILLED);
    UILayout::Label("FragamentText", frag, {130, -10}, {80, 30}, "", 20);
    UILayout::Label("FragamentNameText", frag, {0, 14}, {200, 26}, "", 18);
    engine::Node* btn = UILayout::MakeButton("BtnObj", msg, {200, -90}, {200, 76}, UILayout::kConfirm, "", "BtnText")->node();
    // One button answers two guide steps, because the same node serves for mixing and for wearing,
    // depending on the selected cell.
    GuideBtn::Attach(*btn, {kMixBtnGuideStep, kWearBtnGuideStep}, true, true);
    UILayout::RedDot("MagBtnRedPoint", btn, {90, 30}, 22);
    engine::Node* sell = UILayout::MakeButton("btnSell", msg, {-250, -90}, {160, 70}, UILayout::kVideo, Name(DecorateTexts::kSell))->node();
    UILayout::RedDot("FragmentRedPoint", sell, {70, 28}, 22);

    // A child of the root and not of MainNode, so it doesn't move with the window's slide, and
    // Bind looks it up without the MainNode prefix.
    engine::Node* mix = UILayout::Panel("MixSuccessSpine", &root, {0, 330}, {300, 300}, {1, 0.9f, 0.5f, 0.8f})->node();
    UILayout::Label("Clip", mix, {0, 0}, {300, 60}, "", 28);
}
