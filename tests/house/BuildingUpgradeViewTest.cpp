// The building overview: floor and room rows with their rates and countdowns, the side panel's
// unlock through the same conditions and payment as the unlock window, its video cut, and the way
// into the build window.
#include "BuildingFixture.h"
#include "house/BuildingUpgradeView.h"
#include "house/RoomUpgradeView.h"

namespace housetest {
namespace {

using VT = ViewType;
const std::string kList = "#BuildingUpgradeView/MainNode/List/SVContent/";
const std::string kMsg = "#BuildingUpgradeView/MsgNode/";

// Floor 1 holds 20 part levels: 101 (10, to build) and 103 (5, free) in room 1, 201 (5, free) in room 2.
class BuildingUpgradeViewTest : public BuildingTest {
protected:
    // Starts from the shared house tables and swaps only BuildParts.txt, so the rates below depend
    // on these three rows and not on a larger part list.
    std::map<std::string, std::string> Tables() override {
        auto t = HouseTables();
        t["BuildParts.txt"] =
            "101^1^4101001^5101001^0^8010^8011^101^101^10^1\n103^1^4101003^5101003^0^0^8011^101^103^5^3\n"
            "201^2^4102001^5102001^0^0^8011^101^201^5^1\n";
        return t;
    }
    void OpenOverview() { Open(VT::BuildingUpgradeView, {1, 1}); }
    // Returns whether the driver could tap the target, then runs one step so the view has handled
    // the tap before the test reads texts, states or the record.
    bool Tap(const std::string& target) {
        bool ok = driver->Tap(target);
        driver->Step();
        return ok;
    }
    // Looks the view up afresh on each call instead of keeping a pointer, because the view is
    // closed during some tests. The result is null if the open view is of another type.
    static BuildingUpgradeView* View() {
        return dynamic_cast<BuildingUpgradeView*>(ViewManager::GetView(VT::BuildingUpgradeView));
    }
    static LockEnum RoomState(int id) { return static_cast<LockEnum>(HouseProxy::GetRoomInfo(id)->LockState); }
};

TEST_F(BuildingUpgradeViewTest, RowsShowRatesOfEveryListedRoomAndLockTexts) {
    SetLevel(101, 4);  // 4 + 1 + 1 of 20
    OpenOverview();
    // Six of floor 1's 20 part levels are reached, and 6 / 20 gives 30. The row text must show the
    // same number with a percent sign.
    EXPECT_EQ(BuildingUpgradeView::FloorRate(1), 30);
    EXPECT_EQ(Text(kList + "Floor1/RateText"), "30%");
    EXPECT_EQ(Text(kList + "Floor2/RateText"), "0%");  // no part levels at all
    EXPECT_EQ(Text(kList + "Floor1/NumText"), "1层");
    EXPECT_TRUE(Shown(kList + "Floor1/OpenObj"));
    EXPECT_FALSE(Shown(kList + "Floor1/BtnObj"));
    EXPECT_EQ(Text(kList + "Floor2/LockText"), "未解锁");
    EXPECT_TRUE(Shown(kList + "Floor1/Room2"));
    EXPECT_FALSE(Shown(kList + "Floor1/Room3"));  // three rooms, three rows
    EXPECT_FALSE(Shown(kList + "Floor1/Room0/LockText"));
    EXPECT_EQ(Text(kList + "Floor1/Room2/LockText"), "未解锁");
    // A countdown shows whole seconds left, never below 0.
    HouseProxy::UnlockFloor(2, true);
    // The test moves the net clock by hand; Advance only gives the row time to refresh, and 1.1
    // seconds covers a full second. With 20 seconds gone, 100 are left of a build time of 120.
    TimeHelper::netTimeStamp += 20;
    driver->Advance(1.1);
    EXPECT_EQ(Text(kList + "Floor2/LockText"), "修建仍需：100秒");
    // This puts the clock 400 seconds past the end of the countdown, where a plain subtraction
    // would show -400.
    TimeHelper::netTimeStamp += 500;
    driver->Advance(1.1);
    EXPECT_EQ(Text(kList + "Floor2/LockText"), "修建仍需：0秒");
}

TEST_F(BuildingUpgradeViewTest, TheSidePanelPaysThroughTheUnlockRulesAndCutsTheCountdownByVideo) {
    Data().money = 1000;
    Data().diamond = 10;
    OpenOverview();
    // Row names count from 0 while room ids count from 1 on this floor, so the row Room2 stands
    // for room 3, whose state is checked below.
    ASSERT_TRUE(Tap(kList + "Floor1/Room2"));
    driver->Advance(0.5);
    EXPECT_TRUE(View()->MsgShown());
    EXPECT_TRUE(Shown(kMsg + "UnlockBtnObj"));
    EXPECT_FALSE(Shown(kMsg + "OpenBtnObj"));
    // The button shows only the money part of the cost. The payment further down also takes 5
    // diamonds, so this text is not the full price.
    EXPECT_EQ(Text(kMsg + "UnlockBtnObj/CostText"), "300");
    EXPECT_EQ(Text(kMsg + "LimitText"), CfgManager::GetLanguageByLimitId(93));
    ASSERT_TRUE(Tap(kMsg + "UnlockBtnObj"));  // part 103 is not at 2 yet
    EXPECT_EQ(LastToast(), "限制条件未达成！");
    EXPECT_EQ(RoomState(3), LockEnum::Lock);

    SetLevel(103, 2);
    // The same button now succeeds because part 103 has reached level 2. The panel stays open and
    // swaps its unlock button for the one with the countdown, which is why the next taps need no
    // new row tap.
    ASSERT_TRUE(Tap(kMsg + "UnlockBtnObj"));
    EXPECT_EQ(RoomState(3), LockEnum::UnlockCD);
    EXPECT_EQ(Data().money, 700);  // every entry of the cost
    EXPECT_EQ(Data().diamond, 5);
    EXPECT_TRUE(TakeSave());
    EXPECT_FALSE(Shown(kMsg + "UnlockBtnObj"));
    EXPECT_TRUE(Shown(kMsg + "OpenBtnObj"));
    EXPECT_EQ(Text(kMsg + "OpenBtnObj/CDText"), "3600秒");

    // The first video is requested but not watched to its end, so it must not shorten the
    // countdown. The later text proves it: 3600 - 300 = 3300, one cut for two taps.
    sdk->watched = false;
    ASSERT_TRUE(Tap(kMsg + "OpenBtnObj"));
    EXPECT_EQ(sdk->videos, std::vector<std::string>{"/"});
    // Clicks are allowed again by hand, so the second tap does not depend on what the unwatched
    // video left behind.
    Platform::isCanClick = true;
    sdk->watched = true;
    ASSERT_TRUE(Tap(kMsg + "OpenBtnObj"));
    driver->Advance(1.1);
    EXPECT_EQ(Text(kMsg + "OpenBtnObj/CDText"), "3300秒");
    // Opening hides the panel.
    TimeHelper::netTimeStamp += 3600;
    // The clock has moved 3600 seconds with only 3300 left, so this update finds the countdown
    // over and opens the room. It is called directly instead of waiting for a timer.
    HouseProxy::SecondUpdate();
    driver->Advance(0.5);
    EXPECT_FALSE(View()->MsgShown());
}

TEST_F(BuildingUpgradeViewTest, ACostInDiamondsIsPaidInDiamonds) {
    SetLevel(201, 16);  // the floor's limit
    SetLevel(103, 2);
    // Room 5 lies on floor 2, so that floor is unlocked first. The countdown test above passes
    // true here and gets a running build time.
    HouseProxy::UnlockFloor(2, false);
    Data().money = 1000;
    Data().diamond = 50;
    OpenOverview();
    ASSERT_TRUE(Tap(kList + "Floor2/Room1"));  // room 5: 40 diamonds, three conditions
    driver->Advance(0.5);
    EXPECT_EQ(Text(kMsg + "UnlockBtnObj/CostText"), "40");
    // The last condition is met only after the panel is already showing the room. The tap must
    // therefore check the conditions at that moment and not reuse what held when the panel opened.
    SetLevel(101, 1);
    ASSERT_TRUE(Tap(kMsg + "UnlockBtnObj"));
    EXPECT_EQ(RoomState(5), LockEnum::UnlockCD);
    // 50 - 40 leaves 10 diamonds, and the 1000 money stays whole: the currency comes from the cost
    // entry and does not default to money.
    EXPECT_EQ(Data().diamond, 10);
    EXPECT_EQ(Data().money, 1000);
}

TEST_F(BuildingUpgradeViewTest, AnOpenRoomSlidesTheListOutAndOpensTheBuildWindowOnIt) {
    OpenOverview();
    ASSERT_TRUE(View()->IsOpen());
    ASSERT_TRUE(Tap(kList + "Floor1/Room1"));
    // The two waits bracket the slide: at 0.2 seconds the overview must still be open, and at 0.7
    // it must have closed and handed over to the build window.
    driver->Advance(0.2);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::BuildingUpgradeView));  // still sliding
    driver->Advance(0.5);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::BuildingUpgradeView));
    ASSERT_TRUE(ViewManager::IsViewOpened(VT::RoomUpgradeView));
    // The row Room1 is room 2, and the window selects part 201, the one part the table puts in
    // that room.
    EXPECT_EQ(RoomUpgradeView::instance->RoomId(), 2);
    EXPECT_EQ(RoomUpgradeView::instance->SelectedPart(), 201);
}

}  // namespace
}  // namespace housetest
