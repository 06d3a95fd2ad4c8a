// A new save's novice tutorial played by the game from a script (guide/novice.script, one comment
// per step): the opening walk and talks, the first job, the first building, the first course and
// the chores, by tapping the focus at each step (the catcher hands the tap to the button under the
// finger) and tapping through the talks; then the third job's random event (43100 to 43300). The
// chores start only once the WC is open, so the script plays on to open it meanwhile. It prints
// the current step with "guide" after each step.
#include <fstream>
#include <regex>
#include <sstream>

#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "progress/GuideProxy.h"
#include "progress/GuideView.h"

namespace {

// "guide" prints "guide STEP finished|running": the tutorial window's current step.
class GuideCommands {
public:
    GuideCommands() {
        ScriptRunner::Register("guide", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            if (!GuideView::instance) return "no tutorial window";
            int step = GuideView::instance->CurStep();
            out << "guide " << step << (GuideProxy::IsEnd(step) ? " finished" : " running") << "\n";
            return {};
        });
    }
    ~GuideCommands() {
        ScriptRunner::Unregister("guide");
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
    for (int s : {430100, 43100, 43200, 43300}) expected.push_back(s);
    EXPECT_EQ(seen, expected) << out;
    // The novice list's last step and the event's option end their sequences (the option's pay
    // popup closing starts nothing again); every other step was still running when it was looked at.
    std::regex over(R"re(guide (\d+) finished)re");
    std::vector<int> finished;
    for (std::sregex_iterator it(out.begin(), out.end(), over), end; it != end; ++it)
        finished.push_back(std::stoi((*it)[1]));
    EXPECT_EQ(finished, (std::vector<int>{430100, 43300, 43300})) << out;
}

}  // namespace
