// A new save's novice tutorial played by the game from a script (guide/novice.script, one comment
// per step): the opening walk and talks, the first job, the first building, the first course and
// the chores, by tapping the focus at each step (the catcher hands the tap to the button under the
// finger) and tapping through the talks; then the third job's random event (43100 to 43300), its
// mini-game option's first replay game and the replay tips (43400 to 43600). It
// prints the current step with "guide" after each step.
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "progress/GuideProxy.h"
#include "progress/GuideView.h"
#include "progress/TaskProxy.h"
#include "support/ShortRuns.h"

namespace {

constexpr double kDt = 0.05;  // the frame step of every run here (the tutorial's taps need it)

// "guide" prints "guide STEP finished|running": the tutorial window's current step; "play [N]" plays
// N steps (default 1) as the player does: it prints the step, taps what the tutorial offers (the
// dialogue's continue, the next button, the focus; what is not shown is reported and skipped) and
// waits 2 s; "tasks" prints "tasks N ended STEP...": the main-chain tasks claimed and which of the
// sequences' last steps (those the whole tutorial's end asks for) have ended.
class GuideCommands {
public:
    GuideCommands() {
        ScriptRunner::Register("guide", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            return PrintStep(out) ? "" : "no tutorial window";
        });
        ScriptRunner::Register("play", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            int steps = a.words.empty() ? 1 : std::atoi(a.words[0].c_str());
            if (steps < 1 || steps > 100) return "needs a number of steps from 1 to 100";
            for (int i = 0; i < steps; ++i) {
                if (!PrintStep(out)) return "no tutorial window";
                for (const char* t : {"#ContinueBt", "#NextBtnObj", "#Focus"}) e2e::TryTap(d, t, out);
                d.Advance(2, kDt);
            }
            return {};
        });
        // "mark N" prints "mark N STEP running|finished": where the tutorial stands at a cut of a
        // script. "play-to STEP" plays as "play" does until STEP is shown and running (at most 90
        // rounds), so a restart that resumed at an earlier step replays up to it, or until the
        // resume has passed it.
        ScriptRunner::Register("mark", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            int step = GuideView::instance ? GuideView::instance->CurStep() : 0;
            out << "mark " << (a.words.empty() ? "" : a.words[0]) << " " << step
                << (GuideProxy::IsEnd(step) ? " finished" : " running") << "\n";
            return {};
        });
        ScriptRunner::Register("play-to", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream& out) -> std::string {
            int want = a.words.empty() ? 0 : std::atoi(a.words[0].c_str());
            // Or past it: the resume itself may mark the step finished and show the next one.
            auto there = [want] {
                int cur = GuideView::instance->CurStep();
                return cur == want ? !GuideProxy::IsEnd(want) : GuideProxy::IsEnd(want) && cur && !GuideProxy::IsEnd(cur);
            };
            for (int i = 0, idle = 0; i < 90; ++i) {
                if (!GuideView::instance) return "no tutorial window";
                bool tapped = false;
                for (const char* t : {"#ContinueBt", "#NextBtnObj", "#Focus"}) {
                    if (there()) return {};
                    std::ostringstream skipped;
                    tapped = e2e::TryTap(d, t, skipped) || tapped;
                }
                // A sequence that only its own trigger starts (a job's pay, a mini-game) does not
                // come back by itself; the script goes on and starts what it starts.
                if (!tapped && ++idle >= 3) {
                    out << "not resumed " << want << "\n";
                    return {};
                }
                d.Advance(2, kDt);
            }
            return "step " + std::to_string(want) + " did not show again";
        });
        ScriptRunner::Register("tasks", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            out << "tasks " << TaskProxy::GetMainFinishNum() << " ended";
            for (int step : GuideProxy::kAllEndSteps)
                if (GuideProxy::IsEnd(step)) out << " " << step;
            out << "\n";
            return {};
        });
    }
    ~GuideCommands() {
        ScriptRunner::Unregister("play");
        ScriptRunner::Unregister("play-to");
        ScriptRunner::Unregister("mark");
        ScriptRunner::Unregister("tasks");
        ScriptRunner::Unregister("guide");
    }
    GuideCommands(const GuideCommands&) = delete;
    static bool PrintStep(std::ostream& out) {
        if (!GuideView::instance) return false;
        int step = GuideView::instance->CurStep();
        out << "guide " << step << (GuideProxy::IsEnd(step) ? " finished" : " running") << "\n";
        return true;
    }
    GuideCommands& operator=(const GuideCommands&) = delete;
};

class GuideScript : public e2e::ScriptTest {
protected:
    static std::string Script(const char* name) {
        std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "guide" / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    GuideCommands commands;
    e2e::GameCommands game{kDt};
};

// The steps a run's "guide N running" lines name, strictly between lo and hi, each once per stretch.
std::vector<int> StepsRunning(const std::string& out, int lo, int hi) {
    std::vector<int> seen;
    std::regex line(R"re(guide (\d+) running)re");
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        int step = std::stoi((*it)[1]);
        if (step > lo && step < hi && (seen.empty() || seen.back() != step)) seen.push_back(step);
    }
    return seen;
}

TEST_F(GuideScript, ANewSavePlaysTheNoviceTutorialByTappingTheFocus) {
    guide = true;
    std::string err, script = Script("novice.script");
    ASSERT_FALSE(script.empty()) << "guide/novice.script is not found from " << __FILE__;
    std::string out;
    int code = RunCapturing(script, Url(), err, out, {"--dt", std::to_string(kDt)});
    ASSERT_EQ(code, 0) << err << out;
    // Every step the script looked at, in order, each running (shown and not yet finished).
    std::vector<int> seen = StepsRunning(out, 0, 1000000);
    std::vector<int> expected = {20100, 20200, 20500};
    for (int s = 30100; s <= 30700; s += 100) expected.push_back(s);
    for (int s = 40100; s <= 41800; s += 100) expected.push_back(s);
    for (int s = 42100; s <= 43000; s += 100) expected.push_back(s);
    for (int s : {430100, 43100, 43200, 43300, 43400, 43500, 43600}) expected.push_back(s);
    EXPECT_EQ(seen, expected) << out;
    // The novice list's last step and the event's option end their sequences (the option opens the
    // first replay game, whose result popup's close starts 43400); every other step was still
    // running when it was looked at.
    std::regex over(R"re(guide (\d+) finished)re");
    std::vector<int> finished;
    for (std::sregex_iterator it(out.begin(), out.end(), over), end; it != end; ++it)
        finished.push_back(std::stoi((*it)[1]));
    EXPECT_EQ(finished, (std::vector<int>{430100, 43300})) << out;
}

// After the novice list, the later sequences started as the game starts them (guide/later.script):
// the second course and the secretary from the home screen, then the main-chain claims (the test
// only meets the tasks): 50100 at four claims, 60100 at eight, 70100 from the WC's unlock window
// at ten with 300 money (the desk raised first, as the WC asks), 72100 at fifteen, 80100 once every
// chapter-1 reward is taken. The six end steps finish, so the tutorial is over.
TEST_F(GuideScript, TheLaterSequencesStartFromTheirClaimsAndPlayToTheTutorialsEnd) {
    guide = true;
    std::string err, script = Script("novice.script") + Script("later.script");
    std::string out;
    int code = RunCapturing(script, Url(), err, out, {"--dt", std::to_string(kDt)});
    ASSERT_EQ(code, 0) << err << out;
    std::vector<int> seen = StepsRunning(out, 43300, 100000);
    std::vector<int> expected = {43400, 43500, 43600};
    for (int s = 44100; s <= 44600; s += 100) expected.push_back(s);
    for (int s = 45100; s <= 45400; s += 100) expected.push_back(s);
    for (int s : {50200, 50300, 50400, 50500, 60200, 60300, 60400, 60600}) expected.push_back(s);
    // The WC's opening by 70200's free speed-up ends 70300 with it unless 70300 is already current
    // (its start waits half a second): it runs or it is ended, as the frame falls.
    for (int s = 70100; s <= 71300; s += 100)
        if (s != 70300 || std::find(seen.begin(), seen.end(), 70300) != seen.end()) expected.push_back(s);
    for (int s = 72100; s <= 73100; s += 100) expected.push_back(s);
    for (int s = 80100; s <= 80400; s += 100) expected.push_back(s);
    EXPECT_EQ(seen, expected) << out;
    // Every end step has finished; the next chapter has started with no task claimed in it.
    std::string last = out.substr(out.rfind("tasks "));
    EXPECT_EQ(last, "tasks 0 ended 430100 50500 60600 70300 72100 80400\n") << out;
    // A restart opens no tutorial window any more.
    EXPECT_NE(RunScript("advance 5\nguide\n", Url(), err, {"--dt", std::to_string(kDt)}), 0);
    EXPECT_NE(err.find("no tutorial window"), std::string::npos) << err;
}

// A restart anywhere in the first building's sequence resumes it at 40100 (its dialogue again) and
// replays the steps already finished: played on by tapping the talks and the focus, it gets past
// the build window's build button (a replayed step whose button marks after the step shows is
// pointed at too) and ends the sequence's last dialogue (40800).
TEST_F(GuideScript, ARestartInTheFirstBuildingResumesItsSequence) {
    guide = true;
    std::string novice = Script("novice.script");
    ASSERT_FALSE(novice.empty());
    ScriptRunner::Register("expect-finished", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
        return a.words.size() == 1 && GuideProxy::IsEnd(std::stoi(a.words[0])) ? "" : "not finished";
    });
    std::string replay = "advance 4\ntap #StartBtnObj\nadvance 1.5\n";  // the comic was seen
    for (int i = 0; i < 12; ++i) replay += "advance 3.5\ntry tap #ContinueBt\nadvance 1\ntry tap #Focus\n";
    replay += "expect-finished 40800\n";
    // Where the first run stops: the novice script up to a step's comment, then a few seconds. The
    // sanitized build's short form stops at the middle one only.
    std::vector<const char*> stops = {"# 40400:", "# 40500, 40600:", "# 40700, 40800:"};
    if (hmtest::ShortRuns()) stops = {"# 40500, 40600:"};
    for (const char* stop : stops) {
        SCOPED_TRACE(stop);
        std::filesystem::remove_all(dir / "data");
        size_t at = novice.find(stop);
        ASSERT_NE(at, std::string::npos);
        std::string err;
        ASSERT_EQ(RunScript(novice.substr(0, at) + "advance 3\nquit\n", Url(), err, {"--dt", std::to_string(kDt)}), 0) << err;
        EXPECT_EQ(RunScript(replay, Url(), err, {"--dt", std::to_string(kDt)}), 0) << err;
    }
    ScriptRunner::Unregister("expect-finished");
}

// The whole tutorial of guide/novice.script and guide/later.script with a restart at every step
// they play. A probe run marks where the tutorial stands at each cut of the scripts (each comment
// naming what comes next, each step of a "play"); at every cut where a step is running, the chain
// quits and starts the game again, plays what the tutorial offers until that step runs again (the
// resume may go back to its sequence's first step and bring what it points at on the screen), and
// goes on with the script. The last run plays to the end: every end step has ended. A restart may
// end the tutorial itself (in chapter 2 it marks the rest of 80100 to 80400); a start after that
// opens no tutorial window, and the chain ends there.
TEST_F(GuideScript, ARestartAtEveryStepResumesItAndStillPlaysToTheEnd) {
    guide = true;
    std::string script = Script("novice.script") + Script("later.script");
    ASSERT_FALSE(script.empty());
    // The script's lines in pieces that end at a cut: before each comment and each step of a play.
    std::vector<std::string> pieces(1);
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        int n = 0;
        if (line.rfind("play ", 0) == 0 && (n = std::atoi(line.c_str() + 5)) > 1) {
            for (int i = 0; i < n; ++i) pieces.push_back("play\n");
            continue;
        }
        if (line.rfind("# ", 0) == 0 || line == "play") pieces.emplace_back();
        pieces.back() += line + "\n";
    }
    std::string probe, out, err;
    for (size_t i = 0; i < pieces.size(); ++i) probe += pieces[i] + "mark " + std::to_string(i) + "\n";
    ASSERT_EQ(RunCapturing(probe, Url(), err, out, {"--dt", std::to_string(kDt)}), 0) << err << out;
    std::map<size_t, int> running;  // cut -> the step running there
    std::regex mark(R"re(mark (\d+) (\d+) running)re");
    for (std::sregex_iterator it(out.begin(), out.end(), mark), end; it != end; ++it)
        running[std::stoul((*it)[1])] = std::stoi((*it)[2]);
    ASSERT_GT(running.size(), 60u) << out;

    // The chain: a new save played to the first cut, then one run per cut. A run after a restart
    // taps only what is there (a window open at the quit is gone).
    std::filesystem::remove_all(dir / "data");
    auto lenient = [](const std::string& piece) {
        std::string outText;
        std::istringstream lines(piece);
        for (std::string line; std::getline(lines, line);) {
            bool strict = line.rfind("tap ", 0) == 0 || line.rfind("drag ", 0) == 0 || line.rfind("expect-", 0) == 0 ||
                          line.rfind("claim", 0) == 0 || line.rfind("until ", 0) == 0;
            outText += (strict ? "try " : "") + line + "\n";
        }
        return outText;
    };
    const std::string boot = "advance 4\ntap #StartBtnObj\nadvance 1.5\n";  // the comic was seen
    auto play = [&](const std::string& script) {
        EXPECT_EQ(RunCapturing(script, Url(), err, out, {"--dt", std::to_string(kDt)}), 0) << err << out;
        EXPECT_EQ(err.find("[E] GuideView: step"), std::string::npos) << err;
    };
    std::string run;
    size_t sequenceStart = 0;  // the last piece that opened with a comment: how the script got here
    std::vector<int> cutsAt, notResumed;
    bool over = false;  // a restart ended the tutorial
    // The short form restarts at every third cut and the last, the others played through.
    const size_t stride = hmtest::RunLength<size_t>(1, 3);
    size_t ordinal = 0, lastCut = 0;
    for (const auto& [at, step] : running)
        if (at + 1 < pieces.size()) lastCut = at;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].rfind("# ", 0) == 0) sequenceStart = i;
        run += i == 0 ? pieces[i] : lenient(pieces[i]);
        auto cut = running.find(i);
        if (cut == running.end() || i + 1 == pieces.size()) continue;
        if (ordinal++ % stride != 0 && i != lastCut) continue;
        SCOPED_TRACE("cut " + std::to_string(i) + " at step " + std::to_string(cut->second));
        play(run + "advance 0.5\nquit\n");
        if (HasFatalFailure() || HasFailure()) return;
        // The restart: the tutorial resumes by itself, played up to the cut's step.
        std::string resume = "play-to " + std::to_string(cut->second) + "\n";
        play(boot + resume + "tasks\nadvance 0.5\nquit\n");
        if (HasFailure()) return;
        cutsAt.push_back(cut->second);
        if ((over = out.find(" ended 430100 50500 60600 70300 72100 80400\n") != std::string::npos)) break;
        run = boot + resume;
        // A sequence only its trigger starts (a job's pay, the WC's window) is started again the
        // way the script started it.
        if (out.find("not resumed ") != std::string::npos) {
            notResumed.push_back(cut->second);
            for (size_t k = sequenceStart; k <= i; ++k) run += lenient(pieces[k]);
        }
    }
    // 70300 is left out: the replayed novice steps set the money back (30100, 41500), so the
    // script's later claims no longer pay the WC's unlock, which 70100 to 70300 need (70100 shows
    // again once the unlock window opens with the money; a restart after the unlock ends 70300).
    if (!over) play(run + "tasks\n");
    EXPECT_TRUE(std::regex_search(out, std::regex("ended 430100 50500 60600 (70300 )?72100 80400\n"))) << out;
    if (over) {
        EXPECT_NE(RunScript(boot + "guide\n", Url(), err, {"--dt", std::to_string(kDt)}), 0) << err;
    }
    std::ostringstream steps;
    for (int s : cutsAt) steps << " " << s;
    std::cout << "[restarts] " << cutsAt.size() << " restarts, at" << steps.str() << "; not resumed by the restart itself:";
    for (int s : notResumed) std::cout << " " << s;
    std::cout << "\n";
}

}  // namespace
