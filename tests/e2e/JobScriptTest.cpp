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
                             "tap #GotBtn\n"
                             "advance 1\n"
                             "expect-hidden #WorkingView/Bg\n"
                             "expect-text #MoneyCtl/NumText 22\n",
                         Url(), err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_GT(std::filesystem::file_size(page), 1000u);
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

}  // namespace
