// The game installs to a prefix and runs from there: the build tree's install script puts the
// program, its assets and a desktop entry under a temporary prefix, and the installed program boots
// headless from another working folder with the installed assets. An installed copy with a table
// that cannot be read stops with an exit code and a line naming the file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class InstallTest : public ::testing::Test {
protected:
    // Runs the build tree's install script into `prefix`, its manifest kept in the temporary folder.
    void Install() {
        std::string script = Read(fs::path(HM_BINARY_DIR) / "cmake_install.cmake");
        const std::string manifest = std::string("\"") + HM_BINARY_DIR + "/${CMAKE_INSTALL_MANIFEST}\"";
        auto at = script.find(manifest);
        ASSERT_NE(at, std::string::npos) << "the install script's manifest line changed";
        script.replace(at, manifest.size(), "\"" + tmp.str() + "/${CMAKE_INSTALL_MANIFEST}\"");
        std::ofstream(tmp / "install.cmake") << script;
        std::string cmd = std::string(HM_CMAKE_COMMAND) + " -DCMAKE_INSTALL_PREFIX=" + prefix.string() + " -P " +
                          (tmp / "install.cmake").string() + " > " + (tmp / "install.log").string() + " 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << Read(tmp / "install.log");
    }
    // Runs the installed program from a folder of its own; its exit code.
    int RunInstalled(const std::string& args) {
        fs::create_directories(tmp / "elsewhere");
        fs::create_directories(tmp / "config" / "housemates");
        std::ofstream(tmp / "config" / "housemates" / "settings.json") << R"({"timePageUrl": "http://127.0.0.1:1/"})";
        std::string cmd = "cd " + (tmp / "elsewhere").string() + " && env -u HOUSEMATES_ASSETS_DIR XDG_DATA_HOME=" +
                          (tmp / "data").string() + " XDG_CONFIG_HOME=" + (tmp / "config").string() +
                          " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + (prefix / "bin" / "housemates").string() +
                          " " + args + " > out.txt 2> err.txt";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Err() { return Read(tmp / "elsewhere" / "err.txt"); }

    hmtest::TempDir tmp{"install"};
    fs::path prefix = tmp / "prefix";
};

TEST_F(InstallTest, TheInstalledGameBootsHeadlessFromAnotherFolder) {
    Install();
    for (const char* file : {"bin/housemates", "share/housemates/settings.json", "share/housemates/Cfg/Auto/Item.txt",
                             "share/applications/housemates.desktop"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    }
    EXPECT_FALSE(fs::exists(prefix / "share/housemates/Cfg/Source")) << "the table sources are not shipped";
    EXPECT_NE(Read(prefix / "share/applications/housemates.desktop").find("Exec=housemates"), std::string::npos);

    ASSERT_EQ(RunInstalled("--headless --frames 60 --dt 0.05 --log-level debug"), 0) << Err();
    std::string log = Read(tmp / "data" / "housemates" / "housemates.log");
    EXPECT_NE(log.find("assets: " + fs::canonical(prefix / "share" / "housemates").string()), std::string::npos)
        << "the installed assets, not the source tree's";

    fs::copy(prefix / "share" / "housemates", tmp / "broken", fs::copy_options::recursive);
    fs::remove(tmp / "broken" / "Cfg" / "Auto" / "Gift.txt");
    fs::create_directory(tmp / "broken" / "Cfg" / "Auto" / "Gift.txt");
    EXPECT_EQ(RunInstalled("--headless --frames 30 --assets-dir " + (tmp / "broken").string()), 1);
    EXPECT_NE(Err().find("Gift.txt: cannot be read"), std::string::npos) << Err();

    EXPECT_EQ(RunInstalled("--headless --frames 1 --assets-dir " + (tmp / "elsewhere").string()), 1);
    EXPECT_NE(Err().find("does not hold settings.json"), std::string::npos) << Err();
}

}  // namespace
