// A new save's tutorial played by the game from a script (guide/novice.script, one comment per
// step): the opening talks, the first job, the first building, promote and chores, by tapping the
// focus at each step (the catcher hands the tap to the button under the finger) and tapping
// through the talks. The script prints the current step with "guide" at the sequence ends.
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
            if (!GuideView::Instance) return "no tutorial window";
            int step = GuideView::Instance->CurStep();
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
    EXPECT_NE(out.find("guide 20200 running"), std::string::npos) << out;
    EXPECT_NE(out.find("guide 20500 running"), std::string::npos) << out;
    EXPECT_NE(out.find("guide 30100 running"), std::string::npos) << out;
}

}  // namespace
