// Every target of the feature-jump router opens from a real save once its feature is unlocked, with
// the debug panel off: a first run plays a new player's way to the garage (its fifteen claims open
// the dress-up), buys the car through the car link and opens the second floor (the party); a
// second run of the same save follows each link as a table row does and finds its window or page
// shown.
#include <sstream>
#include <string>
#include <vector>

#include "NewPlayerPath.h"
#include "ScriptCommands.h"
#include "ScriptFixture.h"

namespace {

struct Target {
    const char* link;   // the view name and its values, as a table row gives them
    const char* shown;  // what the player then sees
};

const std::vector<Target> kTargets = {
    {"WorkView", "#WorkView"},
    {"UpgradeView", "#UpgradeView"},
    {"MemoriesView", "#MemoriesView"},
    {"LotteryView", "#LotteryView"},
    {"MainView", "#MainView"},
    {"RoomUpgradeView 101001", "#RoomUpgradeView/MainNode/Bg"},
    {"RoleView", "#RoleView/Bg"},
    {"TaskView", "#TaskView/Bg"},
    {"RandomEventListView", "#RandomEventListView/Bg/List"},
    {"TravelSelectView", "#TravelPreView/Bg/cellRoot/cell1"},
    {"DecorateView 1 1", "#DecorateView/MainNode/BgMsgNode/RoleNode"},
    {"SignView", "#SignView/Bg"},
    {"PartyView", "#PartyView/Bg"},
    {"PhotoWallView 1", "#PhotoWallView/Bg"},
    {"PhotoWallView 0", "#MemoriesView"},  // task 20016's link names no wall: the album lists them
    {"CarPopView", "#CarPopView/Bg/levelUpBtn"},
    {"SecretaryView", "#SecretaryView/Bg/TitleText"},
    {"SettingView", "#SettingView/Bg"},
};

class RouterTargets : public e2e::ScriptTest {
protected:
    e2e::GameCommands commands;
};

TEST_F(RouterTargets, EveryLinkOpensItsWindowOnceTheFeatureIsUnlocked) {
    std::string err;
    std::string first = std::string(e2e::kNewPlayerToGarage) +
                        "jump CarPopView\nadvance 1\n"
                        "expect-shown #CarPopView/Bg/unlockBtn\n"
                        "tap #CarPopView/Bg/unlockBtn\nadvance 1\n" +
                        e2e::SecondFloor();  // the party's link needs the second floor
    ASSERT_EQ(RunScript(first, Url(), err), 0) << err;

    std::ostringstream second;
    second << "advance 4\ntap #StartBtnObj\nadvance 1\n" << e2e::kCloseSignBoard;
    for (const Target& t : kTargets)
        second << "jump " << t.link << "\nadvance 1\n"
               << "expect-shown " << t.shown << "\n"
               << "expect-hidden \"#ToastLayout/ToastItem(Clone)/ToastTipsText\"\n";
    std::string out;
    EXPECT_EQ(RunCapturing(second.str(), Url(), err, out), 0) << err << out;
    EXPECT_EQ(out.find("功能待完善"), std::string::npos) << out;
}

}  // namespace
