/*
 * Counts taps on an invisible child of a figure and, at the fifth, marks the find in the saved
 * user data, grants the reward and switches the target off. The count lives in the component but
 * the find in the save, so Found() closes the target in later sessions too: OnEnable switches it
 * off and OnClick ignores it. Taps during the guide, a camera drag or build mode are not counted.
 */
#include "characters/NpcClick.h"

#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "house/CameraControl.h"
#include "house/HouseHooks.h"
#include "state/RewardSession.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"

namespace {

bool Found() {
    return PlayerPrefsManager::userData.NpcDOCaiDan == 1;
}

}  // namespace

NpcClick* NpcClick::Attach(engine::Node* figure) {
    if (engine::Node* had = figure->FindChild("NpcClick")) {
        if (auto* c = had->GetComponent<NpcClick>()) return c;
    }
    engine::Node* n = engine::Node::CreateDetached("NpcClick");
    if (int layer = engine::Layers::NameToLayer(kLayer); layer >= 0) n->SetLayer(layer);
    n->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});  // the figure's own unit box
    auto* click = n->AddComponent<NpcClick>();
    n->SetParent(figure, false);
    return click;
}

void NpcClick::OnEnable() {
    MapActorBase::OnEnable();
    if (Found()) node()->SetActive(false);
}

void NpcClick::OnClick() {
    if (StateHooks::GuideViewExists() && HouseHooks::IsGuiding()) return;
    if (CameraControl::instance && CameraControl::instance->IsWork()) return;
    if (HouseHooks::IsUpgradeModel() || HouseHooks::BuildWindowShown() || Found()) return;
    ++_times;
    ListenerManager::Trigger(GEventType::PlayClickEff);
    if (_times != kTaps) return;
    // Set and saved before the grant, so Found() already turns away a further tap while the reward
    // popup opens.
    PlayerPrefsManager::userData.NpcDOCaiDan = 1;
    PlayerPrefsManager::Save();
    // Granted here, once; the popup only lists what was granted.
    StateSink::instance().OpenView("CommonRewardView", {RewardSession::HiddenReward(kRewardDrop)});
    node()->SetActive(false);
    StateSink::instance().Report(AnalyticsEvents::HideReward(kReportName));
}
