// The dialogue window: bubbles alternate right and left and type themselves out at the talk speed,
// taps, auto-play and skip move on, and the close action is told whether an option was chosen.
#include <algorithm>

#include "ProgressFixture.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"
#include "progress/EventTalkCell.h"
#include "progress/EventTalkManager.h"
#include "progress/EventTalkProxy.h"
#include "progress/EventTalkView.h"
#include "progress/GuideSeam.h"

namespace progress {
namespace {

// Opens talks through EventTalkProxy and reads the result back from the live window. The close and
// complete callbacks write to the counters below, so a test can tell a missing call from a
// repeated one. Times are computed from the view's own constants, which keeps the tests valid when
// those are tuned.
class EventTalkViewTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Start();
        // Set after Start and before a talk opens, so that the durations computed with kSpeed
        // match what the cells use.
        GameConfig::instance.talkSpeed = kSpeed;
    }
    static constexpr float kSpeed = 0.05f;
    // From the open until the skip and auto-play buttons have slid in.
    static constexpr double kButtonsIn =
        EventTalkView::kStartDelay + EventTalkView::kAutoSlideDelay + EventTalkView::kSlideSeconds + 0.05;

    static EventTalkList Lines(int n, int role = 1) {
        EventTalkList lines;
        // The sub ids count from 1. A text such as the first has four visible characters and so
        // types in 4 * 0.05 = 0.2 s while n has one digit.
        for (int i = 1; i <= n; ++i) lines.push_back({role, "第" + std::to_string(i) + "句话", i});
        return lines;
    }
    // Plays `lines` (with options when optionId is set) and records the close flags and completions.
    void Play(const EventTalkList& lines, std::optional<int> optionId = std::nullopt) {
        auto close = [this](bool b) { flags.push_back(b); };
        auto complete = [this] { ++completions; };
        // The presence of an id picks the overload, not its value: an id of 0 would still open a
        // talk with options.
        if (optionId)
            EventTalkProxy::OpenTalkView(lines, *optionId, close, complete);
        else
            EventTalkProxy::OpenTalkView(lines, close, complete);
        driver->Step();
    }
    static EventTalkView* View() {
        // Null when no such window is open, which the tests use to see that it has closed.
        return dynamic_cast<EventTalkView*>(ViewManager::GetView(ViewType::EventTalkView));
    }
    struct Bubble {
        char side;  // 'L' or 'R'
        std::string text;
    };
    // The bubbles on show in child order, which is the order they were spoken. Without a window or
    // its manager the list is empty, so a test may call this at any moment.
    static std::vector<Bubble> Bubbles() {
        std::vector<Bubble> out;
        EventTalkView* v = View();
        if (!v || !v->talkManage) return out;
        for (engine::Node* n : v->talkManage->talkRoot->children()) {
            if (!n->activeSelf()) continue;
            auto* cell = n->GetComponent<EventTalkCell>();
            // The side is read from the node's name: one that starts with Left is a left bubble
            // and any other name counts as right.
            char side = n->name().rfind("Left", 0) == 0 ? 'L' : 'R';
            out.push_back({side, cell && cell->talkText ? cell->talkText->text() : ""});
        }
        return out;
    }
    static std::string Sides() {
        std::string s;
        for (const Bubble& b : Bubbles()) s += b.side;
        return s;
    }
    // Seconds a bubble of `text` takes to grow and type.
    static double LineSeconds(const std::string& text) {
        return EventTalkCell::kGrowSeconds + EventTalkCell::TypingSeconds(text, kSpeed);
    }
    // Makes the window believe that a tutorial is running. It has to be called before the talk
    // opens in order to cover the whole talk, and GuideSeam::Reset takes it back.
    void Guide() {
        GuideSeam::viewExists = [] { return true; };
        GuideSeam::isGuiding = [] { return true; };
        GuideSeam::talkNextCB = [this] { ++talkNexts; };
    }

    // One entry for each run of the close action, so the size shows how often it ran and the value
    // what it was told.
    std::vector<bool> flags;
    int completions = 0;
    int talkNexts = 0;
};

TEST_F(EventTalkViewTest, LinesAlternateFromTheRightAndTapsAndAutoPlayMoveOn) {
    EventTalkList lines = Lines(4);
    Play(lines);
    EXPECT_FALSE(engine::Driver::Shown("#SkipBt"));
    driver->Advance(EventTalkView::kStartDelay);
    EXPECT_EQ(Sides(), "R");
    // The extra 0.05 s carries the clock past the last character, so the result does not hang on
    // how frames round.
    driver->Advance(LineSeconds(lines[0].talkString) + 0.05);
    EXPECT_TRUE(engine::Driver::Shown("#ClickInfo"));
    EXPECT_EQ(Bubbles()[0].text, lines[0].talkString);

    // A tap on a finished line starts the next one on the other side and takes the click hint away
    // until that line has typed too.
    ASSERT_TRUE(driver->Tap("#ContinueBt"));
    EXPECT_EQ(Sides(), "RL");
    EXPECT_FALSE(engine::Driver::Shown("#ClickInfo"));
    ASSERT_TRUE(driver->Tap("#ContinueBt"));  // still typing: nothing more
    EXPECT_EQ(Sides(), "RL");

    ASSERT_TRUE(driver->Tap("#AutoBt"));
    EXPECT_TRUE(engine::Driver::Shown("#AutoInfo"));
    driver->Advance(LineSeconds(lines[1].talkString) + 0.05);
    EXPECT_EQ(Sides(), "RLR");  // the typed line was followed at once
    driver->Advance(2 * LineSeconds(lines[2].talkString) + 0.1);
    EXPECT_EQ(Sides(), "RLRL");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(engine::Driver::Shown("#AutoInfo"));
    // The close button is not there at the moment the talk ends: it grows in first and then rests
    // at its final scale.
    driver->Advance(EventTalkView::kCloseGrowSeconds);
    ASSERT_TRUE(engine::Driver::Shown("#CloseBt"));
    EXPECT_FLOAT_EQ(View()->closeBt->transform()->localScale().x, EventTalkView::kCloseScale);
    ASSERT_TRUE(driver->Tap("#ContinueBt"));  // the end waits for the close button
    EXPECT_TRUE(flags.empty());
}

TEST_F(EventTalkViewTest, TypingTakesTheTalkSpeedPerVisibleCharacterAndNeverCutsATagOrACharacter) {
    const std::string line = "你好<color=#FF0000>世界</color>!";
    // Tags cost no time: four Chinese characters and the exclamation mark are five visible
    // characters, and 5 * 0.1 = 0.5 s.
    EXPECT_FLOAT_EQ(EventTalkCell::TypingSeconds(line, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(EventTalkCell::TypingSeconds("", 0.1f), 0.f);
    GameConfig::instance.talkSpeed = 0.1f;
    Play({{2, line, 1}});
    // Moves to the moment typing begins, so the frames counted below are typing time alone.
    driver->Advance(EventTalkView::kStartDelay + EventTalkCell::kGrowSeconds);
    std::vector<std::string> seen;
    for (int i = 0; i < 27; ++i) {  // 0.45 s of the 0.5 s typing
        driver->Step();
        seen.push_back(Bubbles().at(0).text);
    }
    EXPECT_EQ(completions, 0);  // still typing
    for (const std::string& s : seen) {
        // A tag cut in half would show as a < without its >, so equal counts mean that tags appear
        // whole.
        EXPECT_EQ(std::count(s.begin(), s.end(), '<'), std::count(s.begin(), s.end(), '>')) << s;
        // U+FFFD is what decoding yields for a broken byte sequence, so finding none means that no
        // character was split between its bytes.
        EXPECT_EQ(engine::utf8::Decode(s).find(U'\uFFFD'), std::u32string::npos) << s;
    }
    // Thirteen frames are about 0.217 s, past the second character at 0.2 s and short of the third
    // at 0.3 s. Both sizes are in bytes, six for the two characters.
    EXPECT_EQ(engine::RichText::StripTags(seen[12]).size(), std::string("你好").size());  // 0.2 s: two
    // 0.45 s and 0.1 s make 0.55 s, just past the 0.5 s that the line needs.
    driver->Advance(0.1);
    EXPECT_EQ(completions, 1);  // the one line has typed: the dialogue has ended
    EXPECT_EQ(Bubbles().at(0).text, line);
}

TEST_F(EventTalkViewTest, SkipDuringLineTwoOfFiveShowsTheRestAtOnceThenTheOptions) {
    EventTalkList lines = Lines(5);
    // The 77 is the option id that has to reach the options window as its first argument.
    Play(lines, 77);
    driver->Advance(EventTalkView::kStartDelay + LineSeconds(lines[0].talkString) + 0.05);
    ASSERT_TRUE(driver->Tap("#ContinueBt"));
    driver->Step(3);  // line 2 is typing
    ASSERT_TRUE(driver->Tap("#SkipBt"));
    driver->Step();  // the options window's layout arrives
    EXPECT_EQ(Sides(), "RLRLR");
    std::vector<Bubble> bubbles = Bubbles();
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(bubbles[i].text, lines[i].talkString);
    ASSERT_NE(Options(), nullptr);
    ASSERT_EQ(Options()->opens.size(), 1u);
    EXPECT_EQ(ViewIntArg(Options()->opens[0], 0), 77);
    EXPECT_EQ(completions, 1);
    driver->Advance(2);  // line 2's typing never reports late
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Options()->opens.size(), 1u);
}

// An answered option passes its own flag on, and the close button gives false. In a tutorial the
// closing tap gives true for a plain talk but false for one with options, since nothing was chosen
// there.
TEST_F(EventTalkViewTest, TheCloseActionIsToldWhetherAnOptionWasChosen) {
    struct Case {
        const char* name;
        bool options, guided, answer;
        bool flag;
    };
    // The columns are options, guided, answer and the expected flag.
    const Case cases[] = {
        {"close button", false, false, false, false},
        {"answered option", true, false, true, true},
        {"tutorial talk, tap after the end", false, true, false, true},
        {"tutorial dialogue with options, tap after the end", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flags.clear();
        talkNexts = 0;
        // Undoes the tutorial state of an earlier case, which would otherwise hide the skip and
        // close buttons in this one.
        GuideSeam::Reset();
        if (c.guided) Guide();
        EventTalkList lines = Lines(2);
        Play(lines, c.options ? std::optional(5) : std::nullopt);
        driver->Advance(EventTalkView::kStartDelay + 0.05);
        // In a tutorial the skip button never comes in, so the player has to go through the lines.
        EXPECT_EQ(engine::Driver::Shown("#SkipBt"), !c.guided);
        // No margin is needed here: the 0.05 s added to the start delay above is still in hand.
        driver->Advance(LineSeconds(lines[0].talkString));
        ASSERT_TRUE(driver->Tap("#ContinueBt"));
        driver->Advance(LineSeconds(lines[1].talkString) + 0.05);
        EXPECT_EQ(View()->endTalking, true);
        if (c.guided) {
            // Two calls for a talk of two lines. The tutorial counts on this to keep pace with the
            // talk.
            EXPECT_EQ(talkNexts, 2);
            // A tutorial talk ends without a close button and keeps the click hint, because the
            // next tap on the window closes it.
            EXPECT_FALSE(engine::Driver::Shown("#CloseBt"));
            EXPECT_TRUE(engine::Driver::Shown("#ClickInfo"));
            ASSERT_TRUE(driver->Tap("#ContinueBt"));
        } else if (c.answer) {
            EventTalkProxy::CloseTalkView(true);  // the options window's answer
        } else {
            // The button has to finish growing before it is tapped.
            driver->Advance(EventTalkView::kCloseGrowSeconds);
            ASSERT_TRUE(driver->Tap("#CloseBt"));
        }
        driver->Step();
        // Comparing the whole vector checks both the value and that the close action ran exactly
        // once.
        EXPECT_EQ(flags, std::vector<bool>{c.flag});
        EXPECT_EQ(View(), nullptr);
        EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::RandomEventsOptionsView));
        EventTalkProxy::CloseTalkView(true);  // a late raise finds no window
        EXPECT_EQ(flags.size(), 1u);
    }
}

TEST_F(EventTalkViewTest, ARoleOutsideTheNamePlatesShowsNoPortraitAndIsReportedOnce) {
    // Captures from before the talk opens, so the count at the end includes a report made while
    // the first bubble is built.
    engine::LogCapture log;
    Play({{999, "旁白一", 1}, {2, "阿桃说", 2}, {999, "旁白二", 3}});
    driver->Advance(kButtonsIn);
    // Skipping puts all three bubbles up at once, so they can be compared side by side.
    ASSERT_TRUE(driver->Tap("#SkipBt"));
    ASSERT_EQ(Bubbles().size(), 3u);
    std::vector<engine::Node*> cells = View()->talkManage->talkRoot->children();
    // Joins the one-based numbers of the name plates that are lit: "2" means the second plate
    // alone and an empty string none. A plate and the portrait with the same index have to be on
    // or off together.
    auto shown = [](engine::Node* cell) {
        std::string s;
        EventTalkCell* c = cell->GetComponent<EventTalkCell>();
        for (size_t i = 0; i < c->nameArr.size(); ++i) {
            bool name = c->nameArr[i]->activeSelf(), portrait = c->roleImageArr[i]->enabled();
            EXPECT_EQ(name, portrait);
            if (name) s += std::to_string(i + 1);
        }
        return s;
    };
    EXPECT_EQ(shown(cells[0]), "");
    EXPECT_EQ(shown(cells[1]), "2");
    EXPECT_EQ(shown(cells[2]), "");
    // Role 999 speaks two of the three lines, yet is logged a single time.
    EXPECT_EQ(log.Count("role 999"), 1u);
}

TEST_F(EventTalkViewTest, ClosingBeforeTheStartCancelsTheStartTimer) {
    Play(Lines(2));
    // The id is read while the window is open, since the view cannot be asked for it after the
    // close.
    int timer = View()->StartTimer();
    ASSERT_TRUE(ScheduleHelper::IsScheduled(timer));
    EventTalkProxy::CloseTalkView(false);
    EXPECT_EQ(flags, std::vector<bool>{false});
    // A timer left behind would fire after the start delay and begin a talk in a window that has
    // gone.
    EXPECT_FALSE(ScheduleHelper::IsScheduled(timer));
    driver->Advance(1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(completions, 0);
}

TEST_F(EventTalkViewTest, ADialogueWithoutLinesIsReportedAndSkipEndsIt) {
    engine::LogCapture log;
    EventTalkProxy::OpenTalkView(
        424242, [this](bool b) { flags.push_back(b); }, [this] { ++completions; });
    driver->Advance(kButtonsIn);
    // The missing lines are logged but do not complete the talk, so a caller that waits for the
    // completion gets it from the skip.
    EXPECT_TRUE(log.Contains("对话未有数据"));
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(driver->Tap("#SkipBt"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Bubbles().empty());
    // After the skip the empty talk takes the usual way out, with the close button growing in.
    driver->Advance(EventTalkView::kCloseGrowSeconds);
    EXPECT_TRUE(engine::Driver::Shown("#CloseBt"));
}

TEST_F(EventTalkViewTest, BubblesAreReusedWhileOpenAndNothingOfThePoolsOutlivesTheWindow) {
    // Counts the cells of the whole scene, not just those in the talk, so templates and bubbles
    // waiting in a pool are found too.
    auto bubbles = [] {
        int n = 0;
        engine::Scene::ForEach([&](engine::Node* node) { n += node->GetComponent<EventTalkCell>() ? 1 : 0; });
        return n;
    };
    for (int round = 0; round < 3; ++round) {
        Play(Lines(3));
        driver->Advance(kButtonsIn);
        ASSERT_TRUE(driver->Tap("#SkipBt"));
        Play(Lines(2));  // opened again over itself: the old bubbles go back to their pools
        driver->Advance(kButtonsIn);
        ASSERT_TRUE(driver->Tap("#SkipBt"));
        EXPECT_EQ(Sides(), "RL");
        // The first talk needs two right bubbles and one left. The second needs one of each and
        // takes them from the pools, so the total stays at three.
        EXPECT_EQ(bubbles(), 2 + 3);  // the two templates and three bubbles made once
        EventTalkProxy::CloseTalkView(false);
        driver->Step();
        // Zero includes the templates. A bubble kept past the close would add to the count in the
        // next round.
        EXPECT_EQ(bubbles(), 0);
    }
    // Six openings but three entries: opening a talk over itself does not run the close action of
    // the first one.
    EXPECT_EQ(flags, (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace progress
