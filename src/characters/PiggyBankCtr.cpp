#include "characters/PiggyBankCtr.h"

#include "characters/CharactersHooks.h"
#include "characters/CharactersTexts.h"
#include "characters/RoleRewardProxy.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/skeleton/SpriteSpineHelper.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "state/StateHooks.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ViewManager.h"

const char* PiggyBankCtr::ClipFor(int mult, int most) {
    if (mult <= 0) return "idle";
    return mult < most ? "idle_yq" : "idle_man";
}

PiggyBankCtr* PiggyBankCtr::Create(engine::Node* parent, int roleId, engine::Vec3 worldPos) {
    auto* n = engine::Node::Create("PiggyBank" + std::to_string(roleId), parent);
    if (int layer = engine::Layers::NameToLayer(kLayer); layer >= 0) n->SetLayer(layer);
    n->transform()->SetPosition(worldPos);
    auto* bank = n->AddComponent<PiggyBankCtr>();
    bank->roleRewardId = roleId;
    bank->spinePiggy = n->AddComponent<SpriteSpineHelper>();
    return bank;
}

void PiggyBankCtr::OnEnable() {
    ListenerManager::Add(GEventType::RefreshRoleReward,
                         {{this, "PiggyBankCtr::Refresh"}, [this](const EventArgs&) { Refresh(); }});
}

void PiggyBankCtr::OnDisable() {
    ListenerManager::RemoveAll(this);
}

void PiggyBankCtr::Refresh() {
    int m = RoleRewardProxy::GetRoleMult(roleRewardId);
    int most = RoleRewardProxy::GetMuxMultById(roleRewardId);
    SpineState s = m <= 0 ? SpineState::Idle : (m < most ? SpineState::Idle_yq : SpineState::Idle_man);
    if (s != state_ || clip_.empty()) Play(s, ClipFor(m, most), true);
}

void PiggyBankCtr::Play(SpineState s, const char* clip, bool loop) {
    state_ = s;
    clip_ = clip;
    if (spinePiggy) spinePiggy->Play(clip_, loop);
}

void PiggyBankCtr::SetSortIndex(int index) {
    if (spinePiggy) spinePiggy->SetSortIndex(index);
}

void PiggyBankCtr::OnClick() {
    if ((StateHooks::GuideViewExists() && CharactersHooks::GuideIsGuiding()) || CharactersHooks::CameraIsWork()) return;
    if (RoleRewardProxy::GetRoleMult(roleRewardId) <= 0) {
        ToastManager::ShowToast(CfgManager::GetLanguage(CharactersTexts::kBankEmpty), ToastEnum::Tips);
        return;
    }
    ShowView();
}

void PiggyBankCtr::OnPiggyGuide() {
    if (RoleRewardProxy::GetRoleMult(roleRewardId) <= 0) RoleRewardProxy::SetRoleMult(roleRewardId);
    ShowView();
}

void PiggyBankCtr::ShowView() {
    ViewManager::OpenView(ViewType::PlacedRewardView, {roleRewardId});
}

void PiggyBankCtr::PlaySpineClick() {
    if (state_ != SpineState::Idle_qq) Play(SpineState::Idle_qq, "idle_qq", false);
}
