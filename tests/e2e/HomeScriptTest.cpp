// The home page in a whole-game run on a new save: the WC's lock panel over the house opens the unlock
// window; the part its condition asks for is built from build mode, the WC is paid and shortened
// by a video; the wardrobe built meanwhile carries a chore, whose bubble tapped to the end pays
// through the reward popup once. The money the part and the WC cost is given by the "add-money"
// command.
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptCommands.h"

namespace {

class HomeScript : public e2e::ScriptTest {
protected:
    e2e::GameCommands commands;
};

constexpr const char* kBuild = "#RoomUpgradeView/MainNode/Bg/";

TEST_F(HomeScript, TheWCPanelOpensItsUnlockAndAChoreBubbleTappedToTheEndPaysOnce) {
    std::string err;
    std::string shot = (dir / "home.png").string();
    std::ostringstream s;
    s << e2e::kFirstRunStart
      << "expect-shown #RoomLockMsg_3/MainNode\n"
      << "expect-text #RoomLockMsg_3/MainNode/NameText 解锁\n"
      << "expect-hidden #HouseworkMsg0\n"
      // the WC is right of the first view: the finger moves left, the house with it
      << "drag #Part_101005 -300 0\nadvance 0.3\n"
      << "tap #RoomLockMsg_3/MainNode/UnlockBtn\nadvance 0.5\n"
      << "expect-shown #BuildingUnlockView/Bg/LimitObj\n"
      << "tap #BuildingUnlockView/Bg/btnClose\nadvance 0.5\n"
      << "expect-hidden #BuildingUnlockView/Bg\n"
      // build mode: the build tip opens the build window on the desk
      << "add-money 650\n"
      << "advance 1\ntap #MainView/UpgradeBtnObj\nadvance 0.1\nexpect-hidden #MainView/UpgradeBtnObj\nadvance 0.5\n"
      << "expect-shown #MainView/ViewBtnObj\n"
      << "expect-shown #MainView/BTipsMsgCtl\n"
      << "tap #MainView/BTipsMsgCtl/MainNode\nadvance 0.6\n"
      << "tap " << kBuild << "UnlockBtnObj\nadvance 0.2\n"
      << "tap " << kBuild << "UplvBtnObj\nadvance 0.2\n"
      // the wardrobe carries a chore
      << "tap " << kBuild << "Part2\nadvance 0.2\n"
      << "tap " << kBuild << "UnlockBtnObj\nadvance 0.2\n"
      << "tap " << kBuild << "Room2/LockBg\nadvance 0.5\n"
      << "tap #BuildingUnlockView/Bg/LimitObj/UnlockBtn\nadvance 0.2\n"
      << "tap #BuildingUnlockView/Bg/CDObj/VideoNode\nadvance 2\n"
      << "expect-hidden #BuildingUnlockView/Bg\n"
      << e2e::kCloseSignBoard
      << "tap " << kBuild << "btnBack\nadvance 1\n"
      << "tap #BuildingUpgradeView/MainNode/List/btnClose\nadvance 1\n"
      << "tap #MainView/ViewBtnObj\nadvance 0.5\n"
      << "expect-shown #MainView/UpgradeBtnObj\n"
      << "expect-hidden #RoomLockMsg_3\n"
      // the wardrobe's chore (chores are on since it was built)
      << "advance 5\n"
      << "expect-shown #HouseworkMsg0/MainNode\n"
      << "expect-shown #HouseworkBtn/MainNode\n"
      << "screenshot " << shot << "\n";
    for (int i = 0; i < 5; ++i) s << "tap #HouseworkMsg0/MainNode\nadvance 0.1\n";
    s << "expect-shown #HouseworkMsg0/FinishSpine\n"
      << "expect-hidden #CommonRewardView/Bg\n"
      << "advance 0.8\n"
      << "expect-hidden #HouseworkMsg0\n"
      << "expect-shown #CommonRewardView/Bg\n"
      << "expect-text #CommonRewardView/Bg/Business/TitleText 劳动收益\n"
      << "tap #GotBtn\nadvance 1\n"
      << "expect-hidden #CommonRewardView/Bg\n";
    int code = RunScript(s.str(), Url(), err);
    ASSERT_EQ(code, 0) << err;
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

}  // namespace
