// A character's random event in a whole-game run on a new save: waiting on the home page, the lead
// starts an interaction that carries an event bubble; the home page's event list shows it counting
// down; its row turns the camera to the character; a tap on the bubble plays the dialogue; the first
// option pays once and the event leaves the list.
#include <regex>

#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "engine/random/Random.h"

namespace {

// "seed N" fixes the game's random source; "wait-shown TARGET SECONDS [TAP]" advances half a second
// at a time (tapping TAP, when given and shown, before each step) until TARGET shows, and fails
// when it has not within SECONDS.
class NpcEventCommands {
public:
    NpcEventCommands() {
        ScriptRunner::Register("seed", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 1) return "needs a seed";
            engine::Random::InitState(std::stoull(a.words[0]));
            return {};
        });
        ScriptRunner::Register("wait-shown", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() < 2 || a.words.size() > 3) return "needs a target, seconds and maybe a tap target";
            double most = std::stod(a.words[1]);
            for (double t = 0; t <= most; t += 0.5) {
                if (engine::Driver::Shown(a.words[0])) return {};
                if (a.words.size() == 3 && engine::Driver::Shown(a.words[2])) d.Tap(a.words[2]);
                d.Advance(0.5);
            }
            return a.words[0] + " not shown within " + a.words[1] + " s";
        });
    }
    ~NpcEventCommands() {
        for (const char* c : {"seed", "wait-shown"}) ScriptRunner::Unregister(c);
    }
};

class NpcEventScript : public e2e::ScriptTest {
protected:
    static std::vector<std::string> Texts(const std::string& out, const std::string& node) {
        std::vector<std::string> found;
        std::regex line(node + R"re( active shown text="([^"]*)")re");
        for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) found.push_back((*it)[1]);
        return found;
    }
    static int Seconds(const std::string& mmss) {  // "09:58" -> 598
        return std::stoi(mmss.substr(0, mmss.find(':'))) * 60 + std::stoi(mmss.substr(mmss.find(':') + 1));
    }
    e2e::GameCommands game;
    NpcEventCommands commands;
};

TEST_F(NpcEventScript, ABubblesEventIsPlayedFromTheCharacterAndPaysOnce) {
    std::string err;
    std::string s = std::string("seed 7\n") + e2e::kFirstRunStart +
        "roll 0\n"  // every offer's chance holds
        "wait-shown #Bubble/Img 180\n"
        "tree #MoneyCtl/NumText\n"
        // the home list shows the event with its time running down
        "tap #RandomEventBtn\nadvance 0.5\n"
        "expect-shown #cell0/normalBt\n"
        "expect-shown #cell0/timeOb\n"
        "tree #cell0/timeOb/timeText\n"
        "advance 2\n"
        "tree #cell0/timeOb/timeText\n"
        // its row turns the camera to the character and closes the list
        "tap #cell0/normalBt\nadvance 0.5\n"
        "expect-hidden #RandomEventListView\n"
        "expect-shown #Bubble/Img\n"
        // the bubble plays the dialogue; the first option pays
        "tap #Bubble/Img\n"
        "wait-shown #Option0 30 #ContinueBt\n"
        "tap #Option0\nadvance 1\n"
        "expect-shown #CommonRewardView/Bg\n"
        "tap #GotBtn\nadvance 2\n"
        "expect-hidden #EventTalkView\n"
        "expect-hidden #Bubble/Img\n"
        "tree #MoneyCtl/NumText\n"
        "tap #RandomEventBtn\nadvance 0.5\n"
        "expect-shown #RandomEventListView/Bg/noneImg\n"
        "tap #RandomEventListView/Bg/btnClose\nadvance 0.5\n"
        "advance 30\n"  // the interaction ends: nothing is paid again
        "tree #MoneyCtl/NumText\n";
    std::string out;
    int code = RunCapturing(s, Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    std::vector<std::string> times = Texts(out, "timeText");
    ASSERT_EQ(times.size(), 2u) << out;
    EXPECT_EQ(Seconds(times[0]) - Seconds(times[1]), 2) << times[0] << " then " << times[1];
    std::vector<std::string> money = Texts(out, "NumText");
    ASSERT_EQ(money.size(), 3u) << out;
    EXPECT_EQ(std::stoi(money[1]), std::stoi(money[0]) + 100) << "the free option's drop at the first house level";
    EXPECT_EQ(money[2], money[1]);
}

}  // namespace
