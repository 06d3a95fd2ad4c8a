// The prize-lottery activity in a whole-game run on a new save (tutorial off), the device clock on
// 2026-12-28 and a fake activity service on 127.0.0.1: the WC's opening brings the home page's
// activity button; the rules show once; the login task pays a ticket; a double tap on the wheel
// draws once and the service's coin prize is paid once; after a restart the draw, the money and the
// rules seen are kept. The save registers with the service first (its first registration starts the
// activity's progress over).
#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "engine/testing/Driver.h"
#include "liveops/ActivityLotteryProxy.h"
#include "support/FakeActivityService.h"

namespace {

constexpr int64_t kDeviceNow = 1798459200;  // 2026-12-28 12:00 on the device

// "device-now": the device clock on 2026-12-28 12:00. "activity": the draw counts and tickets as
// "activity TOTAL TODAY TICKETS". "open-room N" comes with the shared game commands.
class ActivityScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        // The headless run's device clock stands on a date of its own; this one moves it.
        ScriptRunner::Register("device-now", [](engine::Driver& d, const ScriptRunner::Args&, std::ostream&) -> std::string {
            d.clock().SetUtc(kDeviceNow);
            return {};
        });
        ScriptRunner::Register("activity", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            out << "activity " << ActivityLotteryProxy::GetLotteryTotalCount() << " "
                << ActivityLotteryProxy::GetEveryDayCount() << " " << ActivityLotteryProxy::GetLotteryCardCount() << "\n";
            return {};
        });
        service.Answer("do_reward", R"({"status":0,"id":1})");  // 500 money
        service.Answer("unlock", R"({"status":0})");
        service.Answer("register", R"({"status":0,"role_id":41})");
        moreSettings = R"("activityUrl": ")" + service.Url() + "\"";
    }
    void TearDown() override {
        ScriptRunner::Unregister("activity");
        ScriptRunner::Unregister("device-now");
        ScriptTest::TearDown();
    }
    e2e::GameCommands commands;
    int Run(const std::string& script, std::string& err, std::string& out) {
        return RunCapturing(script, Url(), err, out);
    }
    FakeActivityService service;
};

constexpr const char* kRestart =
    "advance 4\n"
    "tap #StartBtnObj\n"
    "advance 1\n";

TEST_F(ActivityScript, TheHomeButtonOpensTheWheelADoubleTapDrawsOnceAndARestartKeepsIt) {
    std::string err, out;
    std::string first = "device-now\n" + std::string(e2e::kFirstRunStart) +
        "expect-hidden #MainView/RightBtnNode/ActivityLotteryBtn\n"
        "advance 20\n"  // the first registration with the service, 20 s after the start
        "open-room 3\n"
        "advance 1.5\n"
        + e2e::kCloseSignBoard +  // the same opening shows the sign-in board
        "expect-shown #MainView/RightBtnNode/ActivityLotteryBtn\n"
        "expect-shown #MainView/RightBtnNode/ActivityLotteryBtn/ActivityRedPoint\n"  // the login task
        "tap #MainView/RightBtnNode/ActivityLotteryBtn\nadvance 1\n"
        "expect-shown #ActivityLotteryView/Bg/tipsNode\n"  // the first opening shows the rules
        "tap #ActivityLotteryView/Bg/tipsNode/btnClose\nadvance 0.3\n"
        "expect-text #textRemainCount 剩余抽奖券：0\n"
        "tap #ActivityLotteryView/Bg/BtnBar/btnTask\nadvance 0.5\n"
        "tap #taskItem0/BtnObj\nadvance 2\n"  // the ticket, shown by the popup that closes itself
        "tap #ActivityLotteryView/Bg/taskNode/btnClose\nadvance 0.3\n"
        "expect-text #textRemainCount 剩余抽奖券：1\n"
        "expect-text #MoneyCtl/NumText 0\n"
        "tap #LotteryCtr/btnLottery\nframes 2\n"
        "tap #LotteryCtr/btnLottery\nframes 2\n"  // the wheel turns: nothing more is sent
        "activity\n"
        "expect-text #textRemainCount 剩余抽奖券：0\n"
        "advance 4.5\n"
        "expect-shown #CommonRewardView/Bg\n"  // the coins' popup, closing by itself
        "advance 2\n"
        "expect-hidden #CommonRewardView/Bg\n"
        "expect-text #MoneyCtl/NumText 500\n"
        "expect-text #AccumulateItem1/textName 抽奖5次\n"
        "tap #ActivityLotteryView/Bg/btnClose\nadvance 1\n";
    int code = Run(first, err, out);
    ASSERT_EQ(code, 0) << err;
    EXPECT_NE(out.find("activity 1 1 0"), std::string::npos) << out;
    EXPECT_EQ(service.Count("do_reward"), 1u);
    EXPECT_EQ(service.Count("register"), 1u);
    EXPECT_EQ(service.Count("unlock"), 1u);  // the window's opening reports the unlock

    std::string second = "device-now\n" + std::string(kRestart) + e2e::kCloseSignBoard +  // again at a start while today's sign-in is open
        "activity\n"
        "expect-text #MoneyCtl/NumText 500\n"
        "tap #MainView/RightBtnNode/ActivityLotteryBtn\nadvance 1\n"
        "expect-hidden #ActivityLotteryView/Bg/tipsNode\n"  // seen once is enough
        "expect-text #textRemainCount 剩余抽奖券：0\n";
    code = Run(second, err, out);
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(out.find("activity 1 1 0"), std::string::npos) << out;
    EXPECT_EQ(service.Count("do_reward"), 1u);
    EXPECT_EQ(service.Count("unlock"), 1u);  // confirmed: not sent again
}

}  // namespace
