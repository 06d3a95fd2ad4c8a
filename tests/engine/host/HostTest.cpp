/*
 * Checks which addresses are handed to an external opener program and how, and that the clipboard
 * and the app settings call work without a display. SetUp installs a small script as the opener;
 * it writes what it received to a file, which the tests then read or expect to be absent.
 */
#include "engine/host/Host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Host;

namespace {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A stand-in opener that records the argument it got.
        script_ = dir_ / "opener.sh";
        // The script writes the argument count and the first argument to a temporary name and then
        // renames it, so a waiting test cannot read a half-written file.
        std::ofstream(script_) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \""
                               << (dir_ / "got.txt").string() << ".tmp\" && mv \""
                               << (dir_ / "got.txt").string() << ".tmp\" \"" << (dir_ / "got.txt").string()
                               << "\"\n";
        fs::permissions(script_, fs::perms::owner_all);
        Host::SetOpener(script_.string());
    }
    void TearDown() override {
        Host::Reset();
    }
    // Polls for up to ten seconds, since the opener runs as its own process. If the file never
    // comes, the result is an empty string and the comparison fails.
    std::string WaitForArgs() {
        auto file = dir_ / "got.txt";
        auto start = std::chrono::steady_clock::now();
        while (!fs::exists(file) && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Must stay above dir_, which is initialised from it.
    hmtest::TempDir tmp_{"host"};
    fs::path dir_ = tmp_.path();
    fs::path script_;
};

TEST_F(HostTest, OpensWebAddressesAsOneArgumentWithoutAShell) {
    const std::string url = "https://example.com/a?b=1&c=$(touch%20x);echo";
    ASSERT_TRUE(Host::OpenUrl(url));
    // The leading 1 shows a single argument; the &, $( and ; reach the opener as plain text.
    EXPECT_EQ(WaitForArgs(), "1|" + url);
    EXPECT_FALSE(fs::exists(dir_ / "x"));
}

TEST_F(HostTest, RefusesOtherSchemesAndOddText) {
    engine::LogCapture log;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "-help", "https://",
                            "https://a b", "https://a\nb", ""}) {
        EXPECT_FALSE(Host::OpenUrl(url)) << url;
    }
    // The scheme is matched without regard to case.
    EXPECT_TRUE(Host::IsOpenableUrl("HTTP://Example.com"));
    EXPECT_EQ(log.Count("host: address refused"), 8u);
    // Gives an opener started by mistake time to leave its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(dir_ / "got.txt"));  // the opener never ran
}

TEST_F(HostTest, MissingOpenerIsReportedAndClipboardWorksHeadless) {
    {
        engine::LogCapture log;
        Host::SetOpener((dir_ / "no-such-program").string());
        EXPECT_FALSE(Host::OpenUrl("https://example.com"));
        EXPECT_EQ(log.Count("host: cannot start"), 1u);
    }

    EXPECT_TRUE(Host::SetClipboard("兑换码 ABC-123"));
    EXPECT_EQ(Host::GetClipboard(), "兑换码 ABC-123");
    // Reset also empties the clipboard text.
    Host::Reset();
    EXPECT_EQ(Host::GetClipboard(), "");

    engine::LogCapture log;
    Host::OpenAppSettings();
    EXPECT_EQ(log.Count("open the app settings"), 1u);
}

}  // namespace
