// The links between the home page and the rest of the game in whole-game runs on a new save: build
// mode slides the bottom bar away and back; a page jump leaves build mode; the build window's link
// enters it; the unlock link turns the camera to the room's lock panel and shows its finger; a
// character's link names a locked character.
#include <regex>

#include "ScriptCommands.h"
#include "ScriptFixture.h"

namespace {

class HomeLinks : public e2e::ScriptTest {
protected:
    // The "pos" lines of `out` for `target`, in order.
    static std::vector<std::pair<int, int>> Positions(const std::string& out, const std::string& target) {
        std::vector<std::pair<int, int>> found;
        std::regex line("pos " + target + R"re( (-?\d+) (-?\d+))re");
        for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
            found.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
        return found;
    }
    e2e::GameCommands commands;
};

TEST_F(HomeLinks, BuildModeJumpsAndLookAtLinksReachTheHomePage) {
    std::string err;
    std::string s = std::string(e2e::kFirstRunStart) +
        // build mode slides the bottom bar down out of the way; leaving it brings the bar back
        "pos #BottomNavigationBar/MainNode\n"
        "tap #MainView/UpgradeBtnObj\nadvance 1\n"
        "expect-shown #MainView/ViewBtnObj\n"
        "pos #BottomNavigationBar/MainNode\n"
        // a page jump leaves build mode: back on the home page the build button is there again
        "jump WorkView\nadvance 0.5\n"
        "tap #NBarBtn2\nadvance 1\n"
        "expect-hidden #MainView/ViewBtnObj\n"
        "expect-shown #MainView/UpgradeBtnObj\n"
        "pos #BottomNavigationBar/MainNode\n"
        // the build window's link enters build mode under the window
        "jump RoomUpgradeView 101001\nadvance 1\n"
        "expect-shown #RoomUpgradeView/MainNode/Bg\n"
        "expect-shown #MainView/ViewBtnObj\n"
        "tap #RoomUpgradeView/MainNode/Bg/btnBack\nadvance 1\n"
        "tap #BuildingUpgradeView/MainNode/List/btnClose\nadvance 1\n"
        "tap #MainView/ViewBtnObj\nadvance 1\n"
        // the WC's unlock link: the camera turns to its lock panel, whose finger shows
        "pos #RoomLockMsg_3/MainNode\n"
        "jump BuildingUnlockView 1 3\nadvance 1\n"
        "pos #RoomLockMsg_3/MainNode\n"
        "expect-shown #RoomLockMsg_3/FingerSpineObj\n"
        // a link to a character not yet met says so
        "jump MainView 2\nadvance 0.2\n"
        "expect-text \"#ToastLayout/ToastItem(Clone)/ToastTipsText\" 未解锁\n";
    std::string out;
    int code = RunCapturing(s, Url(), err, out);
    ASSERT_EQ(code, 0) << err;
    auto bar = Positions(out, "#BottomNavigationBar/MainNode");
    ASSERT_EQ(bar.size(), 3u) << out;
    EXPECT_GT(bar[1].second, bar[0].second + 100) << "build mode leaves the bottom bar in place";
    EXPECT_EQ(bar[2], bar[0]) << "leaving build mode does not bring the bottom bar back";
    auto panel = Positions(out, "#RoomLockMsg_3/MainNode");
    ASSERT_EQ(panel.size(), 2u) << out;
    EXPECT_NE(panel[1], panel[0]) << "the unlock link does not move the camera";
    EXPECT_NEAR(panel[1].first, 360, 60) << "the WC's lock panel is not in the middle of the screen";
}

}  // namespace
