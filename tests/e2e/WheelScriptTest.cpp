// The prize wheel and the gacha's gift in whole-game runs where a draw's request spans frames
// ("net async") and the fake activity service on 127.0.0.1 holds its answer while the player goes on:
// the window reopened while a draw waits draws nothing more and takes no second ticket; the bonus
// draw of the fifth draw, left waiting while the window is closed, reopened and its record opened,
// is made once; a draw sent just before the activity's last day ends and answered after it pays
// the prize of the list shown at sending; the gacha's gift drawn and left during its twist keeps
// its prize, and is offered no more.
#include <sstream>

#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/testing/Driver.h"
#include "liveops/ActivityLotteryProxy.h"
#include "state/ItemProxy.h"
#include "support/FakeActivityService.h"

namespace {

constexpr int64_t kDeviceNow = 1798459200;  // 2026-12-28 12:00 on the device

// "device-at now|end [SECONDS]": the device clock at 2026-12-28 12:00, or SECONDS (signed) from the
// end of the draws' window, in device-local time. "hold-answers PATH" / "send-answers PATH": the
// service keeps the answers of PATH / lets them go. "answer PATH JSON": the service's answer from
// now on. "tickets N": N draw tickets (as the activity's tasks pay them). "draws" prints "draws
// TOTAL TODAY TICKETS MONEY WAITING BONUS". "purse" prints "purse DIAMONDS MONEY GIFTS ITEMS" (the
// gacha's prize items summed).
class WheelScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        ScriptRunner::Register("device-at", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.empty() || (a.words[0] != "now" && a.words[0] != "end")) return "device-at now|end [SECONDS]";
            if (a.words[0] == "now") {
                d.clock().SetUtc(kDeviceNow);
                return {};
            }
            auto window = ActivityLotteryProxy::LotteryWindow();
            if (!window) return "no draw window";
            int64_t local = window->end + (a.words.size() > 1 ? std::stoll(a.words[1]) : 0);
            d.clock().SetUtc(local - d.clock().UtcOffsetSeconds());
            return {};
        });
        ScriptRunner::Register("hold-answers", [this](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            service.Hold(a.rest);
            return {};
        });
        ScriptRunner::Register("send-answers", [this](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            service.Release(a.rest);
            return {};
        });
        ScriptRunner::Register("answer", [this](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            size_t space = a.rest.find(' ');
            if (space == std::string::npos) return "answer PATH JSON";
            service.Answer(a.rest.substr(0, space), a.rest.substr(space + 1));
            return {};
        });
        ScriptRunner::Register("tickets", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            ActivityLotteryProxy::AddLotteryCardCount(std::stoi(a.rest));
            return {};
        });
        ScriptRunner::Register("draws", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            out << "draws " << ActivityLotteryProxy::GetLotteryTotalCount() << " "
                << ActivityLotteryProxy::GetEveryDayCount() << " " << ActivityLotteryProxy::GetLotteryCardCount() << " "
                << static_cast<long long>(PlayerPrefsManager::userData.money) << " "
                << ActivityLotteryProxy::DrawWaiting() << " " << ActivityLotteryProxy::BonusDrawReady() << "\n";
            return {};
        });
        ScriptRunner::Register("purse", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            long long items = 0;
            for (int id = 300001; id <= 300005; ++id) items += ItemProxy::GetItemNum(id);
            out << "purse " << static_cast<long long>(PlayerPrefsManager::userData.diamond) << " "
                << static_cast<long long>(PlayerPrefsManager::userData.money) << " "
                << PlayerPrefsManager::userData.LotteryGiveNum << " " << items << "\n";
            return {};
        });
        service.Answer("do_reward", R"({"status":0,"id":1})");  // 500 money
        service.Answer("unlock", R"({"status":0})");
        service.Answer("register", R"({"status":0,"role_id":41})");
        moreSettings = R"("activityUrl": ")" + service.Url() + "\"";
    }
    void TearDown() override {
        service.ReleaseAll();
        for (const char* c : {"device-at", "hold-answers", "send-answers", "answer", "tickets", "draws", "purse"})
            ScriptRunner::Unregister(c);
        ScriptTest::TearDown();
    }
    int Run(const std::string& script, std::string& err, std::string& out) {
        return RunCapturing(script, Url(), err, out);
    }
    // The numbers of the run's "draws" lines, in order.
    static std::vector<std::vector<long long>> Wheel(const std::string& out) {
        return e2e::TaggedNumbers(out, "draws", 6);
    }
    e2e::GameCommands commands;
    FakeActivityService service;
};

// A new save, registered with the service, the WC open (the activity unlocks with it) and the
// activity window open past its rules; requests span frames.
const std::string kOpenWheel = std::string("device-at now\nnet async\n") + e2e::kFirstRunStart +
    "advance 20\nnet wait 5\nadvance 1\n"  // the first registration with the service
    "open-room 3\nadvance 1.5\n" + e2e::kCloseSignBoard +
    "tap #MainView/RightBtnNode/ActivityLotteryBtn\nadvance 1\n"
    "tap #ActivityLotteryView/Bg/tipsNode/btnClose\nadvance 0.3\n";

constexpr const char* kReopen =
    "tap #ActivityLotteryView/Bg/btnClose\nadvance 1\n"
    "tap #MainView/RightBtnNode/ActivityLotteryBtn\nadvance 1\n";

TEST_F(WheelScript, AWindowReopenedWhileADrawWaitsDrawsNothingMoreAndTakesNoSecondTicket) {
    std::string err, out;
    std::string script = kOpenWheel + "tickets 1\nhold-answers do_reward\n"
        "tap #LotteryCtr/btnLottery\nadvance 0.5\n"
        "draws\n" + kReopen +
        "expect-text #textRemainCount 剩余抽奖券：0\n"
        "tap #LotteryCtr/btnLottery\nadvance 0.5\n"
        "tap #LotteryCtr/btnLottery\nadvance 0.5\n"
        "draws\n"
        "send-answers do_reward\nnet wait 5\nadvance 6\n"
        "draws\n" + kReopen + "tap #LotteryCtr/btnLottery\nadvance 1\ndraws\n";
    ASSERT_EQ(Run(script, err, out), 0) << err << out;
    std::vector<std::vector<long long>> w = Wheel(out);
    ASSERT_EQ(w.size(), 4u) << out;
    EXPECT_EQ(w[0], (std::vector<long long>{0, 0, 0, 0, 1, 0}));  // sent: its ticket reserved
    EXPECT_EQ(w[1], (std::vector<long long>{0, 0, 0, 0, 1, 0}));  // the reopened window sent nothing
    EXPECT_EQ(w[2], (std::vector<long long>{1, 1, 0, 500, 0, 0}));  // answered: counted and paid once
    EXPECT_EQ(w[3], (std::vector<long long>{1, 1, 0, 500, 0, 0}));  // no ticket: no draw
    EXPECT_EQ(service.Count("do_reward"), 1u);
}

TEST_F(WheelScript, TheFifthDrawsBonusLeftWaitingAcrossAReopenIsMadeOnce) {
    std::string err, out;
    std::ostringstream s;
    s << kOpenWheel << "tickets 5\n";
    // The answers not held come in wall time: each draw waits for its answer before the spin plays.
    for (int i = 0; i < 4; ++i) s << "tap #LotteryCtr/btnLottery\nnet wait 5\nadvance 7\n";  // spin, then the popup closes itself
    // The fifth prize is goods: its result is the mailing-address form; closing it celebrates the
    // bonus and sends the free draw, whose answer the service holds.
    s << "answer do_reward {\"status\":0,\"id\":200004}\n"
      << "tap #LotteryCtr/btnLottery\nnet wait 5\nadvance 5\n"
      << "expect-shown #LotteryCtr/addressNode\n"
      << "hold-answers do_reward\nanswer do_reward {\"status\":0,\"id\":1}\n"
      << "tap #LotteryCtr/addressNode/btnClose\nadvance 5\n"
      << "draws\n"
      << kReopen
      << "tap #LotteryCtr/btnRecord\nadvance 0.5\ntap #LotteryCtr/recordNode/btnClose\nadvance 5\n"
      << "tap #LotteryCtr/btnLottery\nadvance 5\n"
      << "draws\n"
      << "send-answers do_reward\nnet wait 5\nadvance 8\n"
      << "draws\n" << kReopen << "advance 6\ntap #LotteryCtr/btnLottery\nnet wait 1\nadvance 6\ndraws\n";
    ASSERT_EQ(Run(s.str(), err, out), 0) << err << out;
    std::vector<std::vector<long long>> w = Wheel(out);
    ASSERT_EQ(w.size(), 4u) << out;
    EXPECT_EQ(w[0], (std::vector<long long>{5, 5, 0, 2000, 1, 0}));  // four coin prizes; the bonus waits
    EXPECT_EQ(w[1], w[0]);                                          // the reopen, the record: nothing more
    EXPECT_EQ(w[2], (std::vector<long long>{6, 6, 0, 2500, 0, 0}));  // the bonus, once
    EXPECT_EQ(w[3], w[2]);
    EXPECT_EQ(service.Count("do_reward"), 6u);
}

TEST_F(WheelScript, ADrawAnsweredAfterTheLastDayEndedPaysThePrizeShownAtSending) {
    std::string err, out;
    std::string script = kOpenWheel + "tickets 1\n"
        "device-at end -30\n" + kReopen +  // the last day's list on the wheel
        "hold-answers do_reward\n"
        "tap #LotteryCtr/btnLottery\nadvance 0.5\n"
        "draws\n"
        "device-at end 5\n"  // the answer comes after the draws' window closed
        "send-answers do_reward\nnet wait 5\nadvance 7\n"
        "draws\n";
    ASSERT_EQ(Run(script, err, out), 0) << err << out;
    std::vector<std::vector<long long>> w = Wheel(out);
    ASSERT_EQ(w.size(), 2u) << out;
    EXPECT_EQ(w[0], (std::vector<long long>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(w[1], (std::vector<long long>{1, 1, 0, 500, 0, 0}));  // the ticket bought the 500
    EXPECT_EQ(service.Count("do_reward"), 1u);
}

// The gift: five taps on the page's "?" offer it; it is drawn (granted, its counter spent) as its
// twist starts, so leaving the page and quitting during the twist keeps the prize, and a restart
// offers no second gift.
TEST_F(WheelScript, TheGachasGiftLeftDuringItsTwistKeepsItsPrizeAndIsOfferedNoMore) {
    std::string err, out;
    std::string first = std::string(e2e::kFirstRunStart) + "open-room 3\nadvance 1.5\n" + e2e::kCloseSignBoard +
        "tap #NBarBtn3\nadvance 1\npurse\n" + [] {
            std::string taps;
            for (int i = 0; i < 5; ++i) taps += "tap #LotteryView/btnTips\nadvance 0.1\n";
            return taps;
        }() +
        "advance 0.5\nexpect-shown #LotteryView/TipsNode\n"
        "tap #LotteryView/TipsNode/btnGoOn\nadvance 1\n"  // the twist takes 3 s
        "tap #NBarBtn2\nadvance 0.2\npurse\nquit\n";
    ASSERT_EQ(Run(first, err, out), 0) << err << out;
    std::vector<std::vector<long long>> p = e2e::TaggedNumbers(out, "purse", 4);
    ASSERT_EQ(p.size(), 2u) << out;
    EXPECT_GT(p[0][2], 0);  // a new save has its gift
    EXPECT_EQ(p[1][2], 0);
    bool prized = p[1][3] - p[0][3] == 1 || p[1][0] > p[0][0] || p[1][1] > p[0][1];
    EXPECT_TRUE(prized) << "before " << p[0][0] << " " << p[0][1] << " " << p[0][3] << ", after " << p[1][0] << " "
                        << p[1][1] << " " << p[1][3];

    std::string again = "advance 4\ntap #StartBtnObj\nadvance 2\n" + std::string(e2e::kCloseSignBoard) +
        "tap #NBarBtn3\nadvance 1\npurse\n" + [] {
            std::string taps;
            for (int i = 0; i < 5; ++i) taps += "tap #LotteryView/btnTips\nadvance 0.1\n";
            return taps;
        }() + "advance 0.5\nexpect-hidden #LotteryView/TipsNode\n";
    ASSERT_EQ(Run(again, err, out), 0) << err << out;
    std::vector<std::vector<long long>> q = e2e::TaggedNumbers(out, "purse", 4);
    ASSERT_EQ(q.size(), 1u) << out;
    EXPECT_EQ(q[0], p[1]);  // kept across the quit
}

}  // namespace
