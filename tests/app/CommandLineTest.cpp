/*
 * Checks the command line parser through one helper: a full set of options must land in the
 * matching fields, and each malformed list must give no result plus a one-line message. Argument
 * lists start at the first option, with no program name in front.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

std::optional<CommandLine> Parse(std::vector<std::string> args, std::string* err = nullptr) {
    std::string e;
    auto cl = CommandLine::Parse(args, e);
    if (err) *err = e;
    return cl;
}

TEST(CommandLine, ReadsEveryOption) {
    auto cl = Parse({"--headless", "--frames", "30", "--dt", "0.02", "--screenshot", "o.png", "--data-dir",
                     "d", "--settings", "s.json", "--log-level", "debug", "--script", "x.txt"});
    // The fields are read through the optional below, so a failed parse has to end the test here.
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(*cl->frames, 30);
    EXPECT_DOUBLE_EQ(*cl->dt, 0.02);
    EXPECT_EQ(cl->screenshot, "o.png");
    EXPECT_EQ(cl->dataDir, "d");
    EXPECT_EQ(cl->settingsFile, "s.json");
    EXPECT_EQ(cl->logLevel, "debug");
    EXPECT_EQ(cl->script, "x.txt");
}

// NaN is listed beside 0 because it compares false with everything: a plain `dt <= 0` check would
// let it through.
TEST(CommandLine, RefusesBadInputWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string expect;
    } cases[] = {
        {{"--frames"}, "needs a value"},      {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-1"}, "whole number"}, {{"--dt", "0"}, "positive"},
        {{"--dt", "nan"}, "positive"},        {{"--log-level", "loud"}, "unknown log level"},
        {{"--bogus"}, "unknown option"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(Parse(c.args, &err)) << c.args[0];
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
}

}  // namespace
