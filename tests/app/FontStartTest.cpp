// Without a font that has Chinese characters the game does not start: one line says what to install.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "App.h"
#include "support/TempDir.h"

namespace {

TEST(FontStart, NoChineseFaceStopsTheStartNamingThePackage) {
    hmtest::TempDir tmp("fontstart");
    std::filesystem::create_directories(tmp / "fonts");
    // Fontconfig is given just this empty folder and a private cache, so the fonts installed on
    // the machine are not found.
    std::ofstream(tmp / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><dir>" << (tmp / "fonts").string()
                                      << "</dir><cachedir>" << (tmp / "cache").string() << "</cachedir></fontconfig>";
    // Must be set before the call below: the game runs inside this process and sees its
    // environment.
    setenv("FONTCONFIG_FILE", (tmp / "fonts.conf").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
    ::testing::internal::CaptureStderr();
    int code = RunHousemates({"--headless", "--frames", "1", "--data-dir", (tmp / "data").string()});
    std::string err = ::testing::internal::GetCapturedStderr();
    // Cleared before the checks so that later tests in the same process find the machine's fonts
    // again.
    unsetenv("FONTCONFIG_FILE");
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("housemates: no font with Chinese characters is installed"), std::string::npos) << err;
    EXPECT_NE(err.find("fonts-wqy-microhei"), std::string::npos) << err;
    // Exactly one newline: nothing else may be printed to stderr around the message.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
