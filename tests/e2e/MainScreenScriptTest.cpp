// The main screen in a whole-game run: after the start button the pager shows the home page between
// the two bars, and every tab shows its page.
#include "ScriptFixture.h"

namespace {

using MainScreenScript = e2e::ScriptTest;

TEST_F(MainScreenScript, EveryTabShowsItsPageBetweenTheBars) {
    std::string err;
    std::string home = (dir / "home.png").string();
    int code = RunScript("advance 4\n"
                         "tap #StartBtnObj\n"
                         "advance 1\n"
                         "expect-hidden #LoadingView/MainObj\n"
                         "expect-shown #MainFuncView/MainTF/MainView\n"
                         "expect-text #MainFuncView/MainTF/MainView/Title 家园\n"
                         "expect-shown #BottomNavigationBar/MainNode\n"
                         "screenshot " + home + "\n"
                         // promote, jobs, memories and home; the gacha tab is locked on a new save
                         "tap #NBarBtn0\n"
                         "advance 0.5\n"
                         "expect-shown #MainTF/UpgradeView\n"
                         "expect-hidden #MainTF/MainView\n"
                         "expect-text #MainTF/UpgradeView/Title 升职\n"
                         "tap #NBarBtn1\n"
                         "advance 0.5\n"
                         "expect-shown #MainTF/WorkView\n"
                         "expect-hidden #MainTF/UpgradeView\n"
                         "expect-text #MainTF/WorkView/Title 打工\n"
                         "tap #NBarBtn4\n"
                         "advance 0.5\n"
                         "expect-shown #MainTF/MemoriesView\n"
                         "expect-text #MainTF/MemoriesView/Title 回忆\n"
                         "tap #NBarBtn3\n"
                         "advance 0.5\n"
                         "expect-shown #MainTF/MemoriesView\n"
                         "expect-hidden #MainTF/LotteryView\n"
                         "expect-text \"#ToastLayout/ToastItem(Clone)/ToastTipsText\" 房间解锁\n"
                         "tap #NBarBtn2\n"
                         "advance 0.5\n"
                         "expect-shown #MainTF/MainView\n"
                         "expect-hidden #MainTF/MemoriesView\n",
                         Url(), err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_GT(std::filesystem::file_size(home), 1000u);
}

}  // namespace
