/*
 * Lays a see-through page with a title and an empty tip over the house. Each frame it passes ended
 * touches that miss the interface and don't end a camera drag to HouseTap, and shows the label
 * text of a part that was hit.
 */
#include "house/HouseHomePage.h"

#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "house/CameraControl.h"
#include "house/HouseLabel.h"
#include "house/HouseTap.h"
#include "house/PartCtl.h"
#include "ui/frame/UILayout.h"

void HouseHomePage::BuildLayout(engine::Node& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* view = root.AddComponent<HouseHomePage>();
    view->IsWindowOpenAni = false;
    UILayout::Label("Title", &root, {0, 380}, {600, 70}, CfgManager::GetLanguage(kTitleText), 44)->SetRaycastTarget(false);
    view->Tip = UILayout::Label("Tip", &root, {0, -420}, {640, 50}, "", 28);
    // Like the title, the tip takes no raycasts; otherwise a tap on it would count as over the
    // interface in Update and not reach the house.
    view->Tip->SetRaycastTarget(false);
}

void HouseHomePage::Update() {
    for (const engine::Touch& t : engine::EventSystem::touches()) {
        if (t.phase != engine::TouchPhase::Ended) continue;
        if (engine::EventSystem::RaycastTop(t.screenPosition)) continue;  // over the interface
        if (CameraControl::instance && CameraControl::instance->IsWork()) continue;  // the end of a drag
        MapActorBase* hit = HouseTap::Click(t.screenPosition);
        auto* part = dynamic_cast<PartCtl*>(hit);
        if (part && part->Label && Tip) Tip->SetText(part->Label->text);
    }
}
