#pragma once
// The characters' fixture with a character node to hang the bubble and the tap egg on, the house's
// tap gates as switches, and a recording sink for popups and reports.

#include "characters/CharactersFixture.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "house/HouseHooks.h"
#include "house/HouseTap.h"
#include "state/StateHooks.h"
#include "support/RecordingSink.h"

namespace characters {

class NpcFxTest : public CharactersTest {
protected:
    bool guiding = false, guideWindow = true, buildMode = false, buildWindow = false;

    void StartAll() {
        Start();
        HouseTap::RegisterLayers();  // the house feature's tap layers
        HouseHooks::isGuiding = [this] { return guiding; };
        StateHooks::guideViewExists = [this] { return guideWindow; };
        HouseHooks::isUpgradeModel = [this] { return buildMode; };
        HouseHooks::buildWindowShown = [this] { return buildWindow; };
        npc = engine::Node::CreateDetached("Npc_6");
    }
    // Puts the character node in the scene (its components wake).
    void Place() { npc->SetParent(nullptr); }
    void TearDown() override {
        StateSink::Set(nullptr);
        CharactersTest::TearDown();
    }

    engine::Node* npc = nullptr;
    hmtest::RecordingSink sink;
};

}  // namespace characters
