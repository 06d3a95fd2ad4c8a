/*
 * Builds and drives the dress-up window's tabs. The base class finds the parts, draws the open or
 * locked look and keeps the red point fresh, while the role and room tabs supply the id, name,
 * lock state and red test. SetData must give a tab its id before its red point can work. A tap
 * only reports the id; the marked look changes through SetSelect.
 */
#include "characters/DecorateSelItem.h"

#include "characters/CharactersUi.h"
#include "characters/DecorateProxy.h"
#include "config/CfgManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/ui/Image.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "state/RoleProxy.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/UIRedPoint.h"

using namespace CharactersUi;

namespace {
constexpr int kHiddenRoleId = 999;
}

// BindParts looks the children up by these names, so a rename has to be made in both places.
// LockNameText sits under LockBg and is shown and hidden with it.
engine::Node* DecorateSelItem::MakeNode(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Node* n = UILayout::MakeButton(name, parent, pos, {104, 60}, UILayout::kIcon, "", "")->node();
    UILayout::Label("NameText", n, {0, 0}, {100, 56}, "", 20);
    engine::Node* lock = UILayout::Panel("LockBg", n, {0, 0}, {104, 60}, {0.6f, 0.6f, 0.6f, 1})->node();
    UILayout::Label("LockNameText", lock, {0, 0}, {100, 56}, "", 20);
    UILayout::RedDot("RedPoint", n, {46, 24}, 20);
    return n;
}

// Show and SetSelect call this as well as Awake, because a tab may be filled before it wakes. The
// flag keeps the click listener from being added twice, which would report each tap twice.
void DecorateSelItem::BindParts() {
    if (_bound) return;
    _bound = true;
    engine::Node* n = node();
    Bg = n->GetComponent<engine::Image>();
    if (engine::Node* c = n->Find("NameText")) NameText = c->GetComponent<engine::Text>();
    LockBg = n->Find("LockBg");
    if (engine::Node* c = n->Find("LockBg/LockNameText")) LockNameText = c->GetComponent<engine::Text>();
    if (engine::Node* c = n->Find("RedPoint")) RedPoint = c->GetComponent<UIRedPoint>();
    if (auto* b = n->GetComponent<engine::Button>()) b->onClick.AddListener([this] { OnClick(); });
}

// Checks at once, so the mark is right before the first timed check a second later. The timer's
// callback holds this, so OnDisable has to cancel it.
void DecorateSelItem::OnEnable() {
    CheckRedPoint();
    _scheduleId = ScheduleHelper::Schedule([this] { CheckRedPoint(); }, 1, ScheduleHelper::Repeatforever, 1);
}

void DecorateSelItem::OnDisable() {
    ScheduleHelper::UnSchedule(_scheduleId);
    _scheduleId = 0;
}

void DecorateSelItem::Show(const std::string& name, bool open) {
    BindParts();
    SetText(NameText, name);
    SetText(LockNameText, name);
    SetActive(NameText ? NameText->node() : nullptr, open);
    SetActive(LockBg, !open);
}

void DecorateSelItem::SetSelect(bool isSel) {
    BindParts();
    _isSel = isSel;
    if (Bg) UIHelper::SetImage(Bg, std::string(kBgFolder) + (isSel ? "btn_room01" : "btn_room02") + ".png", false);
}

void DecorateSelItem::OnClick() {
    if (_clickCB) _clickCB(Id());
}

void DecorateSelItem::CheckRedPoint() {
    BindParts();
    // Id 0 means the tab is not filled yet. Asking anyway would look up a row for id 0, and the
    // model logs an error for each miss, here once a second.
    if (RedPoint && Id() != 0) RedPoint->ShowOrHide(IsRed(), false);
}

void DecorateRoleSelItem::SetData(int roleId) {
    _roleId = roleId;
    node()->SetActive(roleId != kHiddenRoleId);
    if (roleId == kHiddenRoleId) return;
    // Without a config row the sort index keeps its earlier value, 0 for a new tab.
    if (const RoleCfg* cfg = CfgManager::GetCfg<RoleCfg>(roleId, false)) _sortIndex = cfg->RoleSort;
    Refresh();
}

// The unlock state is stored here, so IsUnlock answers as of the last Refresh, unlike the room
// tab's IsOpen, which reads the house state on each call.
void DecorateRoleSelItem::Refresh() {
    _isUnlock = RoleProxy::IsNpcUnlock(_roleId);
    Show(CfgManager::GetRoleName(_roleId), _isUnlock);
    CheckRedPoint();
}

bool DecorateRoleSelItem::IsRed() const {
    return DecorateProxy::IsRoleRedPoint(_roleId);
}

void DecorateRoomSelItem::SetData(int floorId, int roomId) {
    _floorId = floorId;
    _roomId = roomId;
    Refresh();
    if (GuideBtn* guide = node()->GetComponent<GuideBtn>(); guide && roomId == kGuideRoomId) guide->DoMark(kGuideStep);
}

void DecorateRoomSelItem::Refresh() {
    Show(RoomName(), IsOpen());
    CheckRedPoint();
}

// A room the house has no info for counts as locked.
bool DecorateRoomSelItem::IsOpen() const {
    const RoomInfo* info = HouseProxy::GetRoomInfo(_roomId);
    return info && info->LockState == static_cast<int>(LockEnum::Open);
}

std::string DecorateRoomSelItem::RoomName() const {
    const BuildRoomCfg* cfg = CfgManager::GetCfg<BuildRoomCfg>(_roomId, false);
    // A room without a config row shows its number, so room 7 reads "7" instead of a blank tab.
    return cfg ? CfgManager::GetLanguage(cfg->name, false) : std::to_string(_roomId);
}

bool DecorateRoomSelItem::IsRed() const {
    return DecorateProxy::IsRoomRedPoint(_roomId);
}
