/*
 * Runs short scripts against a small node tree with no renderer and checks the result, the failure
 * text and the frames spent. The fixture owns the driver and the output stream, and its Run helper
 * feeds a script from memory to a new runner each time. State therefore carries over between runs
 * in one test: the frame count, the nodes, and the registered commands and roll override, which
 * are static and outlive the runner. Failures come back as text that starts with the script name
 * and line number.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "ScriptRunner.h"
#include "engine/core/Node.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "progress/RandomEventProxy.h"
#include "support/TempDir.h"

using engine::Node;

namespace {

// Gives a node readable text without a real text widget: `expect-text` and `tree` see what
// TextContent returns.
class Label : public engine::Component {
public:
    std::string text;
    std::optional<std::string> TextContent() const override { return text; }
};

class ScriptTest : public ::testing::Test {
protected:
    // The driver is a member, so it already exists when these nodes are made. The space in "Title
    // Bar" makes scripts quote the name, and "Hidden" is the inactive node that the failing cases
    // aim at.
    void SetUp() override {
        Node* canvas = Node::CreateUI("Canvas");
        Node* title = Node::CreateUI("Title Bar", canvas);
        title->AddComponent<Label>()->text = "金币 120";
        Node::CreateUI("Hidden", canvas)->SetActive(false);
    }
    // A step is 1/60 s, so `advance 0.5` runs 30 frames. `failure` is overwritten on success too,
    // and an empty `stop` means the script runs to its end or its first failing line.
    bool Run(const std::string& script, std::string* failure = nullptr, std::function<bool()> stop = {}) {
        std::istringstream in(script);
        std::string f;
        ScriptRunner runner(driver, out, 1.0 / 60);
        runner.StopWhen(std::move(stop));
        bool ok = runner.Run(in, "t.script", f);
        if (failure) *failure = f;
        return ok;
    }
    engine::Driver driver{engine::RenderBackend::None};
    std::ostringstream out;
};

// A path finds a node from its root and `#` finds it by name. A node that does not exist counts as
// hidden, and `expect-text` accepts a part of the text: "金币 12" matches "金币 120". The line after
// `quit` would fail if it ran, so a passing script also proves that `quit` ends the run.
TEST_F(ScriptTest, PassingScript) {
    EXPECT_TRUE(
        Run("# a comment\n"
            "\n"
            "frames 2\n"
            "advance 0.5\n"
            "expect-shown \"Canvas/Title Bar\"\n"
            "expect-shown \"#Title Bar\"\n"
            "expect-hidden #Hidden\n"
            "expect-hidden #NotThere\n"
            "expect-text \"#Title Bar\" 金币 12\n"
            "focus lost\n"
            "focus gained\n"
            "tree Canvas\n"
            "quit\n"
            "expect-shown #Hidden\n"));
    EXPECT_NE(out.str().find("Title Bar active shown text=\"金币 120\""), std::string::npos) << out.str();
    // The first 2 come from `frames 2` and the 30 from `advance 0.5` at 60 frames a second.
    EXPECT_EQ(engine::Time::frameCount(), 2 + 30 + 2);
}

// A lucky player's rolls: `roll N` holds every random event offer's roll at N until `roll off`.
TEST_F(ScriptTest, RollHoldsTheEventsOfferRollUntilOff) {
    ASSERT_TRUE(Run("roll 7\n"));
    // The runner that set the roll is gone by now; the override stays until a script turns it off.
    ASSERT_TRUE(RandomEventProxy::roll);
    EXPECT_EQ(RandomEventProxy::roll(), 7);
    ASSERT_TRUE(Run("roll off\n"));
    EXPECT_FALSE(RandomEventProxy::roll);
}

// The device's date: the clock the date-bound activities read.
TEST_F(ScriptTest, DeviceClockSetsTheDevicesDate) {
    ASSERT_TRUE(Run("device-clock 1798459200\n"));
    EXPECT_EQ(engine::DeviceClock::Current().NowUtcSeconds(), 1798459200);
}

// A stop (the app's quit signals) ends a day's advance within a frame, and no later line runs.
TEST_F(ScriptTest, AStopEndsTheRunWithinAFrameOfALongLine) {
    auto stop = [] { return engine::Time::frameCount() >= 5; };
    // A stopped run still returns true. The second line would fail on the hidden node, so true
    // also shows that it was skipped.
    EXPECT_TRUE(Run("advance 86400\nexpect-shown #Hidden\n", nullptr, stop));
    EXPECT_EQ(engine::Time::frameCount(), 5);
    // The count is already 5, so the stop holds before the first frame and this run adds none.
    EXPECT_TRUE(Run("frames 10000000\n", nullptr, stop));
    EXPECT_EQ(engine::Time::frameCount(), 5);
}

// Each script must fail, and the message must contain the expected part. In the first case the bad
// line is the second of three, so the message says `t.script:2`. The value 2147483648 is one more
// than a 32-bit int can hold.
TEST_F(ScriptTest, FirstFailingLineIsNamed) {
    struct Case {
        std::string script;
        std::string expect;
    } cases[] = {
        {"frames 1\nexpect-shown #Hidden\nframes 1\n", "t.script:2: expect-shown #Hidden: hidden"},
        {"expect-text \"#Title Bar\" 钻石\n",
         "t.script:1: expect-text \"#Title Bar\" 钻石: text is \"金币 120\""},
        {"tap #Nope\n", "t.script:1: tap #Nope: no node #Nope"},
        {"tap #Hidden\n", "not shown"},
        {"advance soon\n", "not a number"},
        {"frames 1.5\n", "not a whole number"},
        {"drag #Title\n", "needs 3 argument"},
        {"focus maybe\n", "focus lost|gained"},
        {"jump high\n", "t.script:1: jump high: unknown command"},
        // Numbers out of range fail instead of wrapping into no frames at all.
        {"advance 40000000\n", "not a number from 0 to 86400"},
        {"advance -1\n", "not a number from 0"},
        {"frames 2147483648\n", "not a number from 0 to 10000000"},
        {"frames 1e300\n", "not a number from 0"},
        {"drag \"#Title Bar\" 1e9 0\n", "DX and DY are numbers from"},
        {"key F13\n", "unknown key name F13"},
        {"net later\n", "net async|sync"},
        {"roll 100\n", "not a whole number from 0 to 99"},
        {"roll 2.5\n", "not a whole number from 0 to 99"},
        {"roll\n", "roll N|off"},
        {"device-clock -5\n", "device-clock needs whole UTC seconds"},
        {"device-clock 1e12\n", "device-clock needs whole UTC seconds"},
        {"device-clock\n", "device-clock needs whole UTC seconds"},
    };
    for (auto& c : cases) {
        std::string f;
        EXPECT_FALSE(Run(c.script, &f)) << c.script;
        EXPECT_NE(f.find(c.expect), std::string::npos) << f;
    }
}

TEST_F(ScriptTest, FailureMessagesAreCappedAndKeepEverythingAfterANul) {
    std::string huge(10 * 1024 * 1024, 'x');
    std::string f;
    EXPECT_FALSE(Run("tap #" + huge + "\n", &f));
    EXPECT_LT(f.size(), 3 * ScriptRunner::kMaxShown) << "the line and the reason are quoted capped";
    // The size is that of the whole line without its newline: 5 bytes for "tap #" and 10485760 for
    // the name.
    EXPECT_NE(f.find("(10485765 bytes)"), std::string::npos) << f.substr(0, 300);

    // The length 9 is given because a string built from a plain literal would end at the NUL,
    // losing "b" and the newline.
    EXPECT_FALSE(Run(std::string("jump a\0b\n", 9), &f));
    EXPECT_EQ(f, "t.script:1: jump a\\x00b: unknown command");

    // The last character takes 3 bytes, so the text is kMaxShown + 2 bytes long and the limit
    // falls after the first of them. The whole character is dropped, leaving kMaxShown - 1 bytes
    // before the dots.
    EXPECT_EQ(ScriptRunner::Shown(std::string(ScriptRunner::kMaxShown - 1, 'a') + "金"),
              std::string(ScriptRunner::kMaxShown - 1, 'a') + "... (" +
                  std::to_string(ScriptRunner::kMaxShown + 2) + " bytes)")
        << "a cut never splits a character";
}

// A folder gets its own message because opening one for reading can succeed on Linux and fail only
// at the read.
TEST(ScriptFileTest, UnreadableScriptsFail) {
    hmtest::TempDir dir;
    std::string text, error;
    EXPECT_FALSE(ScriptRunner::ReadFile(dir.str(), text, error));
    EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
    EXPECT_FALSE(ScriptRunner::ReadFile((dir / "none.txt").string(), text, error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    std::ofstream(dir / "ok.txt") << "frames 1\n";
    ASSERT_TRUE(ScriptRunner::ReadFile((dir / "ok.txt").string(), text, error)) << error;
    EXPECT_EQ(text, "frames 1\n");
}

TEST_F(ScriptTest, FeaturesAddCommands) {
    // A handler gets the words after the command name and returns an empty string for success or
    // the failure reason.
    ScriptRunner::Register("clock", [](engine::Driver& d, const ScriptRunner::Args& a, std::ostream&) {
        if (a.words.size() != 1) return std::string("clock SECONDS");
        d.clock().SetUtc(std::stoll(a.words[0]));
        return std::string();
    });
    EXPECT_TRUE(Run("clock 1000\n"));
    EXPECT_EQ(driver.clock().NowUtcSeconds(), 1000);
    // The command table is shared by all runners, so the command is removed here; the run below
    // then fails on the unknown name.
    ScriptRunner::Unregister("clock");
    EXPECT_FALSE(Run("clock 1000\n"));
}

}  // namespace
