// Build switches from settings: shipped defaults, the debug settings file, bad values.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/BootFixture.h"

namespace {

class GameConfigTest : public BootTest {};

TEST_F(GameConfigTest, ShippedDefaultsAndTheDebugFile) {
    // A reference to the one shared instance, so the changes made by Apply and Reset show through
    // it.
    const GameConfig& c = GameConfig::instance;
    EXPECT_FALSE(c.Debug);
    EXPECT_FALSE(c.Debug2);
    EXPECT_FALSE(c.isAdvert);
    EXPECT_TRUE(c.isGuide);
    EXPECT_EQ(GameConfig::maxSignDay, 7);

    std::ifstream in(std::string(HM_ASSETS_DIR) + "/settings.debug.json");
    ASSERT_TRUE(in);
    GameConfig::Apply(nlohmann::json::parse(in));
    EXPECT_TRUE(c.Debug);
    EXPECT_TRUE(c.Debug2);
    EXPECT_TRUE(c.isAdvert);
    EXPECT_TRUE(c.isShowEventLog);

    GameConfig::Reset();
    EXPECT_FALSE(c.Debug);
}

TEST_F(GameConfigTest, MissingOrWrongValuesKeepTheDefault) {
    engine::LogCapture log;
    // A string and a number given for booleans make the two "wrong type" lines and leave those
    // fields alone; the valid values in the same object are still applied.
    GameConfig::Apply(nlohmann::json::parse(R"({"gameConfig": {"Debug": "yes", "isGuide": false,
        "talkSpeed": 0.25, "passCheckFavor": 1}})"));
    const GameConfig& c = GameConfig::instance;
    EXPECT_FALSE(c.Debug);
    EXPECT_FALSE(c.isGuide);
    EXPECT_FLOAT_EQ(c.talkSpeed, 0.25f);
    EXPECT_FALSE(c.passCheckFavor);
    EXPECT_EQ(log.Count("wrong type"), 2u);
    // Settings without a gameConfig object, or that are no object, change nothing: isGuide keeps
    // the false set above and does not return to its shipped true.
    GameConfig::Apply(nlohmann::json::parse(R"({"other": 1})"));
    GameConfig::Apply(nlohmann::json::array());
    EXPECT_FALSE(c.isGuide);
}

}  // namespace
