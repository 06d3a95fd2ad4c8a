// A job's end offers its work event in a whole-game run: the job page's event button lists it, its
// row plays the dialogue, the reward option pays once and the event leaves the list.
#include "ScriptCommands.h"
#include "ScriptFixture.h"

namespace {

class RandomEventScript : public e2e::ScriptTest {
protected:
    e2e::GameCommands game;
};

TEST_F(RandomEventScript, AFinishedJobsEventIsAnsweredFromTheJobPageAndPaysOnce) {
    std::string err;
    ::testing::internal::CaptureStdout();
    int code = RunScript(std::string(e2e::kFirstRunStart) +
                             "tap #NBarBtn1\n"
                             "advance 0.5\n"
                             "tap #WorkBar1/UnlockPanel/toWorkBT\n"
                             "advance 62\n"
                             "tap #GotBtn\n"
                             "advance 1\n"
                             "tree #MoneyCtl/NumText\n"
                             "tap #WorkView/root/Header/RandomEventBt\n"
                             "advance 1\n"
                             "expect-shown #RandomEventListView/Bg/List\n"
                             "expect-hidden #RandomEventListView/Bg/noneImg\n"
                             "expect-text #cell0/eventName 第一次加班\n"
                             "tap #cell0/OkBt\n"
                             "until #Option0 30 #ContinueBt\n"  // the dialogue played to its options
                             "expect-shown #Option1\n"  // the first option opens the tutorial's game
                             "tap #Option1\n"
                             "advance 1\n"
                             "expect-hidden #Option1\n"  // answered: the options are gone
                             "expect-shown #CommonRewardView/Bg\n"
                             "tap #GotBtn\n"
                             "advance 2\n"
                             "expect-hidden #EventTalkView\n"
                             "expect-shown #RandomEventListView/Bg/noneImg\n"
                             "tree #MoneyCtl/NumText\n",
                         Url(), err);
    std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << err << out;
    std::vector<int> balance = e2e::TreeNumbers(out, "NumText");
    ASSERT_EQ(balance.size(), 2u) << out;
    EXPECT_EQ(balance[1], balance[0] + 100);  // the free option's drop at the first house level
}

}  // namespace
