// One route trip played from the map preview to its result by a new player with the debug panel
// off, every ornament of map 1 played: the talk answered, the tap-to-clear board played until its
// time is up and a souvenir bought with its score, the photo jigsaw put together and its photo
// taken, the eating battle won; with no event left the result pays once and the trip ends. The
// jigsaw's photo then fills its slot on the first photo wall, whose first click pays once. No
// game on the way says it is not built. With HM_SHOTS_DIR set, the run also writes the gallery's
// pictures of the board, the jigsaw and the battle mid-play there (board.png, jigsaw.png, eating.png).
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "NewPlayerPath.h"
#include "PictureCheck.h"
#include "RouteCommands.h"
#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"
#include "minigames/EatingGameView.h"
#include "state/ItemProxy.h"

namespace {

constexpr const char* kMap = "#NewTravelingView/Bg/";
constexpr uint64_t kDrawSeed = 5;    // the trip's draws: ornament 104 is the jigsaw
constexpr uint64_t kBattleSeed = 3;  // the battle's own draws: three picks a round win it
constexpr int kFirstPhoto = 710101;  // the first wall's photos are 710101 to 710106

class RouteTripScenario : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        // "photos" prints "photos N..." with the first wall's photos held (their last two digits).
        ScriptRunner::Register("photos", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            out << "photos";
            for (int k = 0; k < 6; ++k)
                if (ItemProxy::GetItemNum(kFirstPhoto + k) > 0) out << " " << k + 1;
            out << "\n";
            return {};
        });
        ScriptRunner::Register("pictures-only", &e2e::PicturesOnly);
        EatingGameView::randomSource = [] { return std::make_unique<EatingSeededRandom>(kBattleSeed); };
    }
    void TearDown() override {
        EatingGameView::randomSource = nullptr;
        for (const char* c : {"photos", "pictures-only"}) ScriptRunner::Unregister(c);
        e2e::ScriptTest::TearDown();
    }
    e2e::GameCommands commands;
    e2e::RouteCommands route;
};

std::string TheWholeTrip() {
    std::ostringstream s;
    s << e2e::ToGarage() << e2e::StartMapOneTrip(std::to_string(kDrawSeed)) << "route\n"
      << e2e::TalkOrnament() << "route\n"
      << e2e::BoardOrnament(e2e::Shot("board.png") + "pictures-only\n")
      << "tap #SouvenirShopView/Bg/itemCellParent/item0/buyBtn\nadvance 2\n"  // its popup closes by itself
      << "expect-shown #SouvenirShopView/Bg/itemCellParent/item0/buyBtn/buyed\n"
      << "tap #SouvenirShopView/Bg/btnClose\nadvance 1\n"
      << "route\n"
      // the jigsaw (its teaching first): four pieces, then the other five; the shutter, the photo
      << "tap-event 2\nadvance 4\n"
      << "expect-shown #PictureGameView/NewMask/rectRoot\n"
      << "advance 4\ntap #PictureGameView/NewMask/rectRoot/beginBT\nadvance 0.5\n"
      << "jigsaw 4\nadvance 0.5\n"
      << e2e::Shot("jigsaw.png") << "pictures-only\n"
      << "expect-hidden #PictureGameView/takePhotoBtn\n"
      << "jigsaw 5\nadvance 1\n"
      << "tap #PictureGameView/takePhotoBtn\nadvance 1.5\n"
      << "expect-text #CommonRewardView/Bg/Business/TitleText 旅游事件\n"
      << "expect-hidden #CommonRewardView/Bg/Business/VideoBtn\n"
      << "tap #CommonRewardView/Bg/Business/GotBtn\nadvance 1\n"
      << "expect-hidden #PictureGameView\n"
      << "route\nphotos\n"
      // the eating battle, won
      << e2e::BattleOrnament(3, e2e::Shot("eating.png") + "pictures-only\n")
      << "tap #MiniGamePopView/Bg/WinNode/btnGet\nadvance 0.3\n"
      << "expect-hidden #EatingGameView\n"
      << "route\n"
      // no event left: the result, 0.8 s after the route window is on top again
      << "advance 2\n"
      << "expect-text #CommonRewardView/Bg/Business/TitleText 旅行收益\n"
      << "tap #CommonRewardView/Bg/Business/GotBtn\nadvance 1\n"
      << "expect-hidden " << kMap << "bgRectTF\n"
      << "route\n"
      // the first photo wall, from the album's walls tab
      << "tap #NBarBtn4\nadvance 1\n"
      << "tap #menu1\nadvance 0.5\n"
      << "expect-text #PictureItem1/textGotNum (1/6)\n"
      << "tap #PictureItem1\nadvance 1\n";
    return s.str();
}

TEST_F(RouteTripScenario, ANewPlayerPlaysEveryOrnamentOfOneTripToItsResultAndThePhotoFillsAWallSlot) {
    std::string err, out;
    ASSERT_EQ(RunScript(e2e::NewPlayerToCar(), Url(), err), 0) << err;
    int code = RunCapturing(TheWholeTrip(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    auto routes = e2e::TaggedNumbers(out, "route", 5);
    ASSERT_EQ(routes.size(), 6u) << out;
    EXPECT_EQ(routes[0][2], 4) << "four events: a talk, the shop, the jigsaw and the battle\n" << out;
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(routes[i][2], 4 - static_cast<long long>(i)) << "one event each\n" << out;
    EXPECT_EQ(routes[4][0], 1) << out;
    EXPECT_EQ(routes[4][4] - routes[3][4], 800) << "the battle's drop for a one-floor house\n" << out;
    EXPECT_EQ(routes[5][0], 0) << "the trip ended\n" << out;
    // map 1's drop of 1000 by the first car's factor 1.0 and ornament 102's 0.5
    EXPECT_EQ(routes[5][4] - routes[4][4], 1500) << "the result paid once\n" << out;
    EXPECT_EQ(out.find("小游戏暂未开放"), std::string::npos) << out;
    EXPECT_EQ(err.find("小游戏暂未开放"), std::string::npos) << err;
    e2e::ExpectNoPlaceholderLines(err);  // and every game of the trip drew only pictures

    // The photo taken is the one the wall shows: its slot waits for its first click, which pays once.
    size_t at = out.find("photos ");
    ASSERT_NE(at, std::string::npos) << out;
    int slot = std::atoi(out.c_str() + at + 7);
    ASSERT_GE(slot, 1) << "the jigsaw's photo is held\n" << out;
    std::string item = "#PhotoItem" + std::to_string(slot);
    std::ostringstream wall;
    wall << "advance 4\ntap #StartBtnObj\nadvance 1\n" << e2e::kCloseSignBoard << "route\n"
         << "tap #NBarBtn4\nadvance 1\ntap #menu1\nadvance 0.5\n"
         << "expect-text #PictureItem1/textGotNum (1/6)\n"
         << "tap #PictureItem1\nadvance 1\n"
         << "expect-shown " << item << "/imageRed\n"
         << "tap " << item << "/photoObj\nadvance 1\n"
         << "expect-text #CommonRewardView/Bg/Business/TitleText 回忆收益\n"
         << "tap #CommonRewardView/Bg/Business/GotBtn\nadvance 1\n"
         << "expect-hidden " << item << "/imageRed\n"
         << "tap " << item << "/photoObj\nadvance 1\n"
         << "expect-hidden #CommonRewardView/Bg\n"
         << "expect-shown #PhotoWallView/bigPhotoView\n";
    std::string again;
    code = RunCapturing(wall.str(), Url(), err, again);
    ASSERT_EQ(code, 0) << err << again;
    auto restarted = e2e::TaggedNumbers(again, "route", 5);
    ASSERT_EQ(restarted.size(), 1u) << again;
    EXPECT_EQ(restarted[0][0], 0) << again;
    EXPECT_EQ(restarted[0][4], routes[5][4]) << "nothing is paid again after a restart\n" << again;
}

}  // namespace
