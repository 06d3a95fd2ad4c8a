// A new player's state in whole-game runs: the starting attributes, money and diamonds on the top
// bar, a free money claim from the get-more popup, and the same values after a restart.
#include "ScriptFixture.h"

namespace {

using StateScript = e2e::ScriptTest;

constexpr const char* kStart =
    "advance 4\n"
    "tap #StartBtnObj\n"
    "advance 1\n";

TEST_F(StateScript, AFreeMoneyClaimShowsOnTheTopBarAndSurvivesARestart) {
    std::string err;
    int code = RunScript(std::string(e2e::kFirstRunStart) +
                         "expect-text #MoodItem/ValueText 100/100\n"
                         "expect-text #SpiritItem/ValueText 100/100\n"
                         "expect-text #MoneyCtl/NumText 0\n"
                         "expect-text #DiamondCtl/NumText 0\n"
                         "tap #MoneyCtl/AddBtn\n"
                         "advance 0.5\n"
                         "expect-shown #CommonJumpView/Bg/FreeBtnObj\n"
                         "tap #FreeBtnObj\n"
                         "advance 0.5\n"
                         "expect-text #MoneyCtl/NumText 500\n"
                         "expect-text #DiamondCtl/NumText 0\n",
                         Url(), err);
    ASSERT_EQ(code, 0) << err;

    code = RunScript(std::string(kStart) +
                     "expect-text #MoneyCtl/NumText 500\n"
                     "expect-text #DiamondCtl/NumText 0\n"
                     "expect-text #MoodItem/ValueText 100/100\n"
                     "expect-text #SpiritItem/ValueText 100/100\n"
                     "tap #MoneyCtl/AddBtn\n"
                     "advance 0.5\n"
                     "expect-hidden #CommonJumpView/Bg/FreeBtnObj\n",  // today's free claim is spent
                     Url(), err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
