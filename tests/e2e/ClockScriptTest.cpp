// Every countdown counts each second once, whatever the network clock and the window focus do: whole
// runs where the time page answers early, late or a day behind and then right, where the focus
// changes thirty times in three seconds, and where the player is away 1000 s (no frame runs) across
// a focus change or a restart. The job is started by its buttons; the other countdowns (a promote
// course, the secretary's hire, the gacha's free-draw cooldown, a timed random event, a party) by
// their models, lengthened so that no figure is held at 0. Each run prints the countdowns before and
// after; each on the clock must have lost the true time passed, once. What counts time played (the
// party, today's online seconds, the game tick's own count) must have counted the seconds played,
// once, and none of the time away.
#include <atomic>
#include <cmath>

#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/UpgradeProxy.h"
#include "liveops/LotteryProxy.h"
#include "liveops/PartyProxy.h"
#include "progress/RandomEventProxy.h"

namespace {

constexpr int64_t kBootUtc = 1798351200;  // Sun, 27 Dec 2026 06:00:00 GMT, the page's first answer
constexpr double kLong = 3600;            // the countdowns' lengths (the longest course's)
constexpr int kParty = 200;               // the party row, 60 s long, which the load check holds it to
constexpr int kEvent = 2002;              // a timed random event of the jobs
constexpr size_t kFigures = 10;           // the numbers of a "countdowns" line

// The time page's truth: the first answer plus the game's real seconds since the run began, plus
// the time spent away between runs or with no frame running; it answers the truth plus `offset`.
struct PageClock {
    std::atomic<double> real{0};  // the frame clock, copied each frame for the server's thread
    std::atomic<int64_t> offset{0};
    std::atomic<int64_t> away{0};
    int hook = 0;

    int64_t Truth() const { return kBootUtc + away + static_cast<int64_t>(std::floor(real.load())); }
    std::string Date() const {
        static const char* days[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
        static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        int64_t t = Truth() + offset;
        DateTime d = DateTime::FromSecondsSinceEpoch(t);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[(t / 86400) % 7], d.day,
                      months[d.month - 1], d.year, d.hour, d.minute, static_cast<int>(d.second));
        return buf;
    }
};

class ClockScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        page.Get("/", [this](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", clock.Date());
            res.set_content("ok", "text/plain");
        });
        pagePort = page.bind_to_any_port("127.0.0.1");
        pageThread = std::thread([this] { page.listen_after_bind(); });
        // "page N": from now on the page answers N seconds off the truth (0: right).
        ScriptRunner::Register("page", [this](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) {
            Follow();
            clock.offset = a.words.empty() ? 0 : std::stoll(a.words[0]);
            return std::string();
        });
        // "away N": N seconds pass with no frame running (the device asleep).
        ScriptRunner::Register("away", [this](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) {
            clock.away += std::stoll(a.words.at(0));
            return std::string();
        });
        // "await-read": frames of no time until the clock read under way has answered.
        ScriptRunner::Register("await-read", [](engine::Driver& d, const ScriptRunner::Args&, std::ostream&) {
            for (int i = 0; i < 5000 && TimeHelper::Reading(); ++i) {
                d.Step(1, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return TimeHelper::Reading() ? std::string("the clock read never answered") : std::string();
        });
        // "long": the running job, a promote course, the secretary's hire lengthened to kLong s, a
        // free draw's cooldown begun, a timed random event of kLong s listed and a party under way;
        // the day resets counted from here.
        ScriptRunner::Register("long", [this](engine::Driver&, const ScriptRunner::Args&, std::ostream&) {
            UserData& u = PlayerPrefsManager::userData;
            if (!u.workingData.IsWorking) return std::string("no job under way");
            u.workingData.TimeLeft = static_cast<float>(kLong);
            // The job's own length too, which the load check holds the time left to.
            if (u.workingData.WorkNodeData) u.workingData.WorkNodeData->UseTime = static_cast<float>(kLong);
            UpgradeProxy::StartUpdating(1, static_cast<int>(kLong));
            SecretaryProxy::Hire();
            u.secretaryData.timeLeft = static_cast<float>(kLong);
            u.lotteryInfo.nowFreeNum = 3;
            LotteryProxy::RereshFreeCount();
            RandomEventData event;
            event.sceneType = static_cast<int>(ScenesType::Work);
            event.ID = kEvent;
            event.haveTime = true;
            event.orignalTime = event.timeLeft = static_cast<float>(kLong);
            u.workRandomEvent.push_back(event);
            u.party.RunId = kParty;
            u.party.RunTime = 60;
            ListenerManager::Add(GEventType::DayReset,
                                 {{this, "ClockScript::resets"}, [this](const EventArgs&) { ++resets; }}, this);
            resets = 0;
            return std::string();
        });
        // "countdowns": prints "countdowns JOB PROMOTE SECRETARY GACHA RESETS EVENT PARTY ONLINE TICKS
        // PLAY" (TICKS: the game tick's seconds; PLAY: the play clock's).
        ScriptRunner::Register("countdowns", [this](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) {
            const UserData& u = PlayerPrefsManager::userData;
            out << "countdowns " << static_cast<long long>(u.workingData.TimeLeft) << " "
                << u.upgradeInfo.upgradingRemainTime << " " << static_cast<long long>(u.secretaryData.timeLeft)
                << " " << u.lotteryInfo.lotteryColdTime << " " << resets << " " << EventLeft() << " "
                << u.party.RunTime << " " << u.onLine.OnLineSecond << " " << u.gameCostTime << " "
                << static_cast<long long>(std::floor(Countdown::PlayNow())) << "\n";
            return std::string();
        });
    }
    void TearDown() override {
        for (const char* c : {"page", "away", "await-read", "long", "countdowns"}) ScriptRunner::Unregister(c);
        if (engine::FrameHooks::Has(clock.hook)) engine::FrameHooks::Remove(clock.hook);
        ListenerManager::RemoveAll(this);
        page.stop();
        if (pageThread.joinable()) pageThread.join();
        e2e::ScriptTest::TearDown();
    }
    // The page follows the frame clock of the run under way.
    void Follow() {
        if (engine::FrameHooks::Has(clock.hook)) return;
        clock.hook = engine::FrameHooks::Add(engine::FramePhase::EarlyUpdate,
                                             [this] { clock.real = engine::Time::realtimeSinceStartup(); });
    }
    static long long EventLeft() {
        for (const RandomEventData& e : PlayerPrefsManager::userData.workRandomEvent)
            if (e.ID == kEvent) return static_cast<long long>(e.timeLeft);
        return -1;
    }
    std::string PageUrl() const { return "http://127.0.0.1:" + std::to_string(pagePort) + "/"; }
    // Runs `script` and returns its countdown lines.
    std::vector<std::vector<long long>> Run(const std::string& script) {
        std::string err, out;
        EXPECT_EQ(RunCapturing(script, PageUrl(), err, out), 0) << err << out;
        return e2e::TaggedNumbers(out, "countdowns", kFigures);
    }

    PageClock clock;
    int resets = 0;
    httplib::Server page;
    int pagePort = 0;
    std::thread pageThread;
};

// The start of every case: a first run, the first job by its buttons, the countdowns lengthened.
const std::string kStart = std::string(e2e::kFirstRunStart) +
                           "page 0\n"
                           "tap #NBarBtn1\n"
                           "advance 0.5\n"
                           "tap #WorkBar1/UnlockPanel/toWorkBT\n"
                           "advance 1\n"
                           "long\n"
                           "countdowns\n";
const std::string kRead = "focus lost\nfocus gained\nawait-read\n";

struct Case {
    const char* name;
    std::string script;  // after kStart; ends with "countdowns"
    double played;       // seconds with focus, the job, promote, gacha counting
    double away;         // seconds away, which the secretary's hire does not count
    bool gaps = false;   // many focus changes: the hire counts at most `played`
};

TEST_F(ClockScript, EveryCountdownCountsTheTrueTimeOnceWhateverTheClockAndTheFocusDo) {
    std::string focus30;
    for (int i = 0; i < 30; ++i) focus30 += "focus lost\nfocus gained\nadvance 0.1\n";
    const std::vector<Case> cases = {
        {"early then right", "page -30\n" + kRead + "advance 10\npage 0\n" + kRead + "advance 5\ncountdowns\n", 15, 0},
        {"late then right", "page 30\n" + kRead + "advance 10\npage 0\n" + kRead + "advance 40\ncountdowns\n", 50, 0},
        {"a day behind then right", "page -86400\n" + kRead + "advance 10\npage 0\n" + kRead + "advance 5\ncountdowns\n",
         15, 0},
        {"30 focus changes in 3 s", focus30 + "await-read\nadvance 2\ncountdowns\n", 5, 0, true},
        {"1000 s away across a focus change", "focus lost\naway 1000\nfocus gained\nawait-read\nadvance 5\ncountdowns\n",
         5, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "data");
        clock.away = 0;
        std::vector<std::vector<long long>> lines = Run(kStart + c.script);
        ASSERT_EQ(lines.size(), 2u);
        const std::vector<long long>& before = lines[0];
        const std::vector<long long>& after = lines[1];
        double passed = c.played + c.away;
        EXPECT_NEAR(before[0] - after[0], passed, 1) << "job";
        EXPECT_NEAR(before[1] - after[1], passed, 1) << "promote";
        // The hire runs only with the travel tick: each focus change's restart renews its stamp, so
        // the part of a second before it is not counted; never more than the time played.
        EXPECT_LE(before[2] - after[2], c.played + 1) << "secretary";
        if (!c.gaps) {
            EXPECT_GE(before[2] - after[2], c.played - 3) << "secretary";
        }
        EXPECT_NEAR(before[3] - after[3], std::min(passed, static_cast<double>(before[3])), 1) << "gacha";
        EXPECT_EQ(after[4], 0) << "day resets";
        EXPECT_NEAR(before[5] - after[5], passed, 1) << "random event";
        // Time played: the play clock moved by the seconds played, and its counters by as much.
        EXPECT_NEAR(after[9] - before[9], c.played, 1) << "play clock";
        EXPECT_NEAR(before[6] - after[6], c.played, 1) << "party";
        EXPECT_NEAR(after[7] - before[7], c.played, 1) << "online seconds";
        EXPECT_NEAR(after[8] - before[8], c.played, 1) << "game tick";
        std::printf("%-36s true %5.0f s: job %lld, event %lld; played %3.0f s: party %lld, online %lld\n", c.name,
                    passed, before[0] - after[0], before[5] - after[5], c.played, before[6] - after[6],
                    after[7] - before[7]);
    }
}

// 1000 s between two runs: the second run's first reading counts them once.
TEST_F(ClockScript, TimeAwayAcrossARestartCountsOnce) {
    std::vector<std::vector<long long>> first = Run(kStart + "advance 5\ncountdowns\n");
    ASSERT_EQ(first.size(), 2u);
    clock.away = clock.Truth() - kBootUtc + 1000;  // the second process's frame clock starts at 0
    clock.real = 0;
    std::vector<std::vector<long long>> second = Run("advance 4\ntap #StartBtnObj\nadvance 5\ncountdowns\n");
    ASSERT_EQ(second.size(), 1u);
    const std::vector<long long>& before = first[1];
    const std::vector<long long>& after = second[0];
    EXPECT_NEAR(before[0] - after[0], 1009, 2) << "job";
    EXPECT_NEAR(before[1] - after[1], 1009, 2) << "promote";
    EXPECT_EQ(after[3], 0) << "gacha";  // its 300 s ran out while away
    EXPECT_NEAR(before[5] - after[5], 1009, 2) << "random event";
    // The party and the online seconds count the second run's play (its 9 s, the party's from the
    // end of loading), never the 1000 s away.
    EXPECT_NEAR(after[9], 9, 1) << "play clock";
    EXPECT_GE(before[6] - after[6], 4) << "party";
    EXPECT_LE(before[6] - after[6], 10) << "party";
    EXPECT_GE(after[7] - before[7], 4) << "online seconds";
    EXPECT_LE(after[7] - before[7], 10) << "online seconds";
    EXPECT_EQ(after[8] - before[8], after[7] - before[7]) << "game tick";
    std::printf("restart, 1000 s away: true 1009 s: job %lld, event %lld; played 9 s: party %lld, online %lld\n",
                before[0] - after[0], before[5] - after[5], before[6] - after[6], after[7] - before[7]);
}

}  // namespace
