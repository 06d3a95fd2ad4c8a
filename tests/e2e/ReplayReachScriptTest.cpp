// Every built replay game is reached in a whole-game run on a new save with the debug panel off:
// a finished job, a finished course or a character's interaction offers a random event; its
// dialogue leads to the options, whose mini-game option opens the album card and the game's first
// play (teaching and countdown, then the begin button). The game is played to its result, whose
// popup records the grade in the album. "roll 0" holds every offer's chance, as a lucky player's
// rolls would.
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "PictureCheck.h"
#include "ReplayGrades.h"
#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "memories/MemoryProxy.h"
#include "minigames/MiniGameTable.h"

namespace {

namespace fs = std::filesystem;

// "grade G" prints "grade G UNLOCKED BEST"; "pictures-only" fails on a shown placeholder or clip
// name (PictureCheck.h). The game commands give "until TARGET SECONDS [TAP]";
// the grade runs' commands "seed N", "hold TARGET DX SECONDS" and "bubbles G SECONDS".
class ReachCommands {
public:
    ReachCommands() {
        ScriptRunner::Register("grade", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            if (a.words.size() != 1) return "needs a game id";
            int g = std::stoi(a.words[0]);
            out << "grade " << g << " " << MemoryProxy::IsGameUnlock(g) << " " << MemoryProxy::GetGameMaxLevel(g) << "\n";
            return {};
        });
        ScriptRunner::Register("pictures-only", &e2e::PicturesOnly);
        ScriptRunner::Register("badge", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            out << "badge " << Badge() << "\n";
            return {};
        });
    }
    ~ReachCommands() {
        for (const char* c : {"grade", "pictures-only", "badge"}) ScriptRunner::Unregister(c);
    }
    ReachCommands(const ReachCommands&) = delete;
    ReachCommands& operator=(const ReachCommands&) = delete;

private:
    // The letter the result popup's grade badge shows (its picture's name): "-" after a loss (no
    // badge), "?" for a badge without a picture.
    static std::string Badge() {
        if (!engine::Driver::Shown("#MiniGamePopView/Bg/WinNode")) return "-";
        engine::Node* n = engine::Driver::Find("#MiniGamePopView/Bg/WinNode/ScoreIcon");
        auto* img = n && engine::Driver::IsShown(*n) ? n->GetComponent<engine::Image>() : nullptr;
        if (!img || !img->sprite() || img->sprite()->placeholder()) return "?";
        const std::string& a = img->sprite()->address;
        std::string name = a.substr(a.find_last_of('/') + 1);
        name = name.substr(0, name.find('.'));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        return name;
    }
};

class ReplayReach : public e2e::ScriptTest {
protected:
    e2e::GameCommands game;
    e2e::GradeCommands grades;  // seed, hold, bubbles
    ReachCommands commands;
};

using e2e::kCourseOne;
using e2e::kJobOne;
using e2e::kToOptions;

// Course 2 the way of kCourseOne.
constexpr const char* kCourseTwo =
    "tap #NBarBtn0\nadvance 0.5\n"
    "tap #UpgradeItem1/Open/toWorkBT\nadvance 122\n"
    "tap #GotBtn\nadvance 1\n"
    "tap #UpgradeView/EventBtn\nadvance 1\n";
// A character's first interaction bubble, its dialogue played to its options.
constexpr const char* kBubble =
    "until #Bubble/Img 240\ntap #RandomEventBtn\nadvance 0.5\ntap #cell0/normalBt\nadvance 0.5\n"
    "tap #Bubble/Img\nuntil #Option0 30 #ContinueBt\n";

struct Path {
    int seed;
    int game;
    const char* window;
    std::string reach;  // from the first run's start to the tap that opens the game
    std::string play = {};  // the player's input once the game has begun (none: it ends by itself)
    bool mask = true;       // the first play shows the teaching's countdown
};

// The tutorial's work event, its options shown (the first answer is the game).
std::string JobOneOptions() { return std::string(kJobOne) + kToOptions; }
// Job 1's second end: the repeatable work event, its options shown (the first answered with its
// reward).
std::string JobOneAgainOptions() { return e2e::AnsweredThen(kJobOne, 1); }
// A course's second end: the repeatable training event, its options shown (the gym event answered
// first).
std::string CourseOneAgainOptions() { return e2e::AnsweredThen(kCourseOne, 0); }
// The begin button once the first play's countdown has shown it, then `then`.
std::string AfterBegin(const std::string& view, const std::string& then) {
    return "until #" + view + "/Mask/mask/t/Bt 10\ntap #" + view + "/Mask/mask/t/Bt\nadvance 0.5\n" + then;
}

// The player's input once the game has begun; a game that ends by itself is begun from its
// countdown's button and left to play a moment.
std::string Play(const Path& p) {
    return p.play.empty() && p.mask ? AfterBegin(p.window, "advance 1.5\n") : p.play;
}

std::vector<Path> Paths() {
    return {
        // The tutorial's work event: its first option is the game.
        {7, 1, "MiniGameView", std::string(kJobOne) + kToOptions + "tap #Option0\n"},
        // A course's first end: the gym event.
        {7, 4, "MiniGame3View", std::string(kCourseOne) + kToOptions + "tap #Option2\n"},
        // Job 1's second end: the repeatable work event (the first one answered with its reward).
        {7, 5, "MiniGame4View", JobOneAgainOptions() + "tap #Option2\n"},
        // A character's interaction: the living room's chat (the first bubble of this seed) opens
        // the bath game; later bubbles bring the breakfast or the sofa's secret, the kitchen game.
        {7, 3, "MiniGame2View", std::string(kBubble) + "tap #Option2\n"},
        {7, 2, "MiniGame1View", "bubbles 2 900\n"},
        // A course's second end: the repeatable training event (the gym event answered first).
        {7, 6, "MiniGame5View", CourseOneAgainOptions() + "tap #Option2\n"},
        // Course 2's second end: the book club (the training event of its first end answered first).
        {7, 7, "MiniGame6View",
         std::string(kCourseTwo) + kToOptions +
             "tap #Option0\nadvance 1\ntap #GotBtn\nadvance 2\n"
             "tap #RandomEventListView/Bg/btnClose\nadvance 0.5\n" +
             kCourseTwo + kToOptions + "tap #Option2\n"},
        // The later games: the birds in the training event (one jump, then a fall), the lantern in
        // the tutorial's work event (the start tap, then the wind), the tricks in the repeatable work
        // event (every stage timed out), the fish, the peek (held through the watcher's check) and
        // the fruits at home by the characters' bubbles.
        {7, 8, "MiniGame7View", CourseOneAgainOptions() + "tap #Option3\n",
         AfterBegin("MiniGame7View", "tap #MiniGame7View\n")},
        {7, 9, "MiniGame8View", JobOneOptions() + "tap #Option3\n",
         AfterBegin("MiniGame8View", "advance 1.6\ntap #MiniGame8View\n")},
        {7, 10, "MiniGame9View", JobOneAgainOptions() + "tap #Option3\n"},
        {7, 11, "MiniGame10View", "bubbles 11 900\n"},
        {7, 12, "MiniGame11View", "bubbles 12 900\n", "advance 3.5\nhold #pressCtr -120 3\n", false},
        {7, 13, "MiniGame12View", "bubbles 13 900\n"},
    };
}

TEST_F(ReplayReach, EachBuiltGameIsUnlockedByAnEventAndPlayedToItsResultWithoutTheDebugPanel) {
    std::vector<int> covered;
    for (const Path& p : Paths()) covered.push_back(p.game);
    for (int g = 1; g <= MiniGameTable::kCount; ++g) {
        bool has = std::find(covered.begin(), covered.end(), g) != covered.end();
        EXPECT_TRUE(has || !MiniGameTable::IsBuilt(g)) << "no path for built game " << g;
    }
    for (const Path& p : Paths()) {
        SCOPED_TRACE(std::string(p.window) + " seed " + std::to_string(p.seed));
        fs::remove_all(dir / "data");  // a new save for each game
        std::string g = std::to_string(p.game);
        std::string view = std::string("#") + p.window;
        std::ostringstream s;
        s << "seed " << p.seed << "\n" << e2e::kFirstRunStart << "roll 0\ngrade " << g << "\n"
          << p.reach << "advance 1\n"
          << "expect-hidden #EventTalkView\n"
          << (p.mask ? "expect-shown " + view + "/Mask/mask\n" : "")  // the first play's countdown
          << "grade " << g << "\n"
          << Play(p)
          << e2e::Shot(("game_" + g + ".png").c_str())  // the gallery's picture of the game mid-play
          << "pictures-only\n"  // the game as a player reached it draws only pictures
          << "until #MiniGamePopView/Bg 240 " << view << "/Mask/mask/t/Bt\n"
          << "advance 0.5\nbadge\npictures-only\n"  // the result popup, its badge's picture loaded
          << "try tap #MiniGamePopView/Bg/WinNode/btnGet\n"
          << "try tap #MiniGamePopView/Bg/FialNode/btnBack\n"
          << "advance 1\n"
          << "expect-hidden " << view << "\n"
          << "expect-shown #memoryPart\n"
          << "expect-shown #MemoryItem" << g << "\n"
          << "grade " << g << "\n";
        std::string err, out;
        int code = RunCapturing(s.str(), Url(), err, out);
        EXPECT_EQ(code, 0) << err.substr(err.size() > 600 ? err.size() - 600 : 0);
        if (code != 0) continue;
        e2e::ExpectNoPlaceholderLines(err);
        auto lines = e2e::TaggedNumbers(out, "grade", 3);
        ASSERT_EQ(lines.size(), 3u) << out;
        EXPECT_EQ(lines[0][1], 0) << "locked in a new save";
        EXPECT_EQ(lines[1][1], 1) << "the option unlocked the album card";
        EXPECT_EQ(lines[2][2] >= 0, true) << "the result recorded a grade";
        size_t at = out.find("badge ");
        ASSERT_NE(at, std::string::npos) << out;
        std::string badge = out.substr(at + 6, out.find('\n', at) - at - 6);
        if (badge != "-" && lines[2][2] >= 0 && lines[2][2] <= 2) {
            EXPECT_EQ(badge, std::string(1, "BAS"[lines[2][2]])) << "the win's badge shows the grade earned";
        }
    }
}

}  // namespace
