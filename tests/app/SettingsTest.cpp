#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Settings.h"
#include "engine/net/Http.h"

namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(HM_BINARY_DIR) / "settings_test" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    fs::path dir;
};

TEST_F(SettingsTest, ShippedDefaultsParseWithDebugSwitchesOff) {
    std::string err;
    auto s = Settings::ReadObject(fs::path(HM_ASSETS_DIR) / "settings.json", err);
    ASSERT_TRUE(s) << err;
    EXPECT_TRUE((*s)["timePageUrl"].is_string());
    EXPECT_TRUE((*s)["activityUrl"].is_string());
    for (const char* k : {"Debug", "Debug2", "isAdvert"}) EXPECT_EQ((*s)["gameConfig"][k], false) << k;
}

TEST_F(SettingsTest, PlainHttpOnlyWhenTheSettingSaysTrue) {
    struct Case {
        const char* json;
        bool allowed;
    } cases[] = {
        {R"({})", false},
        {R"({"allowPlainHttp": true})", true},
        {R"({"allowPlainHttp": "yes"})", false},
        {R"({"allowPlainHttp": false})", false},
    };
    for (auto& c : cases) {
        Settings::ApplyToEngine(nlohmann::json::parse(c.json));
        EXPECT_EQ(engine::Http::AllowPlainHttp(), c.allowed) << c.json;
        EXPECT_EQ(engine::Http::Refusal("http://example.com/").has_value(), !c.allowed) << c.json;
    }
    engine::Http::Reset();
}

TEST_F(SettingsTest, UserCopyOrOverrideLaysOverTheDefaults) {
    auto defaults =
        Write("defaults.json", R"({"timePageUrl": "a", "gameConfig": {"Debug": false, "isGuide": true}})");
    auto user = Write("user.json", R"({"gameConfig": {"Debug": true}})");
    auto over = Write("over.json", R"({"timePageUrl": "b"})");
    std::string err;
    auto s = Settings::Load(defaults, user, "", err);
    ASSERT_TRUE(s) << err;
    EXPECT_EQ((*s)["gameConfig"]["Debug"], true);
    EXPECT_EQ((*s)["gameConfig"]["isGuide"], true) << "objects merge key by key";
    EXPECT_EQ((*s)["timePageUrl"], "a");
    s = Settings::Load(defaults, user, over.string(), err);
    ASSERT_TRUE(s) << err;
    EXPECT_EQ((*s)["timePageUrl"], "b");
    EXPECT_EQ((*s)["gameConfig"]["Debug"], false) << "--settings replaces the user copy";
    s = Settings::Load(defaults, dir / "no-user.json", "", err);
    ASSERT_TRUE(s) << "a missing user copy is fine";
}

TEST_F(SettingsTest, BadFilesGiveOneLineNamingTheFile) {
    auto defaults = Write("defaults.json", "{}");
    struct Case {
        std::string text;
        const char* expect;
    } cases[] = {{"{nope", "not valid JSON"}, {"[1, 2]", "not a JSON object"}, {"", "not valid JSON"}};
    for (auto& c : cases) {
        auto bad = Write("bad.json", c.text);
        std::string err;
        EXPECT_FALSE(Settings::Load(defaults, dir / "none", bad.string(), err)) << c.text;
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos);
        err.clear();
        EXPECT_FALSE(Settings::Load(defaults, bad, "", err)) << "a bad user copy is an error too";
    }
    std::string err;
    EXPECT_FALSE(Settings::Load(defaults, dir / "none", (dir / "missing.json").string(), err));
    EXPECT_NE(err.find("cannot be read"), std::string::npos);
}

TEST_F(SettingsTest, DataDirIsCreatedOrRefused) {
    std::string err;
    auto d = Settings::PrepareDataDir((dir / "a" / "b").string(), err);
    ASSERT_TRUE(d) << err;
    EXPECT_TRUE(fs::is_directory(*d));
    auto file = Write("plain", "x");
    EXPECT_FALSE(Settings::PrepareDataDir(file.string(), err));
    EXPECT_NE(err.find("cannot use data folder"), std::string::npos);
}

}  // namespace
