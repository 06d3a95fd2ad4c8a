// The asset folder is found from the command line, the environment, next to the installed binary,
// or in the source tree, in that order; a folder given explicitly must be an asset folder.
#include "engine/assets/AssetRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::AssetRoot;
using engine::AssetRootQuery;

namespace {

// Gives each test a temp tree in which all four candidate folders hold a settings.json; "empty"
// has none, so it exists but does not count as an asset folder.
class AssetRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* d : {"given", "env", "prefix/share/game", "source", "empty"}) fs::create_directories(tmp / d);
        for (const char* d : {"given", "env", "prefix/share/game", "source"}) std::ofstream(tmp / d / "settings.json") << "{}";
        // No "game" file is put in bin, so the installed case has to work from the executable's
        // path alone: prefix/bin/game leads to prefix/share/game.
        fs::create_directories(tmp / "prefix" / "bin");
        // The environment belongs to the whole process; a value left in it would win over the
        // installed and source folders.
        unsetenv("HM_TEST_ASSETS");
    }
    void TearDown() override { unsetenv("HM_TEST_ASSETS"); }
    // By default everything but the given folder is on offer; a test switches candidates off to
    // reach a later one.
    AssetRootQuery Query(std::string given = "", bool installed = true, bool source = true) const {
        AssetRootQuery q;
        q.given = std::move(given);
        q.environmentVariable = "HM_TEST_ASSETS";
        q.installName = "game";
        q.executable = installed ? tmp / "prefix" / "bin" / "game" : tmp / "elsewhere" / "game";
        if (source) q.sourceTree = tmp / "source";
        return q;
    }
    // Answers relative to the temp folder so that tests can compare short names. A failed search
    // records its error and yields an empty path.
    fs::path Found(const AssetRootQuery& q) const {
        std::string error;
        auto dir = AssetRoot::Find(q, error);
        EXPECT_TRUE(dir) << error;
        return dir ? fs::relative(*dir, fs::canonical(tmp.path())) : fs::path();
    }
    hmtest::TempDir tmp{"assetroot"};
};

TEST_F(AssetRootTest, GivenThenEnvironmentThenInstalledThenSourceTree) {
    EXPECT_EQ(Found(Query()), fs::path("prefix/share/game"));
    EXPECT_EQ(Found(Query("", false)), fs::path("source")) << "a build tree";
    setenv("HM_TEST_ASSETS", (tmp / "env").c_str(), 1);
    EXPECT_EQ(Found(Query()), fs::path("env"));
    EXPECT_EQ(Found(Query((tmp / "given").string())), fs::path("given"));
}

TEST_F(AssetRootTest, AFolderThatIsNoAssetFolderIsAnErrorThatSaysWhere) {
    struct Case {
        AssetRootQuery query;
        const char* env;
        std::vector<std::string> mentions;
    } cases[] = {
        {Query((tmp / "empty").string()), nullptr, {"empty", "--assets-dir", "settings.json"}},
        {Query(), "/nonexistent/assets", {"/nonexistent/assets", "HM_TEST_ASSETS"}},
        {Query("", false, false), nullptr, {"share/game", "--assets-dir", "HM_TEST_ASSETS"}},
    };
    for (auto& c : cases) {
        if (c.env) setenv("HM_TEST_ASSETS", c.env, 1);
        std::string error;
        // The first two cases still have a valid installed folder and source tree, so success here
        // would mean the search had moved on past a bad explicit choice.
        EXPECT_FALSE(AssetRoot::Find(c.query, error)) << "no silent fallback";
        for (auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error;
        // The next case may need the variable unset, as the last one does.
        unsetenv("HM_TEST_ASSETS");
    }
}

}  // namespace
