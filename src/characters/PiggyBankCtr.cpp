/*
 * Shows a role's reward multiple as a clip on a house actor and turns a tap into the reward window
 * or a toast. Attach builds the actor on a scene node, and Refresh then compares the multiple with
 * its maximum, both read from RoleRewardProxy, and changes the clip through Play. The state and
 * clip name are kept even while no spinePiggy is set.
 */
#include "characters/PiggyBankCtr.h"

#include "characters/CharactersTexts.h"
#include "characters/RoleRewardProxy.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/skeleton/SpriteSpineHelper.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "house/CameraControl.h"
#include "house/HouseCtl.h"
#include "house/HouseHooks.h"
#include "house/RoomCtl.h"
#include "state/HouseProxy.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ViewManager.h"

// With a maximum of 5, a multiple of 0 gives "idle", 4 gives "idle_yq" and 5 gives "idle_man".
// Refresh chooses its SpineState by the same limits, so the two must change together.
const char* PiggyBankCtr::ClipFor(int mult, int most) {
    if (mult <= 0) return "idle";
    return mult < most ? "idle_yq" : "idle_man";
}

PiggyBankCtr* PiggyBankCtr::Attach(engine::Node* spot, int roleId) {
    // An existing bank is returned as it is, and roleId is not applied to it.
    if (auto* bank = spot->GetComponent<PiggyBankCtr>()) return bank;
    bool wasActive = spot->activeSelf();
    spot->SetActive(false);  // joins the sort and listens once its fields are set
    // An unknown layer name gives a negative index, and the spot then keeps its own layer.
    if (int layer = engine::Layers::NameToLayer(kLayer); layer >= 0) spot->SetLayer(layer);
    if (!spot->GetComponent<engine::BoxCollider2D>()) spot->AddComponent<engine::BoxCollider2D>();
    auto* bank = spot->AddComponent<PiggyBankCtr>();
    bank->roleRewardId = roleId;
    bank->InSort = true;
    bank->SortPos = spot->transform();
    // A spot that was inactive stays inactive; the Refresh below still sets its clip.
    spot->SetActive(wasActive);
    bank->Refresh();
    return bank;
}

PiggyBankCtr* PiggyBankCtr::PlaceInHall() {
    RoomCtl* hall = HouseCtl::instance ? HouseCtl::instance->GetRoom(HouseProxy::HallRoomId) : nullptr;
    engine::Node* spot = hall && hall->ActorNode ? hall->ActorNode->node()->FindChild("PiggyBank") : nullptr;
    if (!spot) return nullptr;
    PiggyBankCtr* bank = Attach(spot, RoleProxy::AmuRoleId);
    hall->PiggyBankCtl = bank;
    return bank;
}

void PiggyBankCtr::OnEnable() {
    MapActorBase::OnEnable();
    ListenerManager::Add(GEventType::RefreshRoleReward,
                         {{this, "PiggyBankCtr::Refresh"}, [this](const EventArgs&) { Refresh(); }});
}

void PiggyBankCtr::OnDisable() {
    MapActorBase::OnDisable();
    // The callback captures this, so it must not stay registered once the bank is disabled or
    // destroyed.
    ListenerManager::RemoveAll(this);
}

void PiggyBankCtr::Refresh() {
    int m = RoleRewardProxy::GetRoleMult(roleRewardId);
    int most = RoleRewardProxy::GetMuxMultById(roleRewardId);
    SpineState s = m <= 0 ? SpineState::Idle : (m < most ? SpineState::Idle_yq : SpineState::Idle_man);
    // state_ starts as Idle, so without the test for an empty clip_ an empty bank would never get
    // its first clip. Otherwise an unchanged state leaves the running clip alone.
    if (s != state_ || clip_.empty()) Play(s, ClipFor(m, most), true);
}

void PiggyBankCtr::Play(SpineState s, const char* clip, bool loop) {
    state_ = s;
    clip_ = clip;
    if (spinePiggy) spinePiggy->Play(clip_, loop);
}

void PiggyBankCtr::SetSortIndex(int index) {
    if (spinePiggy) {
        spinePiggy->SetSortIndex(index);
    } else {
        MapActorBase::SetSortIndex(index);  // the placeholder's own sprite
    }
}

void PiggyBankCtr::OnClick() {
    // Taps do nothing while a guide is running or the camera is at work.
    if ((StateHooks::GuideViewExists() && HouseHooks::IsGuiding()) ||
        (CameraControl::instance && CameraControl::instance->IsWork()))
        return;
    if (RoleRewardProxy::GetRoleMult(roleRewardId) <= 0) {
        ToastManager::ShowToast(CfgManager::GetLanguage(CharactersTexts::kBankEmpty), ToastEnum::Tips);
        return;
    }
    ShowView();
}

void PiggyBankCtr::OnPiggyGuide() {
    // The guide goes straight to the window without the empty-bank toast, so a bank at 0 first has
    // SetRoleMult called for it.
    if (RoleRewardProxy::GetRoleMult(roleRewardId) <= 0) RoleRewardProxy::SetRoleMult(roleRewardId);
    ShowView();
}

void PiggyBankCtr::ShowView() {
    ViewManager::OpenView(ViewType::PlacedRewardView, {roleRewardId});
}

void PiggyBankCtr::PlaySpineClick() {
    // Plays once and ignores further calls while the state is Idle_qq. Refresh never chooses that
    // state, so the next Refresh returns to the clip that fits the multiple.
    if (state_ != SpineState::Idle_qq) Play(SpineState::Idle_qq, "idle_qq", false);
}
