// A route trip in whole-game runs with the debug panel off: a new player earns the car (the first
// chapter's claims, the WC, the garage) and a partner's favour, opens the map preview from the
// travel button, picks a companion, starts the trip (its cost paid once), walks the party to an
// ornament and takes its talk's option, plays the tap-to-clear board by taps until its time is up
// and buys a souvenir with its score; after a restart the trip resumes where the party stood, the
// shop keeps its purchase, and giving up the rest pays the result once and ends the trip. The
// eating-battle ornament is played to a win and to a loss: each completes its event once, and a
// win pays its drop once.
#include <filesystem>
#include <sstream>

#include "NewPlayerPath.h"
#include "RouteCommands.h"
#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "minigames/EatingGameView.h"

namespace {

class RouteTravelScript : public e2e::ScriptTest {
protected:
    // Number k (0 TRAVELING ... 4 MONEY) of the nth "route" line; -1 without it.
    static long long Field(const std::string& out, size_t nth, int k) {
        size_t at = 0;
        for (size_t k = 0; k <= nth; ++k) {
            at = out.find("route ", at);
            if (at == std::string::npos) return -1;
            at += 6;
        }
        std::istringstream in(out.substr(at));
        long long v[5] = {};
        for (long long& x : v) in >> x;
        return v[k];
    }
    e2e::GameCommands commands;
    e2e::RouteCommands route;
};

constexpr const char* kCar = "#MainView/carBtn/carUnlock/";
constexpr const char* kMap = "#NewTravelingView/Bg/";

TEST_F(RouteTravelScript, ATripIsPickedStartedPlayedResumedAfterARestartAndPaidOnce) {
    std::string err;
    std::ostringstream first;
    first << e2e::NewPlayerToCar();
    int code = RunScript(first.str(), Url(), err);
    ASSERT_EQ(code, 0) << err;

    std::ostringstream s;
    s << e2e::ToGarage()
      << "tap " << kCar << "levelupCarBtn/openTraveViewBtn\nadvance 1\n"
      << "expect-shown #TravelPreView/Bg/cellRoot/cell1/unlockRoot\n"
      << "expect-shown #TravelPreView/Bg/cellRoot/cell2/lockRoot\n"
      << "tap #TravelPreView/Bg/cellRoot/cell2\nadvance 1\n"  // locked: nothing
      << "expect-hidden #TravelTeamSelectionView/Bg\n"
      << "tap #TravelPreView/Bg/cellRoot/cell1\nadvance 1\n"
      << "expect-text #TravelTeamSelectionView/Bg/discountText 未选择同行伙伴\n"
      << "tap #TravelTeamSelectionView/Bg/goBtn\nadvance 0.3\n"
      << "expect-text \"#ToastLayout/ToastItem(Clone)/ToastTipsText\" 请选择同行伙伴\n"
      << "advance 3\n"
      << "tap #TravelTeamSelectionView/Bg/head2\nadvance 0.5\n"
      << "expect-shown #TravelTeamSelectionView/Bg/head2/gou\n"
      << "expect-shown #TravelTeamSelectionView/Bg/consume\n"
      << "route\n"
      << "tap #TravelTeamSelectionView/Bg/goBtn\nadvance 1\n"
      << "route\n"
      << "expect-hidden #TravelPreView/Bg\n"
      << "expect-shown " << kMap << "bgRectTF/roleRoot/2\n"
      << "expect-hidden " << kMap << "bgRectTF/roleRoot/3\n"
      << e2e::TalkOrnament() << "route\n"
      << e2e::BoardOrnament()
      << "tap #SouvenirShopView/Bg/itemCellParent/item0/buyBtn\nadvance 0.2\n"
      << "tap #SouvenirShopView/Bg/itemCellParent/item0/buyBtn\nadvance 2\n"
      << "expect-shown #SouvenirShopView/Bg/itemCellParent/item0/buyBtn/buyed\n"
      << "route\n";
    std::string out;
    code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    EXPECT_NE(out.find("route 1 -1 4 "), std::string::npos) << "the trip started with four events\n" << out;
    EXPECT_LT(Field(out, 1, 4), Field(out, 0, 4)) << "the cost is paid\n" << out;
    EXPECT_EQ(Field(out, 2, 2), 3) << "the talk completed\n" << out;
    size_t stood = out.rfind("route 1 ");
    ASSERT_NE(stood, std::string::npos);
    std::string road = out.substr(stood + 8, out.find(' ', stood + 8) - stood - 8);

    std::ostringstream again;
    again << e2e::ToGarage()
          << "expect-shown " << kCar << "TrevelingBtn\n"
          << "tap " << kCar << "TrevelingBtn\nadvance 1\n"
          << "route\n"
          << "tap-event 1 here\nadvance 2\n"  // the party already stands there: the shop opens with its purchase
          << "expect-shown #SouvenirShopView/Bg/itemCellParent/item0/buyBtn/buyed\n"
          << "tap #SouvenirShopView/Bg/btnClose\nadvance 1\n"
          << "route\n"
          << "tap " << kMap << "endBT\nadvance 1\n"
          << "tap #NewTravelingView/eventWarningBT/giveupBtn\nadvance 1\n"
          << "expect-text #CommonRewardView/Bg/Business/TitleText 旅行收益\n"
          << "tap #CommonRewardView/Bg/Business/GotBtn\nadvance 1\n"
          << "expect-hidden " << kMap << "bgRectTF\n"
          << "expect-hidden " << kCar << "TrevelingBtn\n"
          << "route\n";
    code = RunCapturing(again.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    EXPECT_NE(out.find("route 1 " + road + " 3 "), std::string::npos) << "resumed where it stood\n" << out;
    EXPECT_NE(out.find("route 1 " + road + " 2 "), std::string::npos) << "the shop's visit completed\n" << out;
    EXPECT_NE(out.find("route 0 "), std::string::npos) << "the trip ended\n" << out;
}

// Starts a map-1 trip with companion 2 (the eating battle is one of its four ornaments), walks to
// the battle and plays it picking `picks` foods each round; then takes the result.
std::string EatingTrip(int picks, const std::string& resultTap) {
    std::ostringstream s;
    s << e2e::ToGarage() << e2e::StartMapOneTrip() << "route\n"
      << e2e::BattleOrnament(picks) << "route\n"
      << "tap " << resultTap << "\nadvance 1\n"
      << "expect-hidden #EatingGameView\nroute\n";
    return s.str();
}

constexpr uint64_t kBattleSeed = 3;

TEST_F(RouteTravelScript, TheEatingBattleCompletesItsEventOnceAndAWinPaysItsDropOnce) {
    struct Case {
        int picks;
        const char* tap;
        bool win;
    } cases[] = {{3, "#MiniGamePopView/Bg/WinNode/btnGet", true}, {0, "#MiniGamePopView/Bg/FialNode/btnBack", false}};
    for (const Case& c : cases) {
        // The battle draws from a source of its own; a fixed one makes its rounds repeatable.
        EatingGameView::randomSource = [] { return std::make_unique<EatingSeededRandom>(kBattleSeed); };
        std::string err, out;
        std::ostringstream first;
        first << e2e::NewPlayerToCar();
        int code = RunScript(first.str(), Url(), err);
        ASSERT_EQ(code, 0) << err;
        code = RunCapturing(EatingTrip(c.picks, c.tap), Url(), err, out);
        ASSERT_EQ(code, 0) << err << out;
        EXPECT_EQ(Field(out, 0, 2), 4) << out;
        EXPECT_EQ(Field(out, 1, 2), 3) << "the battle's event completed\n" << out;
        EXPECT_EQ(Field(out, 2, 2), 3) << "and only once\n" << out;
        long long paid = Field(out, 2, 4) - Field(out, 1, 4);
        if (c.win)
            EXPECT_EQ(paid, 800) << "the drop row of a one-floor house (money 800) paid once\n" << out;
        else
            EXPECT_EQ(paid, 0) << out;
        EXPECT_EQ(out.find("小游戏暂未开放"), std::string::npos);
        EatingGameView::randomSource = nullptr;
        std::filesystem::remove_all(dir / "data");  // the next case starts a new save
    }
}

}  // namespace
