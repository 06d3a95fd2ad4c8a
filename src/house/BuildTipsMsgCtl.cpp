/*
 * Builds a hidden bubble and keeps its label, hint and bar in step with one floor. Show picks the
 * floor just below HouseProxy::NextUnlockFloor and Refresh writes its progress. While enabled, the
 * component also refreshes on part upgrades and floor state changes.
 */
#include "house/BuildTipsMsgCtl.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "house/RoomUpgradeView.h"
#include "state/HouseProxy.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/ProgressBar.h"

BuildTipsMsgCtl* BuildTipsMsgCtl::Build(const std::string& name, engine::Node* parent) {
    engine::Node* root = UILayout::Rect(name, parent, {0, -230}, {360, 110});
    root->SetActive(false);  // shown in build mode
    auto* ctl = root->AddComponent<BuildTipsMsgCtl>();
    engine::Button* body = UILayout::MakeButton("MainNode", root, {0, 0}, {360, 110}, {1, 0.93f, 0.7f, 0.95f}, "");
    body->onClick.AddListener([ctl] { ctl->OnClick(); });
    ctl->MainNode = body->node();
    ctl->SpineText = UILayout::Label("Spine", ctl->MainNode, {0, 30}, {340, 34}, "", 22);
    ctl->PGBar = UILayout::Bar("PGBar", ctl->MainNode, {0, -4}, {300, 16}, ProgressBarMode::FILLED);
    ctl->PGText = UILayout::Label("PGText", ctl->MainNode, {0, -34}, {340, 30}, "", 22);
    return ctl;
}

std::string BuildTipsMsgCtl::ProgressText(int floorId) {
    // Without a config row the name part is empty and the percentage is still shown.
    const BuildFloorCfg* cfg = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    int percent = HouseProxy::GetFloorProgressPercent(floorId);  // whole percent, as the build window
    return (cfg ? CfgManager::GetLanguage(cfg->name) : std::string()) + "完成度:" + std::to_string(percent) + "%";
}

void BuildTipsMsgCtl::Show() {
    node()->SetActive(true);
    // With NextUnlockFloor at 4 the bubble describes floor 3. The floor must be set before
    // Refresh, which reads _floorId for both the bar and the label.
    _floorId = HouseProxy::NextUnlockFloor - 1;
    Refresh();
}

void BuildTipsMsgCtl::Hide() {
    node()->SetActive(false);
}

void BuildTipsMsgCtl::Refresh() {
    SpineText->SetText(HouseProxy::HasUpgradePart() ? "shengjijiaju" : "dianjijiaju");
    PGBar->SetProgress(HouseProxy::GetFloorProgress(_floorId));
    PGText->SetText(ProgressText(_floorId));
}

void BuildTipsMsgCtl::OnClick() {
    ViewManager::OpenView(ViewType::RoomUpgradeView, {static_cast<int>(RUViewOpenType::PartClick), kFirstPart});
}

void BuildTipsMsgCtl::OnEnable() {
    ListenerManager::Add(GEventType::PartUpgrade, EventHandler{{this, "BuildTipsMsgCtl::PartUpgrade"}, [this](const EventArgs&) { Refresh(); }}, this);
    // A floor changing state can move NextUnlockFloor, so the floor is picked again here, while
    // the part upgrade handler keeps the current one.
    ListenerManager::Add(GEventType::FloorStateChange, EventHandler{{this, "BuildTipsMsgCtl::FloorStateChange"}, [this](const EventArgs&) {
        _floorId = HouseProxy::NextUnlockFloor - 1;
        Refresh();
    }}, this);
}

void BuildTipsMsgCtl::OnDisable() {
    // Removal goes by the owner pointer that OnEnable passed as the last argument of Add, so both
    // calls must use the same one.
    ListenerManager::Remove(GEventType::PartUpgrade, this);
    ListenerManager::Remove(GEventType::FloorStateChange, this);
}
