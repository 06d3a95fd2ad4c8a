// Whole-game runs of the housemates program (in-process) driven by scripts, with the network time
// page served on loopback.
#include "ScriptFixture.h"

namespace {

namespace fs = std::filesystem;
using BootScript = e2e::ScriptTest;

TEST_F(BootScript, TheGameBootsToTheStartButtonAndPressingItStartsPlay) {
    std::string err;
    int code = RunScript("advance 1\n"
                         "expect-hidden #StartBtnObj\n"
                         "advance 3\n"
                         "expect-shown #StartBtnObj\n"
                         "tap #StartBtnObj\n"
                         "advance 0.5\n"
                         "expect-hidden #LoadingView/MainObj\n",
                         Url(), err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_TRUE(fs::exists(dir / "data" / "save.db"));
}

TEST_F(BootScript, WithoutTheTimePageTheErrorWindowShowsAndTheGameWaits) {
    std::string err;
    int code = RunScript("advance 5\n"
                         "expect-shown #NetTimeErrorView/Bg\n"
                         "expect-hidden #StartBtnObj\n",
                         "http://127.0.0.1:1/", err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
