// The building windows in whole-game runs on a new save: build and raise a part, pay the WC's
// unlock, shorten its countdown by a video, see it open in the house, the build window and the
// overview, and find all of it again after a restart. The script opens the build window
// through the feature-jump router ("jump") and tops the money up by the amount the WC costs beyond
// the day's free money ("add-money").
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptCommands.h"

namespace {

class BuildingScript : public e2e::ScriptTest {
protected:
    e2e::GameCommands commands;
};

constexpr const char* kStart =
    "advance 4\n"
    "tap #StartBtnObj\n"
    "advance 1\n";
constexpr const char* kBuild = "#RoomUpgradeView/MainNode/Bg/";

std::string B(const std::string& rest) {
    return kBuild + rest;
}

TEST_F(BuildingScript, APartIsBuiltAndRaisedAndTheWCIsPaidShortenedAndOpenAfterARestart) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart
      // the day's free money
      << "tap #MoneyCtl/AddBtn\nadvance 0.5\ntap #FreeBtnObj\nadvance 0.5\n"
      << "expect-text #MoneyCtl/NumText 500\n"
      << "expect-shown #Room_3/LockNode\n"
      << "jump RoomUpgradeView 101001\nadvance 0.6\n"
      << "expect-text " << B("FloorBtn/CurFloorText") << " 1F\n"
      << "expect-shown " << B("UnlockBtnObj") << "\n"
      << "expect-text " << B("UnlockBtnObj/UnLockCostText") << " 100\n"
      << "tap " << B("UnlockBtnObj") << "\nadvance 0.2\n"
      << "expect-text " << B("NameText") << " Lv.1 \n"
      << "expect-text #MoneyCtl/NumText 400\n"
      << "expect-hidden " << B("UnlockBtnObj") << "\n"
      << "expect-text " << B("UplvBtnObj/UpLvCostText") << " 150\n"
      << "tap " << B("UplvBtnObj") << "\nadvance 0.2\n"
      << "expect-text " << B("NameText") << " Lv.2 \n"
      << "expect-text #MoneyCtl/NumText 250\n"
      // the WC's tab is locked: it opens the unlock window; its part's condition now holds
      << "expect-shown " << B("Room2/LockBg") << "\n"
      << "tap " << B("Room2/LockBg") << "\nadvance 0.5\n"
      << "expect-shown #BuildingUnlockView/Bg/LimitObj\n"
      << "expect-text #BuildingUnlockView/Bg/LimitObj/Limit1 解锁时间:60秒\n"
      << "add-money 50\n"
      << "tap #BuildingUnlockView/Bg/LimitObj/UnlockBtn\nadvance 0.2\n"
      << "expect-text #MoneyCtl/NumText 0\n"
      << "expect-shown #BuildingUnlockView/Bg/CDObj\n"
      << "expect-text #BuildingUnlockView/Bg/CDObj/ReduceTimeText (-10分钟)\n"
      << "expect-shown #BuildingUnlockView/Bg/CDObj/VideoNode\n"
      << "tap #BuildingUnlockView/Bg/CDObj/VideoNode\nadvance 2\n"
      << "expect-hidden #BuildingUnlockView/Bg\n"
      << "expect-shown " << B("Room2/Bg") << "\n"
      << "expect-hidden #Room_3/LockNode\n"
      << "expect-shown #Room_3/MainObj\n"
      // the WC's opening brings the sign-in board once
      << e2e::kCloseSignBoard
      // the overview from the back button
      << "tap " << B("btnBack") << "\nadvance 1\n"
      << "expect-shown #BuildingUpgradeView/MainNode/List\n"
      << "expect-hidden #SVContent/Floor1/Room2/LockText\n"
      << "expect-text #SVContent/Floor1/RateText %\n";
    int code = RunScript(s.str(), Url(), err);
    ASSERT_EQ(code, 0) << err;

    std::ostringstream again;
    again << kStart << "expect-text #MoneyCtl/NumText 0\n"
          << "expect-hidden #Room_3/LockNode\n"
          << "expect-shown #Room_3/MainObj\n"
          << "jump RoomUpgradeView 101001\nadvance 0.6\n"
          << "expect-text " << B("NameText") << " Lv.2 \n"
          << "expect-shown " << B("Room2/Bg") << "\n"
          << "tap " << B("btnBack") << "\nadvance 1\n"
          << "expect-hidden #SVContent/Floor1/Room2/LockText\n";
    code = RunScript(again.str(), Url(), err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
