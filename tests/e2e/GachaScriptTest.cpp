// The gacha in whole-game runs on a new save: the debug panel opens every room (the WC unlocks the
// gacha tab), the day's free draw is a watched video, a paid draw takes its diamonds, and the
// result window shows each prize. A draw pays and grants at once, so a game that ends while the
// machine twists keeps both after a restart.
#include <sstream>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"
#include "state/ItemProxy.h"

namespace {

class GachaScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
        // "purse" prints the diamonds, the money and the held count of every gacha prize item.
        ScriptRunner::Register("purse", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            out << "purse " << static_cast<long long>(PlayerPrefsManager::userData.diamond) << " "
                << static_cast<long long>(PlayerPrefsManager::userData.money);
            for (int id = 300001; id <= 300005; ++id) out << " " << ItemProxy::GetItemNum(id);
            out << "\n";
            return {};
        });
    }
    void TearDown() override {
        ScriptRunner::Unregister("purse");
        e2e::ScriptTest::TearDown();
    }
    // The purse lines of a run's output, in order.
    static std::vector<std::string> Purses(const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);)
            if (l.rfind("purse ", 0) == 0) lines.push_back(l);
        return lines;
    }
};

constexpr const char* kOpenGacha =
    "tap #SwitchBtn\nadvance 1\ntap #UnlockHouse\ntap #AddMoney\ntap #AddMoney\ntap #SwitchBtn\nadvance 2\n"
    "tap #SignView/Bg/btnClose\nadvance 1\n"  // the WC's opening brings the sign-in board
    "tap #NBarBtn3\nadvance 1\n";

TEST_F(GachaScript, TheFreeAndThePaidDrawGrantOnceAndADrawCutShortByAQuitKeepsItsPrize) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << kOpenGacha
      << "expect-shown #LotteryView/adLottery\n"  // the day's free draw
      << "expect-text #LotteryView/FreeNum/textFreeNum 1/1\n"
      << "purse\n"
      << "tap #LotteryView/adLottery\nadvance 3.2\n"
      << "expect-shown #ShowLotteryResultView/Bg/showRewardOneView\n"
      << "tap #ShowLotteryResultView/Bg/btnClose\nadvance 0.5\n"  // too early: it stays
      << "expect-shown #ShowLotteryResultView/Bg\n"
      << "advance 2\ntap #ShowLotteryResultView/Bg/btnClose\nadvance 0.5\n"
      << "expect-hidden #ShowLotteryResultView/Bg\n"
      << "expect-shown #LotteryView/goldLottery\n"  // none free left: the paid button
      << "purse\n"
      << "tap #LotteryView/btnTen\nadvance 3.2\n"
      << "expect-shown #ShowLotteryResultView/Bg/showRewardTenView\n"
      << "advance 1\nexpect-shown #Slot9\n"  // a slot for each of the ten prizes
      << "advance 1.5\ntap #ShowLotteryResultView/Bg/btnClose\nadvance 0.5\n"
      << "purse\n"
      << "tap #LotteryView/goldLottery\nadvance 1\n"  // the game ends while the machine twists
      << "purse\n"
      << "quit\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    std::vector<std::string> first = Purses(out);
    ASSERT_EQ(first.size(), 4u);

    code = RunCapturing("advance 4\ntap #StartBtnObj\nadvance 2\npurse\n", Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    std::vector<std::string> again = Purses(out);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], first[3]) << "the quit during the twist kept the payment and the prize";

    // [diamonds, money, items...]: the free draw paid nothing, the ten draw 900, the last 100; the
    // last draw's prize was granted with its payment, before the quit (an item, 20 diamonds or 500
    // money: the single pool's rows).
    auto parse = [](const std::string& line) {
        std::istringstream in(line.substr(6));
        std::vector<long long> v;
        for (long long x; in >> x;) v.push_back(x);
        return v;
    };
    auto items = [](const std::vector<long long>& v) {
        long long n = 0;
        for (size_t i = 2; i < v.size(); ++i) n += v[i];
        return n;
    };
    std::vector<long long> p0 = parse(first[0]), p1 = parse(first[1]), p2 = parse(first[2]), p3 = parse(first[3]);
    EXPECT_GE(p1[0], p0[0]);                  // the free draw is unpaid
    EXPECT_LE(p2[0], p1[0] - 900 + 20 * 10);  // the ten draw paid 900
    EXPECT_GE(items(p2) - items(p1), 1);      // and its guaranteed prize at least
    bool prized = items(p3) - items(p2) == 1 || p3[0] - p2[0] == -80 || p3[1] - p2[1] == 500;
    EXPECT_TRUE(prized) << first[2] << " -> " << first[3];
    EXPECT_LE(p3[0] - p2[0], -80);  // paid 100
}

}  // namespace
