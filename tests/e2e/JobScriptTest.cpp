// A first job in a whole-game run: the job page by its tab, the first card's start button, the
// running-job window counting down, and after the job's minute the pay popup whose Got leaves the
// pay in the top bar's balance.
#include "ScriptFixture.h"

namespace {

using JobScript = e2e::ScriptTest;

TEST_F(JobScript, TheFirstJobRunsOutAndItsPayReachesTheBalance) {
    std::string err;
    std::string page = (dir / "page.png").string();
    std::string shot = (dir / "job.png").string();
    ::testing::internal::CaptureStdout();
    int code = RunScript(std::string(e2e::kFirstRunStart) +
                             "expect-text #MoneyCtl/NumText 0\n"
                             "tap #NBarBtn1\n"
                             "advance 0.5\n"
                             "expect-shown #MainTF/WorkView/root\n"
                             "expect-text #WorkBar1/UnlockPanel/useTimeText 60s\n"
                             "expect-shown #WorkBar2/UnlockPanel/unlockInfoBar\n"
                             "expect-shown #WorkBar3/LockPanel\n"
                             "screenshot " + page + "\n"
                             "tap #WorkBar1/UnlockPanel/toWorkBT\n"
                             "advance 1\n"
                             "expect-shown #WorkingView/Bg\n"
                             "expect-text #WorkingView/Bg/JobNameText 发传单\n"
                             "expect-text #WorkingView/Bg/SpeedUpBt/timeLeftText 00:5\n"
                             "screenshot " + shot + "\n"
                             "advance 62\n"
                             "expect-shown #CommonRewardView/Bg\n"
                             "expect-text #CommonRewardView/Bg/Business/TitleText 工作收益\n"
                             "tree #CommonRewardView/Bg/Business/Content\n"
                             "tap #GotBtn\n"
                             "advance 1\n"
                             "expect-hidden #WorkingView/Bg\n"
                             "tree #MoneyCtl/NumText\n",
                         Url(), err);
    std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << err;
    // The level-1 pay is 20, 30 or 40 by weight, raised by the full mood's 10%.
    std::vector<int> pay = e2e::TreeNumbers(out, "textNum");
    std::vector<int> balance = e2e::TreeNumbers(out, "NumText");
    ASSERT_EQ(pay.size(), 1u) << out;
    ASSERT_EQ(balance.size(), 1u) << out;
    EXPECT_TRUE(pay[0] == 22 || pay[0] == 33 || pay[0] == 44) << pay[0];
    EXPECT_EQ(balance[0], pay[0]);
    EXPECT_GT(std::filesystem::file_size(page), 1000u);
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

}  // namespace
