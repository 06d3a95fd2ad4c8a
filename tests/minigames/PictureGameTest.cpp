// The photo jigsaw: green over the piece's own slot and red over another, nothing at the match
// distance itself, a filled slot never lit again, a snap or a flight home on release; the window
// from the route event's row through the fade, the shutter and the photo clip to the reward popup
// without a video and the ornament's event completed; a row without a usable photo closes it.
#include "MiniGamesFixture.h"
#include "minigames/NewMask.h"
#include "minigames/PictureGameLogic.h"
#include "minigames/PictureGameView.h"
#include "state/CommonRewardView.h"
#include "state/ItemProxy.h"

namespace minigames {
namespace {

using Tint = PictureGameLogic::Tint;

PictureGameLogic TwoSlots() {
    PictureGameLogic::Piece a, b;
    a.slot = 0, a.home = {0, -300};
    b.slot = 1, b.home = {200, -300};
    return PictureGameLogic({{0, 0}, {200, 0}}, {a, b}, 150);
}

TEST(PictureGameLogicTest, OwnSlotGreenOtherRedBelowTheMatchDistanceOnly) {
    PictureGameLogic g = TwoSlots();
    g.Drag(0, {0, 150});  // exactly at the distance
    EXPECT_EQ(g.slots()[0].tint, Tint::Black);
    EXPECT_FALSE(g.Release(0));
    EXPECT_EQ(g.pieces()[0].pos.y, -300);  // home again

    g.Drag(0, {190, 20});  // over the other slot
    EXPECT_EQ(g.slots()[1].tint, Tint::Red);
    g.Drag(0, {10, 149});  // over its own: the red one goes back to black
    EXPECT_EQ(g.slots()[1].tint, Tint::Black);
    EXPECT_EQ(g.slots()[0].tint, Tint::Green);
    g.Drag(0, {10, 400});  // away: black
    EXPECT_EQ(g.slots()[0].tint, Tint::Black);
    g.Drag(0, {150, 0});  // nearer the wrong slot and let go: back home, nothing lit
    EXPECT_EQ(g.slots()[1].tint, Tint::Red);
    EXPECT_FALSE(g.Release(0));
    EXPECT_EQ(g.slots()[1].tint, Tint::Black);
    EXPECT_EQ(g.pieces()[0].pos.x, 0);
    EXPECT_EQ(g.left(), 2);

    g.Drag(0, {5, 5});
    EXPECT_TRUE(g.Release(0));
    EXPECT_EQ(g.slots()[0].tint, Tint::White);
    EXPECT_EQ(g.left(), 1);
    g.Drag(1, {0, 0});  // over the filled slot: the nearest empty one is too far
    EXPECT_EQ(g.slots()[0].tint, Tint::White);
    EXPECT_EQ(g.slots()[1].tint, Tint::Black);
    g.Drag(1, {120, 0});
    EXPECT_EQ(g.slots()[1].tint, Tint::Green);
    EXPECT_TRUE(g.Release(1));
    EXPECT_TRUE(g.complete());
    EXPECT_FALSE(g.Release(1));  // placed pieces stay
}

class PictureGameViewTest : public MiniGamesTest {
protected:
    PictureGameView* OpenJigsaw(int eventId) {
        ViewManager::OpenView(ViewType::PictureGameView, {1, eventId, ViewAction([this] { ++done; })});
        driver->Step(2);
        return dynamic_cast<PictureGameView*>(ViewManager::GetView(ViewType::PictureGameView));
    }
    // Drags piece `piece` by the pointer onto slot `slot`'s centre.
    bool DragOnto(int piece, int slot) {
        engine::Node* p = engine::Driver::Find("#PictureGameView/prefabRoot/tuPian/piece" + std::to_string(piece));
        engine::Node* s = engine::Driver::Find("#PictureGameView/prefabRoot/tuPian/slot" + std::to_string(slot));
        if (!p || !s) return false;
        engine::Vec2 a = *engine::Driver::Centre(*p), b = *engine::Driver::Centre(*s);
        return driver->Drag("#PictureGameView/prefabRoot/tuPian/piece" + std::to_string(piece), b.x - a.x, b.y - a.y);
    }
    int done = 0;
};

TEST_F(PictureGameViewTest, EveryPieceDraggedHomeTakesThePhotoPaysItAndCompletesTheEvent) {
    PictureGameView* v = OpenJigsaw(4103);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->logic(), nullptr);
    EXPECT_TRUE(v->newMask->isShow);  // the first play teaches
    v->newMask->OnBegin();
    driver->Advance(0.5);
    // A wrong drop by the pointer flies home.
    const auto& pieces = v->logic()->pieces();
    engine::Vec2 home = pieces[0].home;
    ASSERT_TRUE(DragOnto(0, 4));
    driver->Advance(0.3);
    EXPECT_EQ(v->logic()->left(), 9);
    EXPECT_EQ(v->logic()->pieces()[0].pos.x, home.x);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(DragOnto(i, i));
        EXPECT_EQ(v->logic()->left(), 8 - i);
    }
    EXPECT_TRUE(v->logic()->complete());
    EXPECT_FALSE(engine::Driver::Shown("#PictureGameView/takePhotoBtn"));  // after the fade only
    driver->Advance(0.5);
    ASSERT_TRUE(driver->Tap("#PictureGameView/takePhotoBtn"));
    EXPECT_EQ(done, 0);
    double photos = 0;
    driver->Advance(1.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Open(ViewType::PictureGameView));
    ASSERT_TRUE(Open(ViewType::CommonRewardView));
    ASSERT_NE(engine::Driver::Find("#VideoBtn"), nullptr);
    EXPECT_FALSE(engine::Driver::Shown("#VideoBtn"));
    for (int id = 710101; id <= 710106; ++id) photos += static_cast<double>(ItemProxy::GetItemNum(id));
    EXPECT_EQ(photos, 1);
}

TEST_F(PictureGameViewTest, ClosingEarlyKeepsTheEventAndARowWithoutAPhotoCloses) {
    PlayerPrefsManager::userData.isFirstTravelPhotoGame = false;
    PictureGameView* v = OpenJigsaw(4103);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(driver->Tap("#PictureGameView/CloseBtn"));
    driver->Step(2);
    EXPECT_FALSE(Open(ViewType::PictureGameView));
    EXPECT_EQ(done, 0);
    OpenJigsaw(1001);  // PhotoName "0"
    driver->Step(2);
    EXPECT_FALSE(Open(ViewType::PictureGameView));
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace minigames
