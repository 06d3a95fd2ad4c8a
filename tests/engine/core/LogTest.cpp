/*
 * Logs at several levels while the debug switch and the level change, then compares what a
 * level-filtering sink kept with what the capture saw.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogLevel;

namespace {

TEST(Log, LevelsTheDebugSwitchAndCapture) {
    Log::SetEcho(false);
    engine::LogCapture cap;
    std::vector<std::string> shown;
    // The level is read as each line arrives, so d1 and w1 are dropped under the settings of their
    // moment.
    int id = Log::AddSink([&](LogLevel l, std::string_view line) {
        if (l >= Log::Level()) shown.emplace_back(line);
    });
    Log::SetDebug(false);
    Log::Debug("d1");
    Log::Info("i1");
    Log::SetDebug(true);
    Log::Debug("d2");
    Log::SetLevel(LogLevel::Error);
    Log::Warning("w1");
    Log::Error("e1");
    Log::RemoveSink(id);
    Log::SetLevel(LogLevel::Info);
    Log::SetEcho(true);
    EXPECT_EQ(shown, (std::vector<std::string>{"i1", "d2", "e1"}));
    EXPECT_EQ(cap.Lines().size(), 5u) << "the capture sees every level";
    // d1, i1, w1 and e1 contain a "1"; d2 does not.
    EXPECT_EQ(cap.Count("1"), 4u);
    LogLevel l;
    EXPECT_TRUE(Log::ParseLevel("warning", l));
    EXPECT_EQ(l, LogLevel::Warning);
    EXPECT_FALSE(Log::ParseLevel("loud", l));
}

}  // namespace
