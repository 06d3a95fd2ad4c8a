// A new save's novice tutorial played by the game from a script (guide/novice.script, one comment
// per step): the opening walk and talks, the first job, the first building, the first course and
// the chores, by tapping the focus at each step (the catcher hands the tap to the button under the
// finger) and tapping through the talks. The chores start only once the WC is open, so the script
// plays on to open it meanwhile. It prints the current step with "guide" after each step.
#include <fstream>
#include <regex>
#include <sstream>

#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "progress/GuideProxy.h"
#include "progress/GuideView.h"
#include "state/StateHooks.h"

namespace {

// "guide" prints "guide STEP finished|running"; "guide-end STEP" ends a step as its feature would
// (the lead's opening walk, until the characters answer it).
class GuideCommands {
public:
    GuideCommands() {
        ScriptRunner::Register("guide", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            if (!GuideView::instance) return "no tutorial window";
            int step = GuideView::instance->CurStep();
            out << "guide " << step << (GuideProxy::IsEnd(step) ? " finished" : " running") << "\n";
            return {};
        });
        ScriptRunner::Register("guide-end", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 1) return "needs a step";
            StateHooks::GuideEnd(std::stoi(a.words[0]));
            return {};
        });
    }
    ~GuideCommands() {
        for (const char* c : {"guide", "guide-end"}) ScriptRunner::Unregister(c);
    }
    GuideCommands(const GuideCommands&) = delete;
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
    e2e::GameCommands game;
};

TEST_F(GuideScript, ANewSavePlaysTheNoviceTutorialByTappingTheFocus) {
    guide = true;
    std::string err, script = Script("novice.script");
    ASSERT_FALSE(script.empty()) << "guide/novice.script is not found from " << __FILE__;
    ::testing::internal::CaptureStdout();
    int code = RunScript(script, Url(), err, {"--dt", "0.05"});
    std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << err << out;
    // Every step the script looked at, in order, each running (shown and not yet finished).
    std::vector<int> seen;
    std::regex line(R"re(guide (\d+) running)re");
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        int step = std::stoi((*it)[1]);
        if (seen.empty() || seen.back() != step) seen.push_back(step);
    }
    std::vector<int> expected = {20100, 20200, 20500};
    for (int s = 30100; s <= 30700; s += 100) expected.push_back(s);
    for (int s = 40100; s <= 41800; s += 100) expected.push_back(s);
    for (int s = 42100; s <= 43000; s += 100) expected.push_back(s);
    expected.push_back(430100);
    EXPECT_EQ(seen, expected) << out;
    // The novice list's last step is over at the end, and no step was over while it was looked at.
    size_t end = out.find("guide 430100 finished");
    EXPECT_NE(end, std::string::npos) << out;
    EXPECT_EQ(out.find("finished"), end + std::string("guide 430100 ").size()) << out;
}

}  // namespace
