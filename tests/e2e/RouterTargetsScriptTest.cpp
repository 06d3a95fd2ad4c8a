// Every target of the feature-jump router opens from a real save once its feature is unlocked: a
// first run opens the house from the debug panel, claims tasks until the dress-up opens and buys
// the car through the car link; a second run of the same save follows each link as a table row
// does and finds its window or page shown.
#include <sstream>
#include <string>
#include <vector>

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
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
    }
    e2e::GameCommands commands;
};

TEST_F(RouterTargets, EveryLinkOpensItsWindowOnceTheFeatureIsUnlocked) {
    std::string err;
    std::string first = std::string(e2e::kFirstRunStart) +
                        "tap #SwitchBtn\nadvance 1\ntap #UnlockHouse\ntap #AddMoney\ntap #SwitchBtn\nadvance 2\n" +
                        e2e::kCloseSignBoard +
                        "claim 5\n"  // fifteen claims open the dress-up
                        "jump CarPopView\nadvance 1\n"
                        "expect-shown #CarPopView/Bg/unlockBtn\n"
                        "tap #CarPopView/Bg/unlockBtn\nadvance 1\n";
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
