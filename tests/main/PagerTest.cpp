// The main pager and the bottom bar: page switches by tab and by event, the cool-down, locked tabs,
// red dots from the models that exist, the prompt at game start and the bar's slides.
#include "MainScreenFixture.h"
#include "ui/uiec/UIECAnimator.h"
#include "ui/uiec/UIECRunner.h"

namespace mainscreen {
namespace {

using VT = ViewType;

class PagerTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        AddProbe(VT::WorkView);
        AddProbe(VT::LotteryView);
        AddProbe(VT::CommonTipsView);
    }
    void Press(int tab) { ASSERT_TRUE(driver->Tap("#NBarBtn" + std::to_string(tab))); }
    void Slide() { driver->Advance(0.35); }
};

TEST_F(PagerTest, AtStartTheHomePageShowsBetweenEmptyPagesNamedAfterTheirTabs) {
    OpenMainScreen();
    EXPECT_EQ(Pager()->ViewIndex(), 2);
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(PageActive(slot), slot == 2) << slot;
    EXPECT_EQ(engine::Driver::Text("#MainFuncView/MainTF/MainView/Title"), "家园");
    EXPECT_EQ(Pager()->ViewList[0]->viewType, VT::UpgradeView);
    EXPECT_EQ(Bar()->changeCD(), Pager()->AniDuration);
}

// Each tab from the home page: the page it shows, the direction of the slide, and the page left.
TEST_F(PagerTest, EachTabSlidesToItsPageAndLeavesTheOldOneAtTheEnd) {
    Hooks().isLotteryUnlock = [] { return true; };
    OpenMainScreen();
    struct Case {
        int tab;
        float dx;  // MainTF's move
    };
    // Each switch places the target beside the page shown: one page width, to the left for a lower
    // slot, however far apart the slots are.
    const Case cases[] = {{0, 720}, {2, -720}, {1, 720}, {3, -720}, {4, -720}, {2, 720}};
    for (const Case& c : cases) {
        int from = Pager()->ViewIndex();
        float x = MainX();
        Press(c.tab);
        driver->Step();
        EXPECT_TRUE(PageActive(c.tab)) << c.tab;
        EXPECT_TRUE(PageActive(from)) << "the page left stays until the slide ends";
        Slide();
        EXPECT_EQ(Pager()->ViewIndex(), c.tab);
        EXPECT_FALSE(PageActive(from));
        EXPECT_FLOAT_EQ(MainX() - x, c.dx) << c.tab;
        EXPECT_EQ(Bar()->selected(), c.tab);
    }
    // A switch places the target page beside the current one.
    EXPECT_FLOAT_EQ(Pager()->ViewList[2]->node()->rectTransform()->anchoredPosition().x, -MainX());
}

TEST_F(PagerTest, APageSwitchClosesPopupsButTheShownPageNeitherSlidesNorCloses) {
    OpenMainScreen();
    Open(VT::CommonTipsView);
    Raise(VT::MainView);
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::CommonTipsView));
    EXPECT_FALSE(Pager()->IsSliding());

    Raise(VT::WorkView, std::vector<int>{4, 5});
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonTipsView));
    ASSERT_EQ(PageProbe(1)->opens.size(), 1u);
    const auto* arr = std::any_cast<std::vector<int>>(&PageProbe(1)->opens[0].at(0));
    ASSERT_NE(arr, nullptr);
    EXPECT_EQ(*arr, (std::vector<int>{4, 5}));
    EXPECT_EQ(PageProbe(1)->openCount, 1);

    Raise(VT::UpgradeView);  // during the slide: dropped
    Raise(VT::SettingView);  // no page
    Slide();
    EXPECT_EQ(Pager()->ViewIndex(), 1);
}

TEST_F(PagerTest, PressesDuringTheCoolDownOrTheSlideOrOfTheSelectedTabDoNothing) {
    OpenMainScreen();
    Press(2);  // first press: _type is still -1, the pager ignores the page it shows
    driver->Step();
    EXPECT_EQ(Bar()->selected(), 2);
    EXPECT_FALSE(Bar()->memoryBtnRunner->IsRunning());
    driver->Advance(0.35);
    Press(1);
    driver->Advance(0.2);
    Press(0);  // inside the 0.3 s cool-down
    Slide();
    EXPECT_EQ(Pager()->ViewIndex(), 1);
    EXPECT_EQ(Bar()->selected(), 1);
    Press(1);  // the selected tab
    Slide();
    EXPECT_EQ(Pager()->ViewIndex(), 1);
    Press(4);
    EXPECT_TRUE(Bar()->memoryBtnRunner->IsRunning()) << "the memories tab plays its press effect";
    Slide();
    Press(1);
    Slide();

    // The slide may outlast the cool-down (a slower pager): a press during it is refused too.
    Pager()->AniDuration = 1.0f;
    Press(2);
    driver->Advance(0.4);
    Press(0);
    driver->Advance(0.7);
    EXPECT_EQ(Pager()->ViewIndex(), 2);
    EXPECT_EQ(Bar()->selected(), 2);
}

TEST_F(PagerTest, LockedTabsRefuseThePress) {
    OpenMainScreen();
    // The gacha while its model says locked (or is missing): the lock text as a toast.
    Press(3);
    Slide();
    EXPECT_EQ(Pager()->ViewIndex(), 2);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0], Bar()->desc);
    EXPECT_EQ(Bar()->desc.rfind("房间", 0), 0u) << Bar()->desc;
    EXPECT_TRUE(engine::Driver::Shown("#NBarBtn3/lockImage"));

    // The jobs tab while the tutorial window shows a step between 30700 and 40200.
    Hooks().guideViewExists = [] { return true; };
    UIHooks::guideIsEnd = [](int step) { return step == 30700; };
    Press(1);
    Slide();
    EXPECT_EQ(Pager()->ViewIndex(), 2);
    UIHooks::guideIsEnd = [](int) { return true; };
    Press(1);
    Slide();
    EXPECT_EQ(Pager()->ViewIndex(), 1);
}

TEST_F(PagerTest, TheBarFollowsBNavigationBarChangeAndMarksTabZeroForOtherTypes) {
    OpenMainScreen();
    struct Case {
        VT type;
        int tab;
    };
    for (Case c : {Case{VT::LotteryView, 3}, Case{VT::WorkView, 1}, Case{VT::MemoriesView, 4},
                   Case{VT::MainView, 2}, Case{VT::UpgradeView, 0}, Case{VT::SettingView, 0}}) {
        ListenerManager::Trigger(GEventType::BNavigationBarChange, {c.type});
        EXPECT_EQ(Bar()->selected(), c.tab) << ViewTypeName(c.type);
        EXPECT_TRUE(Bar()->BtnList[static_cast<size_t>(c.tab)]->SelBg->activeSelf());
        EXPECT_TRUE(Bar()->spineHelper[static_cast<size_t>(c.tab)]->IsRunning()) << "the tab's effect";
    }
    EXPECT_EQ(Pager()->ViewIndex(), 2) << "the bar never switches the page itself";
    driver->Advance(0.5);
    EXPECT_FLOAT_EQ(Bar()->BtnList[0]->Icon->transform()->localScale().x, 1.1f) << "the effect ends where it began";
}

TEST_F(PagerTest, WithoutThePagerTheBarCoolsDownForThreeTenths) {
    ViewManager::OpenView(VT::BottomNavigationBar);
    driver->Step(2);
    EXPECT_FLOAT_EQ(Bar()->changeCD(), 0.3f);
}

TEST_F(PagerTest, StandingPagesGetTopCallsInsteadOfOpens) {
    AddProbe(VT::UpgradeView, false);
    OpenMainScreen();
    Probe* promote = PageProbe(0);
    EXPECT_TRUE(promote->node()->activeSelf()) << "a page that cannot hide stays active";
    EXPECT_EQ(promote->tops, 1) << "the pager's own OnTop reaches the standing pages";
    Raise(VT::UpgradeView, std::vector<int>{1});
    EXPECT_EQ(promote->tops, 2);
    EXPECT_TRUE(promote->opens.empty());
    Slide();
    Raise(VT::MainView);
    Slide();
    EXPECT_EQ(promote->offTops, 1);
    EXPECT_TRUE(promote->node()->activeSelf());
}

TEST_F(PagerTest, RedDotsComeFromTheModelsThatExistAndMissingOnesShowNone) {
    OpenMainScreen();
    driver->Advance(1.1);
    for (UIRedPoint* d : {Bar()->upgradeRed, Bar()->workRed, Bar()->houseRed, Bar()->lotteryRed, Bar()->memoryRed})
        EXPECT_FALSE(d->IsShown());

    UserData& u = PlayerPrefsManager::userData;
    u.workingData.IsWorking = true;
    u.workingData.TimeLeft = 0;
    u.travelingData = TravelCellData{};
    u.travelingData->isStart = true;
    Hooks().isLotteryRed = [] { return true; };  // red, but the gacha is locked: no dot
    Hooks().isUpgrading = [] { return true; };
    Hooks().isUpgradingOver = [] { return true; };
    Hooks().isMemoryRed = [] { return true; };
    driver->Advance(1.1);
    EXPECT_TRUE(Bar()->workRed->IsShown());
    EXPECT_TRUE(Bar()->houseRed->IsShown());
    EXPECT_TRUE(Bar()->upgradeRed->IsShown());
    EXPECT_TRUE(Bar()->memoryRed->IsShown());
    EXPECT_FALSE(Bar()->lotteryRed->IsShown());

    u.workingData.TimeLeft = 5;
    u.travelingData.reset();
    Hooks().isLotteryUnlock = [] { return true; };
    driver->Advance(1.1);
    EXPECT_FALSE(Bar()->workRed->IsShown());
    EXPECT_FALSE(Bar()->houseRed->IsShown());
    EXPECT_TRUE(Bar()->lotteryRed->IsShown());
}

TEST_F(PagerTest, TheStartPromptOpensThePartnerRewardOrTheSignInWindow) {
    AddProbe(VT::RoleRewardTipsView);
    AddProbe(VT::SignView);
    OpenMainScreen();
    auto prompt = [this] {
        ListenerManager::Trigger(GEventType::ShowRoleRewardView);
        driver->Step();
    };
    InitState();
    SetRoom(3, LockEnum::Open);  // limit 37's condition
    prompt();  // no partner or sign-in model: nothing opens
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::RoleRewardTipsView));
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::SignView));

    bool signed_ = false;
    Hooks().roleRewardTotalIdleTime = [] { return 0.0; };
    Hooks().haveSignToday = [&signed_] { return signed_; };
    SetRoom(3, LockEnum::Lock);
    prompt();
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::SignView));
    SetRoom(3, LockEnum::Open);
    prompt();
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::SignView));
    ViewManager::CloseAllWindows();
    signed_ = true;
    prompt();
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::SignView));

    Hooks().roleRewardTotalIdleTime = [] { return 3600.9; };  // the idle seconds of the table
    prompt();
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::RoleRewardTipsView));
}

TEST_F(PagerTest, TheBarSlidesOutAndInOnceEachAndDropsRequestsDuringASlide) {
    OpenMainScreen();
    auto y = [] { return Bar()->MainNode->rectTransform()->anchoredPosition().y; };
    Bar()->OpenOrHide(true);
    Bar()->OpenOrHide(false);  // during the slide out: dropped
    driver->Advance(0.5);
    EXPECT_FALSE(Bar()->isOpen());
    EXPECT_FLOAT_EQ(y(), -150);
    Bar()->OpenOrHide(true);  // already out
    EXPECT_FLOAT_EQ(y(), -150);
    Bar()->OpenOrHide(false);
    driver->Advance(0.5);
    EXPECT_TRUE(Bar()->isOpen());
    EXPECT_FLOAT_EQ(y(), 0);
}

}  // namespace
}  // namespace mainscreen
