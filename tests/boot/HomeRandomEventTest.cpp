// The boot's link from the home page to the random events: a room that is open offers the home's
// view-jump event of that room (a one-time row of the home's view-jump condition for room 3 is laid
// over the shipped table; the roll is fixed to pass).
#include <gtest/gtest.h>

#include "boot/GameFeatures.h"
#include "boot/GameReset.h"
#include "core/save/PlayerPrefsManager.h"
#include "house/MainView.h"
#include "progress/RandomEventProxy.h"
#include "support/TableOverlay.h"

TEST(HomeRandomEvent, AnOpenedRoomOffersItsViewJumpEventOnce) {
    GameReset::Run();
    GameFeatures::RegisterAll();
    // Id^Group^Name^Scenes^Repeat^Conditions^parameter1 ... Pro^Time^...^linkType^linkValue
    ASSERT_TRUE(hmtest::LoadShippedOver(
        {{"RandomEvents.txt", "9998^399^9300010^3^0^9^3^0^0^0^0^100^-1^0^0^0^SettingView^0\n"}}));
    PlayerPrefsManager::userData = UserData{};
    RandomEventProxy::Init();
    RandomEventProxy::roll = [] { return 0; };
    ASSERT_TRUE(MainViewHooks::roomOpened) << "the home page's open rooms offer no random event";
    MainViewHooks::roomOpened(3);
    MainViewHooks::roomOpened(3);
    const auto& listed = PlayerPrefsManager::userData.houseRandomEvent;
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].ID, 9998);
    EXPECT_EQ(listed[0].linkType, "SettingView");
    GameReset::Run();
}
