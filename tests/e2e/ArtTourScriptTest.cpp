// A headless tour of the game's pictures: the opening comic, the house with its characters walking,
// the dress-up window and every replay game mid-play. Nowhere may a placeholder box (a sprite with
// no picture) or a clip name be drawn, and no figure may stand without a motion. With HM_SHOTS_DIR
// set, the dress-up run writes the gallery's pictures of its two pages there.
#include <sstream>
#include <string>

#include "PictureCheck.h"
#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "engine/testing/Driver.h"

namespace {

class ArtTourScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        ScriptRunner::Register("pictures-only", &e2e::PicturesOnly);
    }
    void TearDown() override {
        ScriptRunner::Unregister("pictures-only");
        e2e::ScriptTest::TearDown();
    }
    void ExpectNoPlaceholderLines(const std::string& err) { e2e::ExpectNoPlaceholderLines(err); }
};

TEST_F(ArtTourScript, TheComicAndTheHouseDrawOnlyPictures) {
    std::string err;
    std::ostringstream s;
    s << "advance 4\ntap #StartBtnObj\nadvance 1\npictures-only\n"
      << "advance 4\npictures-only\n"  // the second panel
      << "tap #SkipBtnObj\nadvance 2\npictures-only\n"
      << "try wheel #Part_101005 -10 ctrl\nadvance 20\npictures-only\n";  // the characters walking
    ASSERT_EQ(RunScript(s.str(), Url(), err), 0) << err;
    ExpectNoPlaceholderLines(err);
}

// The dress-up window as a player opens it (the debug panel off): chapter 1's fifteenth claim opens
// it, the role window's clothes button shows it; the outfits page, then the rooms page.
TEST_F(ArtTourScript, TheDressUpWindowReachedInPlayDrawsOnlyPictures) {
    e2e::GameCommands game;  // claim
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << "claim 5\n"
      << "tap #btnRole\nadvance 0.5\ntap #RoleView/Bg/btnClothes\nadvance 1\n"
      << "expect-shown #DecorateView/MainNode/BgMsgNode/RoleNode\n"
      << "tap #OutfitItem1\nadvance 0.5\npictures-only\n" << e2e::Shot("dressup.png")
      << "tap #btnRoomPage\nadvance 1\nexpect-shown #RoomPreview\npictures-only\n" << e2e::Shot("dressup_rooms.png");
    ASSERT_EQ(RunScript(s.str(), Url(), err), 0) << err;
    ExpectNoPlaceholderLines(err);
}

// Each replay game (1 to 13), opened from the debug panel and played a while.
class ArtTourGames : public ArtTourScript, public ::testing::WithParamInterface<int> {};

TEST_P(ArtTourGames, AGameMidPlayDrawsOnlyPictures) {
    int n = GetParam();
    std::string button = "MiniGame" + std::to_string(n);
    std::string view = n == 1 ? "MiniGameView" : "MiniGame" + std::to_string(n - 1) + "View";
    debug = true;
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart << "tap #SwitchBtn\nadvance 1\ntap #" << button << "\ntap #SwitchBtn\nadvance 4\n"
      << "expect-shown #" << view << "\n"
      << "try tap #" << view << "/Mask/mask/t/Bt\nadvance 3\npictures-only\n"
      << "press #" << view << "\nadvance 0.5\nrelease #" << view << "\nadvance 2\npictures-only\n";
    ASSERT_EQ(RunScript(s.str(), Url(), err), 0) << err;
    ExpectNoPlaceholderLines(err);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ArtTourGames, ::testing::Range(1, 14));

}  // namespace
