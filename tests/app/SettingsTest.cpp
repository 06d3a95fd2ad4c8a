/*
 * Checks how settings are read, layered and applied, using files written to a temporary folder and
 * the shipped defaults. Load starts from the defaults and lays one more file over them: the
 * override if one is given, else the user copy if it exists. A file that cannot be read or parsed
 * fails the load with a one-line message, while a wrong value or unknown key inside a good file is
 * only logged and the shipped value stays. Applying settings changes engine-wide state, so the
 * test that does it resets that state at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Settings.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when the path is returned. Binary mode keeps the bytes as given, and a second call with the
    // same name replaces the file.
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    // Must stay above `dir`, which refers to the path inside it: members are initialised in the
    // order they are declared.
    hmtest::TempDir tmp{"settings"};
    const fs::path& dir = tmp.path();
};

TEST_F(SettingsTest, ShippedDefaultsParseWithDebugSwitchesOff) {
    std::string err;
    auto s = Settings::ReadObject(fs::path(HM_ASSETS_DIR) / "settings.json", err);
    ASSERT_TRUE(s) << err;
    EXPECT_TRUE((*s)["timePageUrl"].is_string());
    EXPECT_TRUE((*s)["activityUrl"].is_string());
    // A missing switch fails as well: `[]` on a missing key gives null, which is not equal to
    // false.
    for (const char* k : {"Debug", "Debug2", "isAdvert"}) EXPECT_EQ((*s)["gameConfig"][k], false) << k;
}

// Only the JSON value true turns plain HTTP on; the text "yes" does not. That case follows the one
// with true, so it also shows that each call sets the switch anew and does not leave the earlier
// value in place.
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
        // Refusal holds a value when the address is refused and is empty when it may be used.
        EXPECT_EQ(engine::Http::Refusal("http://example.com/").has_value(), !c.allowed) << c.json;
    }
    // The switch belongs to the engine, not the fixture, so it would otherwise leak into later
    // tests.
    engine::Http::Reset();
}

// The user copy changes one key of `gameConfig`, so the other key there and the top-level address
// must survive. With an override the user copy is not read at all, which is why `Debug` falls back
// to false.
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
        // The user copy named here does not exist, which is allowed, so the error can only come
        // from the bad file.
        EXPECT_FALSE(Settings::Load(defaults, dir / "none", bad.string(), err)) << c.text;
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos);
        err.clear();
        EXPECT_FALSE(Settings::Load(defaults, bad, "", err)) << "a bad user copy is an error too";
    }
    std::string err;
    // Unlike the user copy, a file passed as the override has to exist.
    EXPECT_FALSE(Settings::Load(defaults, dir / "none", (dir / "missing.json").string(), err));
    EXPECT_NE(err.find("cannot be read"), std::string::npos);
}

TEST_F(SettingsTest, HostileFilesAreRefusedInOneLine) {
    auto defaults = Write("defaults.json", "{}");
    // The brackets are balanced, so this is valid JSON and only the depth limit can refuse it. It
    // is placed under a key below to keep the top level an object.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The text value alone fills kMaxBytes, so the key and quotes around it push the file over the
    // limit.
    std::string big = "{\"timePageUrl\": \"" + std::string(Settings::kMaxBytes, 'x') + "\"}";
    // `/dev/zero` never ends, so reading must stop at the limit instead of waiting for the end of
    // the file. In the NUL case the text before the NUL is the complete object `{}`, which a
    // parser stopping there would accept; the message counts bytes from 0, giving byte 2.
    struct Case {
        std::string file;
        const char* expect;
    } cases[] = {
        {Write("deep.json", "{\"a\": " + deep + "}").string(), "nested deeper than 16 levels"},
        {Write("big.json", big).string(), "larger than 1024 KiB"},
        {"/dev/zero", "larger than 1024 KiB"},
        {dir.string(), "it is a folder"},
        {Write("nul.json", std::string("{}\0{\"a\": 1", 11)).string(), "a NUL byte at byte 2"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_FALSE(Settings::Load(defaults, dir / "none", c.file, err)) << c.file;
        EXPECT_NE(err.find(c.expect), std::string::npos) << err.substr(0, 200);
        EXPECT_NE(err.find(c.file), std::string::npos) << err.substr(0, 200);
        // Keeps the message short even when the file is huge, so its content cannot be quoted in
        // full.
        EXPECT_LT(err.size(), 300u);
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
    std::string err;
    // Brackets inside a text are not nesting: the real depth here is 5, the outer object and four
    // arrays.
    auto ok = Write("deep-ok.json", R"({"gameConfig": {"Debug": true}, "z": [[[["[[[[[[[[[[[[[[[[[["]]]]})");
    EXPECT_TRUE(Settings::Load(defaults, dir / "none", ok.string(), err)) << err;
}

// Each overlay has one bad entry, and the load must still succeed. A null does not delete the key,
// as it would in a JSON merge patch, but keeps the shipped value. Key names are case-sensitive, so
// `timePageURL` is unknown and leaves `timePageUrl` untouched.
TEST_F(SettingsTest, BadKeysAreLoggedByNameAndTheShippedDefaultsStay) {
    auto defaults = fs::path(HM_ASSETS_DIR) / Settings::kFileName;
    struct Case {
        std::string overlay;
        std::string log;  // the line that names the key
        const char* key;  // where the merged settings keep their shipped value
    } cases[] = {
        {R"({"allowPlainHttp": "true"})", "allowPlainHttp must be true or false, not \"true\"",
         "/allowPlainHttp"},
        {R"({"analytics": 5})", "analytics must be an object, not 5", "/analytics"},
        {R"({"analytics": {"jsonLinesFile": 1}})", "analytics.jsonLinesFile must be true or false",
         "/analytics/jsonLinesFile"},
        {R"({"timePageUrl": 80})", "timePageUrl must be a text", "/timePageUrl"},
        {R"({"gameConfig": null})", "gameConfig is null, the shipped defaults are kept", "/gameConfig"},
        {R"({"gameConfig": {"talkSpeed": 1e308}})", "gameConfig.talkSpeed must be between 0 and 1",
         "/gameConfig/talkSpeed"},
        {R"({"gameConfig": {"talkSpeed": -0.5}})", "gameConfig.talkSpeed must be between 0 and 1",
         "/gameConfig/talkSpeed"},
        {R"({"gameConfig": {"Debug": null}})", "gameConfig.Debug is null", "/gameConfig/Debug"},
        {R"({"timePageURL": "http://127.0.0.1/"})", "unknown key timePageURL, ignored", "/timePageUrl"},
        {R"({"gameConfig": {"debug": true}})", "unknown key gameConfig.debug, ignored", "/gameConfig/Debug"},
    };
    // `at` on a const value throws for a missing key, so absence is turned into null; a key
    // missing from both sides then compares equal.
    auto at = [](const nlohmann::json& j, const char* key) {
        nlohmann::json::json_pointer p(key);
        return j.contains(p) ? j.at(p) : nlohmann::json();
    };
    std::string err;
    auto shipped = Settings::ReadObject(defaults, err);
    ASSERT_TRUE(shipped) << err;
    for (auto& c : cases) {
        auto file = Write("over.json", c.overlay);
        // Made anew for each case so that a line logged by an earlier one cannot satisfy the
        // checks.
        engine::LogCapture log;
        auto s = Settings::Load(defaults, dir / "none", file.string(), err);
        ASSERT_TRUE(s) << c.overlay << ": " << err;
        EXPECT_TRUE(log.Contains(c.log)) << c.overlay << (log.Lines().empty() ? "" : ": " + log.Lines()[0]);
        EXPECT_TRUE(log.Contains(file.string())) << "the line names the file";
        EXPECT_EQ(at(*s, c.key), at(*shipped, c.key)) << c.overlay;
    }
}

TEST_F(SettingsTest, DataDirIsCreatedOrRefused) {
    std::string err;
    // Neither "a" nor "b" exists yet, so missing parents have to be created too.
    auto d = Settings::PrepareDataDir((dir / "a" / "b").string(), err);
    ASSERT_TRUE(d) << err;
    EXPECT_TRUE(fs::is_directory(*d));
    // A plain file already holds this path, so no folder can be made there.
    auto file = Write("plain", "x");
    EXPECT_FALSE(Settings::PrepareDataDir(file.string(), err));
    EXPECT_NE(err.find("cannot use data folder"), std::string::npos);
}

}  // namespace
