/*
 * Tests the whole program by calling RunHousemates inside the test process and checking exit
 * codes, stderr and the files left behind. SetUp must set the XDG variables and write the settings
 * file before Run, since they steer the program into the temporary folder. Scripts written by the
 * tests drive the demo scenes and turn their expectations into the exit code.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "App.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Runs the program in-process with the XDG folders inside a fresh temporary folder.
class AppTest : public ::testing::Test {
protected:
    // The variables stay set in the process after a test, so each test overwrites them with its
    // own folder.
    void SetUp() override {
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        // The game reads the network time at boot: point it at a closed loopback port.
        fs::create_directories(dir / "config" / "housemates");
        std::ofstream(dir / "config" / "housemates" / "settings.json")
            << R"({"timePageUrl": "http://127.0.0.1:1/"})";
    }
    int Run(std::vector<std::string> args, std::string* err = nullptr) {
        ::testing::internal::CaptureStderr();
        int code = RunHousemates(args);
        // Ends the capture even when the caller wants no text, because googletest allows only one
        // stderr capture at a time.
        std::string e = ::testing::internal::GetCapturedStderr();
        if (err) *err = e;
        return code;
    }
    // Must stay declared before dir, which is a reference into it and is initialised second.
    hmtest::TempDir tmp{"app"};
    const fs::path& dir = tmp.path();
};

TEST_F(AppTest, HeadlessFramesWriteTheScreenshotAndMakeTheDataFolder) {
    auto png = dir / "out.png";
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--dt", "0.02", "--screenshot", png.string()}), 0);
    EXPECT_GT(fs::file_size(png), 100u);
    EXPECT_TRUE(fs::exists(dir / "data" / "housemates" / "save.db"));
    // The boot made a new save record; quitting wrote it although the save timer never ran.
    auto store = engine::KeyValueStore::Open((dir / "data" / "housemates" / "save.db").string());
    // ASSERT, not EXPECT, because the next line dereferences the store.
    ASSERT_TRUE(store);
    EXPECT_NE(store->GetString("userDataKey").find("\"SaveFlag\":1"), std::string::npos);
    // Releases the test's own hold on the database before the program runs again.
    store.reset();
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", (dir / "mine").string()}), 0);
    EXPECT_TRUE(fs::is_directory(dir / "mine"));
}

// Code 1 goes with a settings or script file that cannot be used, code 2 with a bad command-line
// value. The files none.json and none.txt are deliberately never created, and dir itself stands in
// as a script that is a folder.
TEST_F(AppTest, StartUpErrorsAreOneLineAndNonZero) {
    std::ofstream(dir / "bad.json") << "{";
    fs::create_directories(dir / "config" / "housemates");
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* expect;
    } cases[] = {
        {{"--headless", "--frames", "1", "--settings", (dir / "bad.json").string()}, 1, "not valid JSON"},
        {{"--headless", "--frames", "1", "--settings", (dir / "none.json").string()}, 1, "cannot be read"},
        {{"--headless", "--frames", "1", "--demo", "nope"}, 2, "unknown demo nope"},
        {{"--headless", "--script", (dir / "none.txt").string()}, 1, "cannot read script"},
        {{"--headless", "--script", dir.string()}, 1, "it is a folder"},
        {{"--frames", "x"}, 2, "whole number"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_EQ(Run(c.args, &err), c.code) << c.args.back();
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        // Counting line ends enforces one complete line: a second message, or a missing final
        // newline, fails the case.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(AppTest, TheLogFileMarksLevelsAndKeepsTheSettingsLines) {
    // Holds one unknown key and one known key of the wrong type; the run must still exit with 0.
    // The loopback address is repeated because --settings names a different file from the one
    // SetUp wrote.
    std::ofstream(dir / "odd.json") << R"({"timePageUrl": "http://127.0.0.1:1/", "colour": "blue", "activityUrl": 7})";
    EXPECT_EQ(Run({"--headless", "--frames", "2", "--settings", (dir / "odd.json").string()}), 0);
    std::ifstream in(dir / "data" / "housemates" / "housemates.log");
    // The extra parentheses around the first iterator stop this from being parsed as a function
    // declaration.
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("[W] settings file " + (dir / "odd.json").string() + ": unknown key colour"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[E] settings file " + (dir / "odd.json").string() + ": activityUrl must be a text"),
              std::string::npos)
        << log;
}

// The same missing object passes as expect-hidden and fails as expect-shown. The 2 in the expected
// message is the script line holding the failed command.
TEST_F(AppTest, ScriptExitCodeFollowsItsExpectations) {
    std::ofstream(dir / "ok.txt") << "frames 2\nexpect-shown #Square\nexpect-hidden #Ghost\n";
    std::ofstream(dir / "bad.txt") << "frames 1\nexpect-shown #Ghost\n";
    EXPECT_EQ(Run({"--headless", "--demo", "scene", "--script", (dir / "ok.txt").string()}), 0);
    std::string err;
    EXPECT_EQ(Run({"--headless", "--demo", "scene", "--script", (dir / "bad.txt").string()}, &err), 1);
    EXPECT_NE(err.find("bad.txt:2: expect-shown #Ghost"), std::string::npos) << err;
}

// Each completed click adds 10%: the tap moves 30% to 40%, the press alone leaves 40%, and the
// release brings 50%. This pins the action to the release, not the press.
TEST_F(AppTest, ScriptTapsGoThroughTheUiEventSystem) {
    std::ofstream(dir / "ui.txt") << "frames 2\n"
                                     "expect-text #ProgressLabel 30%\n"
                                     "tap #AddButton\n"
                                     "expect-text #ProgressLabel 40%\n"
                                     "press #AddButton\n"
                                     "expect-text #ProgressLabel 40%\n"
                                     "release #AddButton\n"
                                     "expect-text #ProgressLabel 50%\n";
    std::string err;
    EXPECT_EQ(Run({"--headless", "--demo", "ui", "--script", (dir / "ui.txt").string()}, &err), 0) << err;
}

}  // namespace
