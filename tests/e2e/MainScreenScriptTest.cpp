// The main screen in a whole-game run: after the start button the pager shows the home page between
// the two bars, every tab shows its page, and the top bar's add button opens the get-more popup.
#include <nlohmann/json.hpp>

#include "ScriptFixture.h"
#include "engine/storage/KeyValueStore.h"

namespace {

using MainScreenScript = e2e::ScriptTest;

// Start steps for a save that already exists. Unlike the start of a new save there is no opening
// comic to skip, so a tap on its skip button has no place here.
constexpr const char* kStart =
    "advance 4\n"
    "tap #StartBtnObj\n"
    "advance 1\n";

// Each tap on an open tab is followed by a check that its page is shown. The locked tab is tapped
// while the memories page is up, so that page has to stay and a toast has to name the room that is
// missing. Both toast checks read the same item path with different texts, and the 2.2 s wait
// stands between them.
TEST_F(MainScreenScript, EveryTabShowsItsPageBetweenTheBars) {
    std::string err;
    std::string home = (dir / "home.png").string();
    int code = RunScript(std::string(e2e::kFirstRunStart) +
                         "expect-hidden #LoadingView/MainObj\n"
                         "expect-shown #MainFuncView/MainTF/MainView\n"
                         "expect-shown #MainFuncView/MainTF/MainView/UpgradeBtnObj\n"
                         "expect-shown #BottomNavigationBar/MainNode\n"
                         "expect-shown #TopMsgBar/MainObj\n"
                         "expect-text #MoodItem/ValueText 100/100\n"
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
                         "expect-text #MainTF/WorkView/root/Header/Title 打工\n"
                         "tap #NBarBtn4\n"
                         "advance 0.5\n"
                         "expect-shown #MainTF/MemoriesView\n"
                         "expect-text #MainTF/MemoriesView/TopMenu/menu0 小游戏\n"
                         "tap #NBarBtn3\n"
                         "advance 0.5\n"
                         "expect-shown #MainTF/MemoriesView\n"
                         "expect-hidden #MainTF/LotteryView\n"
                         "expect-text \"#ToastLayout/ToastItem(Clone)/ToastTipsText\" 房间“卫生间”解锁后开放\n"
                         "tap #NBarBtn2\n"
                         "advance 0.5\n"
                         "expect-shown #MainTF/MainView\n"
                         "expect-hidden #MainTF/MemoriesView\n"
                         // a new save's mood is full: the add button only tells so
                         "advance 2.2\n"
                         "tap #MoodItem/btnAdd\n"
                         "advance 0.2\n"
                         "expect-text \"#ToastLayout/ToastItem(Clone)/ToastTipsText\" 心情已满\n"
                         "expect-hidden #CommonJumpView\n",
                         Url(), err);
    EXPECT_EQ(code, 0) << err;
    // file_size throws when the file does not exist, so a run that stopped before its screenshot
    // step fails here as well; the size bound rejects an empty or cut-off image.
    EXPECT_GT(std::filesystem::file_size(home), 1000u);
}

// The save of a first run with the mood lowered to `mood`, as a job would leave it.
void LowerMood(const std::filesystem::path& db, int mood) {
    auto store = engine::KeyValueStore::Open(db.string());
    // ASSERT_TRUE needs a function that returns void and leaves only this function: the test is
    // marked failed, but its body goes on after the call.
    ASSERT_TRUE(store);
    // parse throws on text that is not JSON, an empty string included, so an unreadable record
    // never gets as far as being written back.
    auto record = nlohmann::json::parse(store->GetString("userDataKey"));
    // The reference matters: a copy of the entry would take the new value and leave the record as
    // it was.
    for (auto& att : record["roleAttDic"]) {
        // Type 7 is the entry behind the mood bar: 60 written here is read back as 60/100 in the
        // next run. If no entry matches, the record keeps its mood and that check fails.
        if (att["Type"] == 7) att["Value"] = mood;
    }
    // The whole record goes back under the same key, so the fields not touched here survive.
    ASSERT_TRUE(store->SetString("userDataKey", record.dump()));
}

// Two runs share one save, with the edit between them. The edit is needed because a new save's
// mood is full, and at full mood the add button shows a toast and no popup.
TEST_F(MainScreenScript, TheMoodAddButtonOpensTheGetMorePopupAndAVideoRefills) {
    std::string err;
    // This run creates the save that LowerMood opens, so it must succeed and end first.
    ASSERT_EQ(RunScript(e2e::kFirstRunStart, Url(), err), 0) << err;
    LowerMood(dir / "data" / "save.db", 60);
    // The video adds the popup's x30 to the lowered mood, 60 + 30 = 90, which stays under the
    // bar's 100, so the full amount can be seen; the tries left go from 3/3 to 2/3.
    int code = RunScript(std::string(kStart) +
                             "expect-text #MoodItem/ValueText 60/100\n"
                             "tap #MoodItem/btnAdd\n"
                             "advance 0.5\n"
                             "expect-shown #CommonJumpView/Bg\n"
                             "expect-text #CommonJumpView/Bg/IconNode/ItemNameText 心情值\n"
                             "expect-text #CommonJumpView/Bg/IconNode/CurrencyNumText x30\n"
                             "expect-text #CommonJumpView/Bg/TimesText 3/3次\n"
                             "expect-text #CommonJumpView/Bg/ViewBtnObj/ViewBtnText 广告获得\n"
                             "tap #CommonJumpView/Bg/ViewBtnObj\n"
                             "advance 0.2\n"
                             "expect-text #CommonJumpView/Bg/TimesText 2/3次\n"
                             "expect-text #MoodItem/ValueText 90/100\n"
                             "tap #CommonJumpView/Bg/btnClose\n"
                             "advance 0.5\n"
                             "expect-hidden #CommonJumpView/Bg\n",
                         Url(), err);
    EXPECT_EQ(code, 0) << err;
}

// The home screen's 消除 button opens the tap-to-clear board of row 3 (150 s) with its teaching;
// its close button leaves it.
TEST_F(MainScreenScript, TheClearButtonOpensTheBoard) {
    std::string err;
    // The teaching covers the board first, so its begin button is tapped before the timer is
    // looked for. The timer is checked for being shown, not for its seconds.
    int code = RunScript(std::string(e2e::kFirstRunStart) +
                             "tap #HappyBtn\n"
                             "advance 3.5\n"
                             "expect-shown #HappyClearanceView/ItemNode\n"
                             "tap #HappyClearanceView/NewMask/rectRoot/beginBT\n"
                             "advance 1.5\n"
                             "expect-shown #HappyClearanceView/TopBar/TimeText\n"
                             "tap #HappyClearanceView/CloseBtn\n"
                             "advance 0.5\n"
                             "expect-hidden #HappyClearanceView/ItemNode\n",
                         Url(), err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
