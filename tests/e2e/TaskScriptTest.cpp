// A new player's first main task in whole-game runs: the task window from the home page, the first
// task played (today's free money), its claim and its chapter box paid into the balance, and the
// chain position after a restart.
#include "ScriptFixture.h"

namespace {

using TaskScript = e2e::ScriptTest;

TEST_F(TaskScript, TheFirstMainTaskIsPlayedClaimedWithItsBoxAndKeptOverARestart) {
    std::string err;
    int code = RunScript(std::string(e2e::kFirstRunStart) +
                         "tap #TaskBtn\n"
                         "advance 0.5\n"
                         "expect-text #TaskView/Bg/ChapterNameText 第一章\n"
                         "expect-text #Task0/DesText 0/500\n"
                         "expect-shown #Task0/BtnObj/daiwanchengText\n"
                         "tap #TaskView/Bg/btnClose\n"
                         "advance 0.5\n"
                         // Playing it: today's free money from the get-more popup.
                         "tap #MoneyCtl/AddBtn\n"
                         "advance 0.5\n"
                         "tap #FreeBtnObj\n"
                         "advance 0.5\n"
                         "expect-text #MoneyCtl/NumText 500\n"
                         "expect-shown #TaskMainChainItem1/Bg2\n"
                         "tap #CommonJumpView/Bg/btnClose\n"
                         "advance 0.5\n"
                         "tap #TaskBtn\n"
                         "advance 0.5\n"
                         "expect-shown #Task0/BtnObj/linquText\n"
                         "tap #Task0/BtnObj\n"
                         "advance 3\n"
                         "expect-text #DiamondCtl/NumText 20\n"
                         "expect-text #Task0/DesText 0/1\n"  // the chain's next task: one job
                         "expect-shown #Box0/RedPoint\n"
                         "tap #Box0\n"
                         "advance 3\n"
                         "expect-text #DiamondCtl/NumText 70\n"
                         "expect-hidden #Box0/RedPoint\n",
                         Url(), err);
    ASSERT_EQ(code, 0) << err;

    code = RunScript(
        "advance 4\n"
        "tap #StartBtnObj\n"
        "advance 1\n"
        "expect-text #DiamondCtl/NumText 70\n"
        "expect-text #TaskMainChainItem1/DesText 0/1\n"
        "tap #TaskBtn\n"
        "advance 0.5\n"
        "expect-text #Task0/DesText 0/1\n"
        "expect-hidden #Box0/RedPoint\n",
        Url(), err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
