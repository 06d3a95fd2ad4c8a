// The lead's piggy bank takes the hall's spot of the shipped house scene when play starts.
#include "characters/CharactersFeature.h"
#include "characters/PiggyBankCtr.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "house/HouseSceneFixture.h"
#include "house/RoomCtl.h"
#include "state/RoleProxy.h"

namespace house_test {
namespace {

TEST_F(HouseSceneTest, PlayStartingPutsTheLeadsBankOnTheHallsSpotOnce) {
    EXPECT_EQ(PiggyBankCtr::PlaceInHall(), nullptr);  // no scene yet
    // Registration comes before the trigger, since an event reaches only the listeners added by
    // then.
    CharactersFeature::Register();
    BuildHouse();
    ListenerManager::Trigger(GEventType::GameInitLoadingOk);
    RoomCtl* hall = House().GetRoom(HouseProxy::HallRoomId);
    ASSERT_NE(hall, nullptr);
    // The cast gives null if the spot holds a control of another type, and the assertion then ends
    // the test before the pointer is used.
    auto* bank = dynamic_cast<PiggyBankCtr*>(hall->PiggyBankCtl);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->roleRewardId, RoleProxy::AmuRoleId);
    EXPECT_EQ(bank->node()->name(), "PiggyBank");
    EXPECT_EQ(bank->node()->layer(), engine::Layers::NameToLayer(PiggyBankCtr::kLayer));
    EXPECT_NE(bank->node()->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(bank->clip(), "idle");
    // Asking again hands back the bank that play start already placed, so a repeated call leaves
    // the hall with one.
    EXPECT_EQ(PiggyBankCtr::PlaceInHall(), bank);
}

}  // namespace
}  // namespace house_test
