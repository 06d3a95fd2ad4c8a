// The route travel window over a trip of map 1 with a talk at ornament 101 (road point 3) and a
// souvenir shop at ornament 102 (road point 6): walks that ignore taps and the close button until
// they end, a tap where the party stands, the board's result that opens the shop, a shop closed
// twice, a photo ornament whose jigsaw completes its event, an ornament event of a game with no
// window, and the result that pays once and ends the trip once; a reopened window puts the party back without walking.
#include "TravelFixture.h"
#include "engine/testing/Driver.h"
#include "minigames/HappyClearanceView.h"
#include "minigames/MinigamesFeature.h"
#include "minigames/PictureGameView.h"
#include "state/CommonRewardView.h"
#include "travel/NewTravelDataProxy.h"
#include "travel/NewTravelingView.h"
#include "travel/SouvenirShopProxy.h"
#include "travel/SouvenirShopView.h"
#include "ui/frame/ViewManager.h"

namespace travel {
namespace {

class RouteWindowTest : public TravelTest {
protected:
    // The trip is written by hand and not drawn, so its ornaments and events are the same on each
    // run. The fields are set after Start, which runs the features' inits, so nothing done there
    // can overwrite them.
    void SetUp() override {
        TravelTest::SetUp();
        Start({}, {&MinigamesFeature::Register});
        D().carID = 1;
        NewTravelData& t = D().newTravelData;
        t.isTraveling = true;
        t.mapID = 1;
        t.mapBackgroundImage = "map_1";
        t.mapNameImage = "map_title_1";
        t.teamID = {1, 2};
        t.reward = 7401;
        // Each pair is an ornament id and its road point, in road order.
        t.travelItemID = {{{101, 3}}, {{102, 6}}};
        RandomEventData talk, shop;
        talk.ID = 4101;
        talk.sceneType = 4;
        // The type decides what an arrival opens. In these cases -1 is a talk, 1 the board
        // followed by the shop, 2 the jigsaw, and 7 a game that has no window.
        talk.newMinigameType = -1;
        shop.ID = 4102;
        shop.sceneType = 4;
        shop.newMinigameType = 1;
        talk.isNewTravel = shop.isNewTravel = true;
        // Keys and values pair by position, 101 with the talk and 102 with the shop event. A case
        // that adds an event must push to both lists.
        t.itemEventDataListKey = {101, 102};
        t.itemEventDataListValue = {talk, shop};
        t.souvenirItemDataListKey = {102};
        SouvenirShopData s;
        // Both goods cost 30, so a budget of 50 pays for one of them and leaves 20. The -1 in the
        // sixth place means the board has not been played yet.
        s.value0 = {1, 1, 100, 30, 1, -1, 0, 0, 0};
        s.value1 = {1, 2, 5, 30, 1, -1, 0, 0, 0};
        s.value2 = {0, 0, 0, 0, 0, -1, 0, 0, 0};
        t.souvenirItemDataListValue = {s};
    }
    NewTravelingView* Open() {
        ViewManager::OpenView(ViewType::NewTravelingView, {});
        driver->Step();
        return NewTravelingView::instance;
    }
    // How often event `id` was completed on map 1.
    static int Completed(int id) {
        // The counts are two levels of parallel lists: the outer pair goes from map id to a
        // record, the inner pair from event id to a count. Both loops stop at the shorter list of
        // a pair.
        const UserData& u = D();
        for (size_t m = 0; m < u.travelingEventCountIndex.size() && m < u.travelingEventCountData.size(); ++m) {
            if (u.travelingEventCountIndex[m] != 1) continue;
            const TravelEventData& e = u.travelingEventCountData[m];
            for (size_t k = 0; k < e.randomEventDataIndex.size() && k < e.randomEventDataValue.size(); ++k)
                if (e.randomEventDataIndex[k] == id) return e.randomEventDataValue[k];
        }
        // An event that was never recorded reads as 0, so a case can ask for it without checking
        // that a record exists.
        return 0;
    }
    // This gives null when the window is not open or is of another class, so the cases assert on
    // it before each use.
    static HappyClearanceView* Board() {
        return dynamic_cast<HappyClearanceView*>(ViewManager::GetView(ViewType::HappyClearanceView));
    }
    // With no toast on screen this returns empty text, so a missing toast shows up as a failed
    // comparison.
    static std::string Toast() { return engine::Driver::Text("#ToastLayout/ToastItem(Clone)/ToastTipsText").value_or(""); }
};

TEST_F(RouteWindowTest, AWalkIgnoresTapsAndTheCloseButtonAndATapWhereThePartyStandsActsAtOnce) {
    NewTravelingView* v = Open();
    ASSERT_NE(v, nullptr);
    v->OnItemClick(102);
    EXPECT_TRUE(v->IsMoving());
    // The target point is stored when the walk starts, not on arrival. A window closed and opened
    // later can therefore place the party without replaying the walk.
    EXPECT_EQ(D().newTravelData.roadCoordinate, 6);
    v->OnItemClick(101);  // during the walk
    v->OnClose();
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::NewTravelingView));
    // The tap on 101 came during the walk, so the party is still bound for 102.
    EXPECT_EQ(D().newTravelData.standOnItemID, 102);
    driver->Advance(3);
    ASSERT_NE(Board(), nullptr);  // the shop's budget comes from the board first
    EXPECT_TRUE(v->IsPlayingNewMinigame());
    Board()->OnClose();  // left early: the event waits
    driver->Advance(0.5);
    EXPECT_FALSE(v->IsMoving());
    EXPECT_FALSE(v->IsPlayingNewMinigame());
    EXPECT_NE(NewTravelDataProxy::GetItemEvent(102), nullptr);
    // Taken once the walk is over. It is the reference for the second tap and for the reopened
    // window.
    engine::Vec2 at = v->RolePosition(1);
    v->OnItemClick(102);  // already there: no walk, the board at once
    EXPECT_FALSE(v->IsMoving());
    EXPECT_NEAR(v->RolePosition(1).x, at.x, 0.01);
    // Two frames are far too short for a walk, so the board being there shows that it opened
    // without one.
    driver->Step(2);
    ASSERT_NE(Board(), nullptr);
    Board()->OnClose();
    driver->Advance(0.5);

    // The same call was ignored during the walk. Now it closes the window, but the trip goes on.
    v->OnClose();
    driver->Step();
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::NewTravelingView));
    EXPECT_TRUE(D().newTravelData.isTraveling);
    NewTravelingView* again = Open();  // back at road point 6, without walking
    driver->Advance(1);
    EXPECT_FALSE(again->IsMoving());
    EXPECT_NEAR(again->RolePosition(1).x, at.x, 0.01);
    EXPECT_NEAR(again->RolePosition(1).y, at.y, 0.01);
}

TEST_F(RouteWindowTest, TheBoardsScoreOpensTheShopWhoseCloseCompletesTheEventOnce) {
    NewTravelingView* v = Open();
    v->OnItemClick(102);
    driver->Advance(3);
    ASSERT_NE(Board(), nullptr);
    Board()->OnClose();  // closed early
    driver->Step(2);
    // Closing the board early gives no score, so the budget stays at -1, not 0, and the shop stays
    // shut.
    EXPECT_EQ(SouvenirShopProxy::Budget(102), -1);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::SouvenirShopView));
    // Raising the event stands in for playing the board to its end; the 50 it carries becomes the
    // shop's budget.
    ListenerManager::Trigger(GEventType::NewTravelingNewMiniGameComplete, {1, 50, true});
    driver->Step();
    EXPECT_EQ(SouvenirShopProxy::Budget(102), 50);
    ASSERT_NE(SouvenirShopView::instance, nullptr);
    D().money = 0;
    SouvenirShopView::instance->OnClickBuy(0);
    // The second tap must neither charge nor grant. One purchase leaves 50 - 30 = 20 and 100
    // money; a second would give 200 money.
    SouvenirShopView::instance->OnClickBuy(0);  // a double tap
    driver->Advance(3);
    SouvenirShopView::instance->OnClickBuy(1);  // 20 left of a price of 30
    driver->Step();
    // The toast says that there are not enough points.
    EXPECT_EQ(Toast(), "积分不足");
    EXPECT_EQ(D().money, 100);
    EXPECT_EQ(SouvenirShopProxy::Budget(102), 20);
    SouvenirShopView::instance->OnClose();
    // The second close comes before a frame has passed, so it reaches the same window. The count
    // of 1 below shows that it does not complete the event again.
    SouvenirShopView::instance->OnClose();
    driver->Step();
    EXPECT_EQ(Completed(4102), 1);
    EXPECT_EQ(NewTravelDataProxy::GetItemEvent(102), nullptr);
    // Completing the event removes the shop along with it, so neither can be entered a second
    // time.
    EXPECT_EQ(SouvenirShopProxy::Find(102), nullptr);
}

TEST_F(RouteWindowTest, APhotoOrnamentsJigsawCompletesItsEventWhenThePhotoIsTaken) {
    NewTravelData& t = D().newTravelData;
    RandomEventData photo;
    photo.ID = 4103;
    photo.sceneType = 4;
    photo.newMinigameType = 2;
    photo.isNewTravel = true;
    // The new ornament and its event become the third entry of their lists, the event's key and
    // value at the same position.
    t.travelItemID.push_back({{103, 9}});
    t.itemEventDataListKey.push_back(103);
    t.itemEventDataListValue.push_back(photo);
    D().isFirstTravelPhotoGame = false;
    NewTravelingView* v = Open();
    v->OnItemClick(103);
    driver->Advance(3);
    PictureGameView* game = PictureGameView::instance;
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->logic(), nullptr);
    for (int i = 0; i < 9; ++i) {
        // Piece i belongs in slot i. Dragging only moves it there; the release that follows
        // reports the piece as dropped, so both calls are needed for each of the nine pieces.
        game->logic()->Drag(i, game->logic()->slots()[static_cast<size_t>(i)].pos);
        game->OnPieceRelease(i);
    }
    driver->Advance(0.5);
    game->OnTakePhoto();
    // The event is still pending right after the tap and completes during the next 1.5 seconds,
    // when the reward takes the place of the jigsaw.
    EXPECT_NE(NewTravelDataProxy::GetItemEvent(103), nullptr);
    driver->Advance(1.5);
    EXPECT_EQ(NewTravelDataProxy::GetItemEvent(103), nullptr);
    EXPECT_EQ(Completed(4103), 1);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::CommonRewardView));
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::PictureGameView));
}

TEST_F(RouteWindowTest, AnOrnamentEventOfAGameWithNoWindowToastsAndStaysPending) {
    NewTravelData& t = D().newTravelData;
    RandomEventData odd;
    odd.ID = 4103;
    odd.sceneType = 4;
    odd.newMinigameType = 7;
    odd.isNewTravel = true;
    t.travelItemID.push_back({{103, 9}});
    t.itemEventDataListKey.push_back(103);
    t.itemEventDataListValue.push_back(odd);
    NewTravelingView* v = Open();
    v->OnItemClick(103);
    driver->Advance(3);
    EXPECT_EQ(Toast(), "小游戏暂未开放");
    // The event is neither removed nor counted, so the ornament stays open for a later tap. The
    // toast says that the game is not available yet.
    EXPECT_NE(NewTravelDataProxy::GetItemEvent(103), nullptr);
    EXPECT_EQ(Completed(4103), 0);
}

TEST_F(RouteWindowTest, GivingUpPaysTheResultOnceAndAVideoPaysAgainWithoutEndingTwice) {
    NewTravelingView* v = Open();
    v->OnEndBt();
    driver->Step();
    EXPECT_TRUE(engine::Driver::Shown("#NewTravelingView/eventWarningBT"));
    // Counting starts after the warning is up, so that only raises from the ending itself are
    // included.
    int* ends = Count(GEventType::CarStateChange);
    D().money = 0;
    v->OnGiveup();
    v->OnGiveup();
    driver->Advance(1);
    auto* reward = dynamic_cast<CommonRewardView*>(ViewManager::GetView(ViewType::CommonRewardView));
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(D().newTravelData.isTraveling);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::NewTravelingView));
    // The sum comes from the tables, so it is kept and not written as a fixed number. It also
    // exposes a double payment: if the two taps paid x each, this would be 2x, and the video's x
    // would make 3x instead of the 4x expected below.
    long long paid = static_cast<long long>(D().money);
    EXPECT_GT(paid, 0);
    reward->OnVideoClick();
    driver->Advance(1);
    EXPECT_EQ(static_cast<long long>(D().money), 2 * paid);
    EXPECT_EQ(*ends, 1) << "the trip ends once";
}

TEST_F(RouteWindowTest, WithNoEventLeftTheResultWaitsUntilTheWindowIsOnTop) {
    D().newTravelData.itemEventDataListKey.clear();
    D().newTravelData.itemEventDataListValue.clear();
    ViewManager::OpenView(ViewType::NewTravelingView, {});
    ViewManager::OpenView(ViewType::TravelPreView, {});  // a window above it
    // Two seconds are more than the wait that ends the trip further down, so the trip still
    // running shows that the other window holds it back.
    driver->Advance(2);
    EXPECT_TRUE(D().newTravelData.isTraveling);
    // The wait is counted from here, when the window comes on top. After 0.5 seconds the trip
    // still runs, and after 1.1 seconds in all it has ended.
    ViewManager::CloseView(ViewType::TravelPreView, true);
    driver->Advance(0.5f);
    EXPECT_TRUE(D().newTravelData.isTraveling);
    driver->Advance(0.6f);
    EXPECT_FALSE(D().newTravelData.isTraveling);
}

}  // namespace
}  // namespace travel
