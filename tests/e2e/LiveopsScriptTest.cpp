// Sign-in and online-time rewards in whole-game runs on a new save (tutorial off): the WC's opening
// (limit 37) brings the sign-in button and opens the board once; the player signs in from the home
// page's button, the day's diamonds are granted once and stay after a restart with the day done;
// after five minutes of play the first online reward is claimed from the home page's button.
#include "ScriptCommands.h"
#include "ScriptFixture.h"

namespace {

class LiveopsScript : public e2e::ScriptTest {
protected:
    e2e::GameCommands commands;
};

constexpr const char* kRestart =
    "advance 4\n"
    "tap #StartBtnObj\n"
    "advance 1\n";

TEST_F(LiveopsScript, SignInFromTheHomeButtonPaysOnceAndAnOnlineRewardIsClaimedAfterFiveMinutes) {
    std::string err;
    std::string first = std::string(e2e::kFirstRunStart) +
        "expect-hidden #MainView/LeftBtnNode/SignBtn\n"
        "open-room 3\n"
        "advance 1.5\n"
        // the first pass of the limit opens the board once; the player closes it
        "expect-shown #SignView/Bg/GetBtn\n"
        "tap #SignView/Bg/btnClose\nadvance 1\n"
        "expect-shown #MainView/LeftBtnNode/SignBtn/signRedPoint\n"
        "tap #MainView/LeftBtnNode/SignBtn\nadvance 1\n"
        "tap #SignView/Bg/GetBtn\nadvance 0.5\n"
        "try tap #SignView/Bg/GetBtn\n"  // gone with the claim
        "expect-text #DiamondCtl/NumText 10\n"
        "tap #CommonRewardView/Bg/Business/GotBtn\nadvance 1\n"
        "expect-shown #SignView/Bg/imageTips\n"
        "tap #SignView/Bg/btnClose\nadvance 1\n"
        "expect-hidden #MainView/LeftBtnNode/SignBtn/signRedPoint\n"
        "expect-text #DiamondCtl/NumText 10\n"
        // five minutes of play reach the first online reward
        "expect-text #MoneyCtl/NumText 0\n"
        "advance 300\n"
        "tap #MainView/LeftBtnNode/OnLineObj\nadvance 1\n"
        "tap #OnLineItem1/Btn\nadvance 0.5\n"
        "expect-shown #CommonRewardView/Bg/Business/GotBtn\n"
        "tap #CommonRewardView/Bg/Business/GotBtn\nadvance 1\n"
        "expect-shown #OnLineItem1/FinishObj\n"
        "expect-text #MoneyCtl/NumText 100\n"
        "tap #OnLineView/Bg/btnClose\nadvance 1\n";
    std::string out;
    int code = RunCapturing(first, Url(), err, out);
    ASSERT_EQ(code, 0) << err;
    EXPECT_NE(out.find("try failed: tap #SignView/Bg/GetBtn"), std::string::npos) << "the claim stays offered";

    std::string second = std::string(kRestart) +
        "expect-text #DiamondCtl/NumText 10\n"
        "expect-text #MoneyCtl/NumText 100\n"
        "expect-shown #MainView/LeftBtnNode/SignBtn\n"
        "expect-hidden #MainView/LeftBtnNode/SignBtn/signRedPoint\n"
        "tap #MainView/LeftBtnNode/SignBtn\nadvance 1\n"
        "expect-shown #SignView/Bg/imageTips\n"
        "expect-hidden #SignView/Bg/GetBtn\n"
        "expect-shown #SignItem1/HaveSignMask\n"
        "tap #SignView/Bg/btnClose\nadvance 1\n"
        "tap #MainView/LeftBtnNode/OnLineObj\nadvance 1\n"
        "expect-shown #OnLineItem1/FinishObj\n";
    code = RunScript(second, Url(), err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
