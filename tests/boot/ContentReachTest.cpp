// Everything the game builds can be reached in play, on the shipped tables and the whole game's
// registration: each built replay game opens from an option of an event that play offers (and no
// option opens a game that is not built), each map opens with a car level the car reaches, each
// collection piece is sold by a souvenir shop of a map in reach, each wall photo is taken by a
// jigsaw of a map in reach, each ornament event is of a kind the route window opens, and each task
// of those kinds asks for something reachable. Taking one game's options out of the tables is
// caught.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BootFlowFixture.h"
#include "ContentPaths.h"
#include "boot/GameFeatures.h"
#include "config/CfgFile.h"
#include "support/TableOverlay.h"

namespace {

using ContentReach = BootDriverTest;

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// The shipped rows of `file` without those for which `drop` holds (cells split at '^').
template <class Drop>
std::string ShippedWithout(const std::string& file, Drop drop) {
    std::string text = CfgFile::Read(std::filesystem::path(HM_ASSETS_DIR) / "Cfg" / "Auto" / file).value_or("");
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream cs(line);
        for (std::string c; std::getline(cs, c, '^');) cells.push_back(c);
        if (!drop(cells)) out += line + "\n";
    }
    return out;
}

TEST_F(ContentReach, EveryBuiltGameMapCollectionAndTaskHasAPathInTheShippedContent) {
    ASSERT_TRUE(hmtest::LoadShippedOver({}));
    GameFeatures::RegisterAll();
    boottest::ContentPaths paths;
    EXPECT_EQ(Joined(paths.Problems()), "");
    EXPECT_TRUE(paths.EventOffered(2001)) << "the tutorial's work event";
    for (int g = 1; g <= MiniGameTable::kCount; ++g) {
        if (MiniGameTable::IsBuilt(g)) {
            EXPECT_TRUE(paths.GameReached(g)) << g;
        }
    }
}

TEST_F(ContentReach, AGameWhoseOptionsAreGoneAMapPastTheTopCarAndAnUnsoldPieceAreNamed) {
    // Game 4's options out; the last car row out (map 6 then needs a level the car never reaches);
    // piece 720804 no longer sold.
    auto option = [](const std::vector<std::string>& c) { return c.size() > 5 && c[4] == "1" && c[5] == "4"; };
    auto lastCar = [](const std::vector<std::string>& c) { return !c.empty() && c[0] == "7"; };
    auto piece = [](const std::vector<std::string>& c) { return c.size() > 5 && c[5] == "720804"; };
    ASSERT_TRUE(hmtest::LoadShippedOver({{"RandomEventsOptions.txt", ShippedWithout("RandomEventsOptions.txt", option)},
                                         {"Transportation.txt", ShippedWithout("Transportation.txt", lastCar)},
                                         {"Commodity.txt", ShippedWithout("Commodity.txt", piece)}}));
    GameFeatures::RegisterAll();
    std::string problems = Joined(boottest::ContentPaths().Problems());
    EXPECT_NE(problems.find("replay game 4: no option of an event offered in play opens it"), std::string::npos) << problems;
    EXPECT_NE(problems.find("map 6: no car level opens it"), std::string::npos) << problems;
    EXPECT_NE(problems.find("collection 8: piece 720804 is sold by no shop"), std::string::npos) << problems;
}

TEST_F(ContentReach, AnOptionOfAGameNotBuiltIsNamed) {
    std::string options = ShippedWithout("RandomEventsOptions.txt", [](auto&) { return false; }) +
                          "90^4002^9^9300125^1^14^0^0^0^0\n";  // no game 14
    ASSERT_TRUE(hmtest::LoadShippedOver({{"RandomEventsOptions.txt", options}}));
    GameFeatures::RegisterAll();
    std::string problems = Joined(boottest::ContentPaths().Problems());
    EXPECT_NE(problems.find("option 90: opens game 14, which is not built"), std::string::npos) << problems;
}

TEST_F(ContentReach, AnOrnamentEventOfAKindTheRouteDoesNotOpenAPhotoNoJigsawTakesAndATwoPhotoJigsawAreNamed) {
    // The roadside talk made a game kind 7; the jigsaw of map 2's first photo gone.
    auto talkOrJigsaw = [](const std::vector<std::string>& c) { return !c.empty() && (c[0] == "4101" || c[0] == "4121"); };
    std::string events = ShippedWithout("RandomEvents.txt", talkOrJigsaw) + "4101^411^9300014^4^1^0^0^0^0^1010^4001^100^-1^7^0^0^0^0\n";
    // The jigsaw of map 3's first photo may give a second one.
    std::string drops = ShippedWithout("Drop.txt", [](auto&) { return false; }) + "9301312^9301310^2^3^710302^1^100^0\n";
    ASSERT_TRUE(hmtest::LoadShippedOver({{"RandomEvents.txt", events}, {"Drop.txt", drops}}));
    GameFeatures::RegisterAll();
    std::string problems = Joined(boottest::ContentPaths().Problems());
    EXPECT_NE(problems.find("ornament 101: event 4101 is of game type 7, which the route window does not open"),
              std::string::npos) << problems;
    EXPECT_NE(problems.find("photo wall 2: photo 710201 is taken by no jigsaw of a map in reach"), std::string::npos)
        << problems;
    EXPECT_NE(problems.find("event 4131: its photo drop 9301310 gives 2 photos"), std::string::npos) << problems;
    EXPECT_EQ(problems.find("photo wall 1:"), std::string::npos) << problems;
}

}  // namespace
