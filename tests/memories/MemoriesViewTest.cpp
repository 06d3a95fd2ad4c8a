// The album's windows on the shipped rows: the tabs a payload picks, the cards' order and buttons,
// the recall refill, a photo wall's photos and series reward, and the collections' pager, each
// reward paid once through the reward popup.
#include "MemoriesFixture.h"
#include "core/events/ListenerManager.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "memories/CollectionCells.h"
#include "memories/CollectionPart.h"
#include "memories/MemoriesView.h"
#include "memories/MemoryCells.h"
#include "memories/MemoryItem.h"
#include "memories/MemoryPart.h"
#include "memories/PageView.h"
#include "memories/PhotoItem.h"
#include "memories/PhotoWallView.h"
#include "memories/PicturePart.h"
#include "state/CommonRewardView.h"
#include "state/RoleProxy.h"
#include "ui/frame/ViewManager.h"

namespace memories {
namespace {

using engine::Driver;

// Opens the album and its photo walls through ViewManager on a new save, then calls the handlers
// of cards, photos and pages or sends a drag, and compares the widgets with the money, the
// diamonds and MemoryProxy's record. Progress is set through the model, before a window opens or
// while it is open, since open windows must follow such changes. Reward handlers are often called
// twice before a frame runs, so a double payment would show in the totals. CloseRewards clears the
// popup a payment leaves behind before a test goes on.
class MemoriesViewTest : public MemoriesTest {
protected:
    void SetUp() override {
        MemoriesTest::SetUp();
        Start();
    }
    MemoriesView* OpenAlbum(const ViewData& data = {}) {
        ViewManager::OpenView(ViewType::MemoriesView, data);
        driver->Step();
        // The cast gives null when the window is not there, which tells a failed open from a good
        // one.
        return dynamic_cast<MemoriesView*>(ViewManager::GetView(ViewType::MemoriesView));
    }
    PhotoWallView* OpenWall(int id) {
        // A wall takes its id as a plain int, unlike the album, whose tab arrives as a vector<int>
        // in the first argument.
        ViewManager::OpenView(ViewType::PhotoWallView, {id});
        driver->Step();
        return dynamic_cast<PhotoWallView*>(ViewManager::GetView(ViewType::PhotoWallView));
    }
    void CloseRewards() {
        // Repeats while a reward popup is still found open after the last close. The bound of four
        // keeps a popup that refuses to close from hanging the test.
        for (int i = 0; i < 4 && ViewManager::IsViewOpened(ViewType::CommonRewardView); ++i) {
            ViewManager::GetView(ViewType::CommonRewardView)->Close(true);
            driver->Advance(1);
        }
    }
    static double Money() { return PlayerPrefsManager::userData.money; }
    // Looks the part up by node name, so the album has to be open before this is called.
    static MemoryPart* Games() { return Driver::Find("#memoryPart")->GetComponent<MemoryPart>(); }
};

TEST_F(MemoriesViewTest, ThePayloadPicksTheTabAndOnlyTheGamesTabStartsFromTheFirstCard) {
    struct Case {
        ViewData data;
        const char* shown;
        bool toStart;
    };
    int toStart = 0;
    ListenerManager::Add(GEventType::RefreshMemoryToStart,
                         {{this, "n"}, [&](const EventArgs&) { ++toStart; }});
    MemoriesView* v = OpenAlbum();
    // 3 picks the collections and 2 the pictures. 4 names no tab of its own and falls to the games
    // without going back to the first card, while an empty argument or none at all opens the games
    // from the start.
    for (const Case& c : std::vector<Case>{{{std::any(std::vector<int>{3})}, "collectionPart", false},
                                           {{std::any(std::vector<int>{2})}, "picturePart", false},
                                           {{std::any(std::vector<int>{4})}, "memoryPart", false},
                                           {{std::any()}, "memoryPart", true},
                                           {{}, "memoryPart", true}}) {
        // Cleared for each case, because opening the album and the earlier cases may already have
        // raised the event.
        toStart = 0;
        // Called on the window that is already open, so each payload must also switch away from
        // the tab the previous case left showing.
        v->OnOpen(c.data);
        for (const char* part : {"memoryPart", "picturePart", "collectionPart"})
            EXPECT_EQ(Driver::Shown(std::string("#") + part), std::string(part) == c.shown)
                << c.shown << " " << part;
        EXPECT_EQ(toStart > 0, c.toStart) << c.shown;
    }
    // The listener holds a reference to a local counter, so it must be gone before the test
    // returns.
    ListenerManager::Remove(GEventType::RefreshMemoryToStart, CallbackKey{this, "n"});
}

TEST_F(MemoriesViewTest, OpenGamesComeFirstAndTheLastCardStaysOnNext) {
    // Unlocked in the order 5, 2 on purpose: the list must sort open games by id, not by the time
    // they opened.
    MemoryProxy::SetGameUnlock(5);
    MemoryProxy::SetGameUnlock(2);
    std::vector<int> ids;
    for (const GameCfg* g : MemoryPart::SortedGames()) ids.push_back(g->Id);
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}));
    OpenAlbum();
    MemoryPart* p = Games();
    // ShowGame takes a game id, while nowSelectedIndex is a place in the sorted list counted from
    // 0: game 13 comes last of thirteen, so the index is 12.
    p->ShowGame(13);
    EXPECT_EQ(p->nowSelectedIndex, 12);
    p->OnBtnNextClick();
    EXPECT_EQ(p->nowSelectedIndex, 12);
    EXPECT_EQ(p->cards.back()->_cfg->Id, 13);
    // There are far fewer cards than games, so a place in this list is not a place in the sorted
    // list.
    EXPECT_LE(p->cards.size(), 2u);
    p->ShowGame(99);  // not in the list: the same card again
    EXPECT_EQ(p->nowSelectedIndex, 12);
}

TEST_F(MemoriesViewTest, AReachedGradeIsClaimedOnceFromItsCardAndTheDotsClear) {
    // Reaching a grade also opens the game, so game 1 leads the sorted list and owns the front
    // card.
    MemoryProxy::SetGameScoreLevelUnlock(1, 0);
    OpenAlbum();
    MemoryItem* card = Games()->cards.front();
    ASSERT_EQ(card->_cfg->Id, 1);
    EXPECT_TRUE(card->grades[0].btn->interactable());
    EXPECT_TRUE(card->grades[0].red->activeSelf());
    EXPECT_FALSE(card->grades[1].btn->interactable());
    EXPECT_TRUE(Games()->imageRed->activeSelf());
    EXPECT_TRUE(Games()->gamePreviewTfList[0]->imageRed->activeSelf());  // the overview entry of game 1
    EXPECT_TRUE(MemoriesView::instance->imageGameRed->activeSelf());
    double before = Money();
    // The claim has to be recorded by the first call, since the second follows before any frame
    // has run: 100 is paid, not 200.
    card->OnGradeClick(0);
    card->OnGradeClick(0);
    card->OnGradeClick(1);  // not reached
    driver->Step();
    EXPECT_EQ(Money(), before + 100);  // pool 9010
    EXPECT_FALSE(card->grades[0].btn->node()->activeSelf());
    EXPECT_TRUE(card->grades[0].imageGot->activeSelf());
    EXPECT_FALSE(Games()->imageRed->activeSelf());
    EXPECT_FALSE(Games()->gamePreviewTfList[0]->imageRed->activeSelf());
    EXPECT_FALSE(MemoriesView::instance->imageGameRed->activeSelf());
    EXPECT_TRUE(MemoryProxy::GetGameScoreGotState(1, 0));
}

TEST_F(MemoriesViewTest, TheStartButtonSpendsNothingAndARefillVideoAddsWithoutCap) {
    MemoryProxy::SetGameUnlock(1);
    RoleProxy::SetAtt(AttType::RecallValue, 100);
    OpenAlbum();
    MemoryPart* p = Games();
    EXPECT_EQ(Driver::Text("#memoryPart/textMemoryNum"), "100/100");
    p->cards.front()->OnStartMemoryClick();  // enough: the replays are not in this build
    EXPECT_EQ(RoleProxy::GetAtt(AttType::RecallValue), 100);
    EXPECT_FALSE(p->memoryResumePart->activeSelf());
    RoleProxy::SetAtt(AttType::RecallValue, 5);
    p->cards.front()->OnStartMemoryClick();  // short: the refill panel, nothing spent
    EXPECT_TRUE(p->memoryResumePart->activeSelf());
    EXPECT_EQ(RoleProxy::GetAtt(AttType::RecallValue), 5);
    // Starts from a full value, so that a refill held to the limit would show as 100.
    RoleProxy::SetAtt(AttType::RecallValue, 100);
    p->OnBtnAddMemoryClick();
    EXPECT_EQ(Driver::Text("#memoryPart/memoryResumePart/textHyz"), "x20");
    p->OnResumeMemoryClick();
    p->OnResumeMemoryClick();  // the panel is gone: a second tap asks for no video
    driver->Step();
    // 100 + 20 = 120: one refill, above the limit. A second grant would make 140.
    EXPECT_EQ(RoleProxy::GetAtt(AttType::RecallValue), 120);
    EXPECT_EQ(Driver::Text("#memoryPart/textMemoryNum"), "120/100");
}

TEST_F(MemoriesViewTest, APhotoWallPaysEachFirstClickAndItsSeriesOnce) {
    const PhotoWallCfg& w = Wall(1);
    Own({w.PhotoId[0], w.PhotoId[1]});
    OpenAlbum({std::any(std::vector<int>{2})});
    EXPECT_EQ(Driver::Text("#PictureItem1/textGotNum"), "(2/6)");
    // The dot marks photos that are owned but not yet clicked; the wall itself is far from
    // complete.
    EXPECT_TRUE(Driver::Find("#PictureItem1/imageRed")->activeSelf());
    PhotoWallView* v = OpenWall(1);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->photos.size(), 6u);
    // While photos are missing, the button is off and its caption comes from the grey label, which
    // later switches to the claimed text.
    EXPECT_FALSE(v->btnReward->interactable());
    EXPECT_TRUE(v->textGray->node()->activeSelf());
    EXPECT_EQ(v->textGray->text(), "领取");

    double before = Money();
    v->photos[0]->OnPhotoClick();  // first click: its reward
    v->photos[0]->OnPhotoClick();  // a second tap shows it large
    v->photos[2]->OnPhotoClick();  // not owned: nothing
    driver->Step();
    EXPECT_EQ(Money(), before + 300);  // pool 9401
    EXPECT_TRUE(v->bigPhotoView->activeSelf());
    EXPECT_FALSE(v->photos[0]->imageRed->activeSelf());
    EXPECT_TRUE(MemoryProxy::IsItemFirstClick(w.PhotoId[0]));
    CloseRewards();

    // Grants the first two photos again as well; the wall asks only that each photo is owned. The
    // button must come on in the open window without a reopen or a frame.
    Own(w.PhotoId);  // the last photos arrive while the window is open
    EXPECT_TRUE(v->btnReward->interactable());
    // The same variable now holds diamonds, as the series reward is checked by them.
    before = PlayerPrefsManager::userData.diamond;
    v->OnBtnRewardClick();
    EXPECT_EQ(v->textGray->text(), "已领取");  // at once, before the popup closes
    EXPECT_FALSE(v->btnReward->interactable());
    // A second claim while the first popup is still pending: the total below must grow by 20, not
    // 40.
    v->OnBtnRewardClick();
    driver->Advance(1);
    EXPECT_EQ(PlayerPrefsManager::userData.diamond, before + 20);  // pool 9411: 1000 gold, 20 diamonds
    EXPECT_TRUE(MemoryProxy::isPhotoWallRewardClick(1));
}

TEST_F(MemoriesViewTest, PhotoPlacesAreTwoNumbersAndLaterWallsShareTheLastBackground) {
    EXPECT_EQ(PictureItem::BackgroundName(1), "pho_beijing");
    EXPECT_EQ(PictureItem::BackgroundName(3), "pho_shanghai");
    EXPECT_EQ(PictureItem::BackgroundName(4), "pho_lasa");
    EXPECT_EQ(PictureItem::BackgroundName(9), "pho_lasa");
    float x = 0, y = 0;
    EXPECT_TRUE(PhotoItem::ParsePos("-160,230", x, y));
    EXPECT_EQ(x, -160);
    EXPECT_EQ(y, 230);
    // Empty, no comma, a missing second or first number, letters, and one number too many: each
    // must be refused as a whole.
    for (const char* bad : {"", "12", "1,", ",2", "a,b", "1,2,3"})
        EXPECT_FALSE(PhotoItem::ParsePos(bad, x, y)) << bad;
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::PhotoWallView));
    ViewManager::OpenView(ViewType::PhotoWallView, {99});  // no such wall: nothing opens
    driver->Step();
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::PhotoWallView));
}

TEST_F(MemoriesViewTest, TheCollectionPagerTurnsOnLongDragsAndToTheHouseChosenInTheOverview) {
    struct Case {
        int from;
        float d;
        int to;
    };
    // The turn starts at 216 units: -215 stays and -216 goes on to page 1. Dragging left moves
    // forward and dragging right moves back, so 216 from page 3 gives 2. At both ends the page
    // holds: 7 is the last of eight, and 0 has none before it.
    for (const Case& c :
         std::vector<Case>{{0, -215, 0}, {0, -216, 1}, {3, 216, 2}, {7, -400, 7}, {0, 300, 0}})
        EXPECT_EQ(PageView::IndexAfterDrag(c.from, c.d, 8), c.to) << c.from << " " << c.d;
    EXPECT_EQ(PageView::IndexAfterDrag(2, -300, 3), 2);  // never past the last page

    OpenAlbum({std::any(std::vector<int>{3})});
    driver->Step();
    auto* part = Driver::Find("#collectionPart")->GetComponent<CollectionPart>();
    ASSERT_TRUE(driver->Drag("#houseScroll/DragArea", -300, 0));  // a finger's drag turns one page
    EXPECT_EQ(part->pageView->curIndex, 1);
    EXPECT_EQ(part->nowIndex, 1);
    // The indexes change as soon as the finger lifts, while the content is still gliding. A page
    // is 640 wide, so page 1 rests at -640.
    driver->Advance(0.5);  // the glide reaches the page
    EXPECT_FLOAT_EQ(part->houseContent->rectTransform()->anchoredPosition().x, -640);
    part->OnZlClick();
    // Entries count from 0 and house ids from 1, so entry 4 is house 5.
    part->previeList[4]->OnItemClick();
    EXPECT_FALSE(part->previewObj->activeSelf());
    // The part, the pager and the row of toggles each hold the current page, and a jump from the
    // overview has to move all of them.
    EXPECT_EQ(part->nowIndex, 4);
    EXPECT_EQ(part->pageView->curIndex, 4);
    EXPECT_TRUE(part->pageView->toggleArray[4]->imageFront->activeSelf());
    EXPECT_FALSE(part->pageView->toggleArray[0]->imageFront->activeSelf());

    // House 5 complete: the button turns on, pays once and reads "已领取" at once.
    EXPECT_FALSE(part->btnReward->interactable());
    Own(House(5).ItemId);
    EXPECT_TRUE(part->btnReward->interactable());
    double before = Money();
    part->OnBtnRewardClick();
    // Comes before any frame, so the total below must rise by 4000 once, not 8000.
    part->OnBtnRewardClick();
    EXPECT_EQ(part->textGray->text(), "已领取");
    driver->Step();
    EXPECT_EQ(Money(), before + 4000);  // pool 9425
    CloseRewards();

    // A piece: its first click pays, the next shows its information.
    CollectionItem* piece = part->houseTfList[4]->collectionTfList[0];
    // Read again, because the series reward has just raised the money.
    before = Money();
    piece->JumpInfoView();
    driver->Step();
    EXPECT_EQ(Money(), before + 500);  // pool 9402
    CloseRewards();
    piece->JumpInfoView();
    driver->Step();
    EXPECT_EQ(Money(), before + 500);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::ItemInfoView));
}

}  // namespace
}  // namespace memories
