// A new save's tutorial played by the game from a script (guide/novice.script, one comment per
// step): the opening walk and talks, the first job, the first building and the first course, by
// tapping the focus at each step (the catcher hands the tap to the button under the finger) and
// tapping through the talks, as far as the chores (which start only once the WC is open). The
// script prints the current step with "guide" after each step.
#include <fstream>
#include <regex>
#include <sstream>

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
    for (int s = 42100; s <= 42500; s += 100) expected.push_back(s);
    EXPECT_EQ(seen, expected) << out;
    EXPECT_EQ(out.find("finished"), std::string::npos) << "a step looked at was already over: " << out;
}

}  // namespace
