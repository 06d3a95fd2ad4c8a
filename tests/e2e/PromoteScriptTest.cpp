// The promote tab in a whole-game run: the first course is started from its card, runs out, is paid
// once through the reward popup, and the trained attribute shows on the top bar.
#include "ScriptFixture.h"

namespace {

using PromoteScript = e2e::ScriptTest;

// Course 1 costs 10 spirit and trains 10 maximum mood in 30 s; a full mood adds 20 %: 12.
TEST_F(PromoteScript, TheFirstCourseRunsOutAndIsPaidOnce) {
    std::string err;
    int code = RunScript(std::string(e2e::kFirstRunStart) +
                             "tap #NBarBtn0\n"
                             "advance 0.5\n"
                             "expect-shown #MainTF/UpgradeView\n"
                             "expect-text #UpgradeItem0/Open/NameText 冥想放松\n"
                             "expect-text #UpgradeItem3/Mask/textUnlockName ???\n"
                             "expect-text #MoodItem/ValueText 100/100\n"
                             "tap #UpgradeItem0/Open/toWorkBT\n"
                             "advance 0.5\n"
                             "expect-shown #UpgradeView/Upgrading\n"
                             "expect-text #SpiritItem/ValueText 90/100\n"
                             "tap #UpgradeItem1/Open/toWorkBT\n"  // under the running panel: nothing starts
                             "advance 10\n"
                             "expect-text #Upgrading/TimeText 00:\n"
                             "advance 22\n"
                             "expect-hidden #UpgradeView/Upgrading\n"
                             "expect-shown #CommonRewardView/Bg\n"
                             "expect-text #MoodItem/ValueText 100/112\n"
                             "tap #GotBtn\n"
                             "advance 1\n"
                             "expect-hidden #CommonRewardView/Bg\n"
                             "tap #NBarBtn2\n"
                             "advance 0.5\n"
                             "tap #NBarBtn0\n"
                             "advance 2\n"
                             "expect-hidden #CommonRewardView/Bg\n"
                             "expect-text #MoodItem/ValueText 100/112\n"
                             "expect-text #SpiritItem/ValueText /100\n",
                         Url(), err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
