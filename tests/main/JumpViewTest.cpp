// The get-more popup: its forms (money and diamond with the free claim then videos, mood and spirit
// videos, other items with links, the gift hint), refusals, the grant of a video and the closes
// that the tutorial hangs on.
#include "MainScreenFixture.h"
#include "core/platform/CommonSDK.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "main/CommonJumpView.h"
#include "state/CurrencyProxy.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "ui/frame/UIHelper.h"

namespace mainscreen {
namespace {

using VT = ViewType;
using engine::Driver;

// A video service whose answers the test gives, later and as often as it likes.
struct DeferredSdk : CommonSDK {
    // Callbacks stay in request order and are not removed when called, so a test can answer one
    // video twice or answer an old one late.
    std::vector<std::function<void(bool)>> pending;
    // Nothing is answered here. A reward can come only when the test calls the stored callback,
    // which separates asking for a video from being paid for it.
    void CreateRewardVideo(const std::function<void(bool)>& cb, const std::string&, const std::string&) override {
        pending.push_back(cb);
    }
};

class JumpViewTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        InitState();
        OpenMainScreen();
    }
    // The data is the item id and the needed count; -999 asks for the gift hint and an empty list
    // redraws the last item. Calling this while the popup is open switches it to the new form.
    void OpenPopup(const ViewData& d) {
        ViewManager::OpenView(VT::CommonJumpView, d);
        driver->Advance(0.4);
    }
    // A failed ASSERT leaves only this helper, not the calling test, so the checks after a missed
    // tap still run and may fail too.
    void Tap(const std::string& target) {
        Platform::isCanClick = true;  // each video request of a test passes the 3 s gate
        ASSERT_TRUE(driver->Tap(target)) << target;
        driver->Step();
    }
    static CommonJumpView* Popup() { return dynamic_cast<CommonJumpView*>(ViewManager::GetView(VT::CommonJumpView)); }
    static bool On(const std::string& t) { return Driver::Shown("#CommonJumpView/Bg/" + t); }
    // A missing text yields "?", which makes the comparison fail with a readable value instead of
    // reading an empty optional.
    static std::string Text(const std::string& t) { return Driver::Text("#CommonJumpView/Bg/" + t).value_or("?"); }
    static CurrencyInfo& Refills() { return PlayerPrefsManager::userData.Currency; }
};

TEST_F(JumpViewTest, MoneyOffersTheFreeClaimFirstThenVideos) {
    ASSERT_EQ(HouseProxy::NextUnlockFloor, 2) << "a new save: floor 1 open, refill rows of sub-id 1";
    // The 500 passed as the need is not what is displayed: the amount comes from the drop row, as
    // the change to x1000 after the claim shows.
    OpenPopup({1, 500});
    EXPECT_TRUE(On("FreeBtnObj"));
    EXPECT_FALSE(On("ViewBtnObj"));
    EXPECT_FALSE(On("IconNode/ItemNumNode"));
    EXPECT_FALSE(On("GetBtnObj_1"));
    EXPECT_EQ(Text("IconNode/CurrencyNumText"), "x500");  // drop 5001, sub 1
    EXPECT_EQ(Text("IconNode/ItemNameText"), "金币");

    double money = PlayerPrefsManager::userData.money;
    Tap("#FreeBtnObj");
    EXPECT_DOUBLE_EQ(PlayerPrefsManager::userData.money, money + 500);
    EXPECT_FALSE(On("FreeBtnObj"));
    EXPECT_TRUE(On("ViewBtnObj"));
    EXPECT_EQ(Text("TimesText"), "3/3次");
    EXPECT_EQ(Text("IconNode/CurrencyNumText"), "x1000");  // drop 5003, sub 1
    // The button is hidden by now and cannot be tapped, so the handler is called directly. It has
    // to check the remaining free claims itself.
    Popup()->OnFreeBtnClick();  // a second press reaching the handler claims nothing
    EXPECT_DOUBLE_EQ(PlayerPrefsManager::userData.money, money + 500);

    Tap("#ViewBtnObj");
    // 500 from the free claim plus 1000 from the video. The free claim left the video count at 3,
    // and only the video lowers it to 2.
    EXPECT_DOUBLE_EQ(PlayerPrefsManager::userData.money, money + 1500);
    EXPECT_EQ(Text("TimesText"), "2/3次");
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::CommonJumpView)) << "the popup stays open";
}

TEST_F(JumpViewTest, DiamondWithoutVideosLeftIsGrayAndDoesNothing) {
    // Both counters are emptied before opening: with a free claim left, the popup would show the
    // free form and not the video button.
    Refills().DiamondFreeTimes = 0;
    Refills().DiamondLimitTimes = 0;
    auto* sdk = new DeferredSdk;
    // Platform takes ownership; the raw pointer is kept only to look at the requests and holds
    // until the SDK is replaced.
    Platform::commonSDK.reset(sdk);
    OpenPopup({2, 0});
    EXPECT_TRUE(On("ViewBtnObj"));
    EXPECT_TRUE(Popup()->ViewBtnBg->gray());
    EXPECT_TRUE(On("ViewBtnObj/UnViewBtnText"));
    EXPECT_FALSE(On("ViewBtnObj/ViewBtnText"));
    EXPECT_EQ(Text("TimesText"), "0/3次");
    EXPECT_EQ(Popup()->ViewBtnOutLine->effectColor(), engine::Color::Black());
    // The gray button is still shown and takes the tap, so it is the handler that must stop the
    // request.
    Tap("#ViewBtnObj");
    EXPECT_TRUE(sdk->pending.empty()) << "no video is asked for";
}

TEST_F(JumpViewTest, MoodAndSpiritRefillByVideoAndCountDown) {
    struct Case {
        int item;
        AttType att;
        // A pointer to the daily counter lets one loop check both items and shows that each spends
        // its own count.
        int CurrencyInfo::*left;
        const char* name;
    };
    for (Case c : {Case{107, AttType::Mood, &CurrencyInfo::MoodLimitTimes, "心情值"},
                   Case{106, AttType::Spirit, &CurrencyInfo::SpiritLimitTimes, "体力值"}}) {
        // From 50, one video's 30 gives the 80 checked below.
        RoleProxy::SetAtt(c.att, 50);
        OpenPopup({c.item, 0});
        EXPECT_EQ(Text("IconNode/ItemNameText"), c.name);
        EXPECT_EQ(Text("IconNode/CurrencyNumText"), "x30");
        EXPECT_EQ(Text("TimesText"), "3/3次");
        EXPECT_FALSE(On("FreeBtnObj"));
        Tap("#ViewBtnObj");
        EXPECT_EQ(RoleProxy::GetAtt(c.att), 80) << c.name;
        EXPECT_EQ(Refills().*c.left, 2);
        EXPECT_EQ(Text("TimesText"), "2/3次");
        ViewManager::CloseAllWindows();
    }
}

TEST_F(JumpViewTest, OtherItemsShowHeldAndNeededAndTheirLinks) {
    // Holding 2 of the 3 needed puts the popup in its short state, which decides the color of the
    // held count.
    ItemProxy::AddItem(200001, 2);
    OpenPopup({200001, 3});
    EXPECT_TRUE(On("IconNode/ItemNumNode"));
    EXPECT_FALSE(On("IconNode/CurrencyNumText"));
    EXPECT_EQ(Text("IconNode/ItemNumNode/ItemHasNum"), "2");
    EXPECT_EQ(Text("IconNode/ItemNumNode/ItemNeedNum"), "3");
    // The short count in the game's red (the theme may darken it to read on its panel).
    engine::Color held = Popup()->ItemHasNum->color();
    EXPECT_GT(held.r, 2 * held.g);
    EXPECT_GT(held.r, 2 * held.b);
    EXPECT_FALSE(On("GetBtnObj_1")) << "linkType 0";
    EXPECT_TRUE(On("GetBtnObj_2"));
    EXPECT_EQ(Text("GetBtnObj_2/GetBtnText_2"), "参加活动");
    EXPECT_EQ(Text("ViewBtnObj/ViewBtnText"), "获得5个");
    EXPECT_FALSE(On("TimesText"));
    EXPECT_FALSE(Popup()->ViewBtnBg->gray());

    Tap("#ViewBtnObj");  // no daily count for items
    Tap("#ViewBtnObj");
    // 2 held plus two videos of 5 make 12. That covers the 3 needed, so the count leaves its red
    // for the first limit color.
    EXPECT_EQ(ItemProxy::GetItemNum(200001), 12);
    EXPECT_EQ(Text("IconNode/ItemNumNode/ItemHasNum"), "12");
    EXPECT_EQ(Popup()->ItemHasNum->color(), UIHelper::LimitTextColor[0]);

    // A gift's two links go through the router (both targets are locked on a new save).
    OpenPopup({300001, 0});
    EXPECT_EQ(Text("GetBtnObj_1/GetBtnText_1"), "去抽奖");
    EXPECT_EQ(Text("GetBtnObj_2/GetBtnText_2"), "去旅游");
    // A locked target only shows a toast and leaves the popup open, which is why the second link
    // can be tapped right after.
    Tap("#GetBtnObj_1");
    Tap("#GetBtnObj_2");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"抽奖未开启!", "旅游未开启!"}));
}

TEST_F(JumpViewTest, TheGiftHintPointsToTravelAndTheGacha) {
    // The money form comes first so that the hint has an icon and a claim button to hide; opened
    // alone, it could not show that leftovers are cleared.
    OpenPopup({1, 0});
    OpenPopup({-999});
    EXPECT_TRUE(On("TipsNode"));
    EXPECT_FALSE(On("IconNode"));
    EXPECT_FALSE(On("FreeBtnObj"));
    EXPECT_FALSE(On("ViewBtnObj"));
    EXPECT_EQ(Text("GetBtnObj_1/GetBtnText_1"), "旅游获得");
    EXPECT_EQ(Text("GetBtnObj_2/GetBtnText_2"), "抽奖获得");
    // Only the gacha is unlocked. The travel link therefore still ends in a toast, while the
    // second link moves the pager to page 3 and closes the popup.
    Hooks().isLotteryUnlock = [] { return true; };
    AddProbe(VT::LotteryView);
    Tap("#GetBtnObj_1");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"旅游未开启!"}));
    Tap("#GetBtnObj_2");
    driver->Advance(0.4);
    EXPECT_EQ(Pager()->ViewIndex(), 3);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonJumpView));
}

TEST_F(JumpViewTest, UnknownIdsAreRefusedAndAnEmptyOpenRedrawsTheLastItem) {
    engine::LogCapture log;
    OpenPopup({123456, 1});
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonJumpView));
    EXPECT_TRUE(log.Contains("item id 123456 has no item row"));
    // The refused id must not have been remembered, or this empty open would have an item to draw.
    OpenPopup({});
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonJumpView)) << "nothing shown before";

    OpenPopup({107, 0});
    ViewManager::CloseAllWindows();
    // The redraw has to read the counter again; keeping the old text would show 3/3.
    Refills().MoodLimitTimes = 1;  // changed while it was shut
    OpenPopup({});
    EXPECT_EQ(Popup()->id(), 107);
    EXPECT_EQ(Text("TimesText"), "1/3次");
    OpenPopup({123456});  // refused: the popup keeps what it shows
    EXPECT_EQ(Popup()->id(), 107);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::CommonJumpView));
}

TEST_F(JumpViewTest, AVideoGrantsOnceToTheItemItWasAskedForEvenAfterAReopen) {
    auto* sdk = new DeferredSdk;
    Platform::commonSDK.reset(sdk);
    RoleProxy::SetAtt(AttType::Mood, 10);
    OpenPopup({107, 0});
    Tap("#ViewBtnObj");
    ASSERT_EQ(sdk->pending.size(), 1u);
    // The pending video belongs to item 107 while the popup's id becomes 1. The reward must follow
    // the item stored with the request, not the one on display.
    OpenPopup({1, 0});  // the popup now shows money
    double money = PlayerPrefsManager::userData.money;
    sdk->pending[0](false);  // a failed video grants nothing
    EXPECT_EQ(RoleProxy::GetAtt(AttType::Mood), 10);
    // The earlier failure did not use up the request, so this answer pays 30 and mood goes from 10
    // to 40. A second payment would make it 70 and take the counter to 1.
    sdk->pending[0](true);
    sdk->pending[0](true);  // a second answer for the same video
    EXPECT_EQ(RoleProxy::GetAtt(AttType::Mood), 40);
    EXPECT_EQ(Refills().MoodLimitTimes, 2);
    EXPECT_DOUBLE_EQ(PlayerPrefsManager::userData.money, money);
    EXPECT_EQ(Popup()->id(), 1);
    EXPECT_TRUE(On("FreeBtnObj")) << "the money form is left as it was";

    // An answer after the popup is gone still grants.
    Tap("#FreeBtnObj");
    Tap("#ViewBtnObj");
    ViewManager::CloseView(VT::CommonJumpView, true, true);
    driver->Step(2);
    // Read again because the free claim has just added to it; the last request is the money video,
    // worth 1000.
    money = PlayerPrefsManager::userData.money;
    sdk->pending.back()(true);
    EXPECT_DOUBLE_EQ(PlayerPrefsManager::userData.money, money + 1000);
}

TEST_F(JumpViewTest, TutorialClosesAndTheUnlockStepAfterClosing) {
    int shownStep = 0;
    Hooks().guideViewExists = [] { return true; };
    // With the tutorial at this step a free claim closes the popup, whereas without it the popup
    // stays open for the videos.
    Hooks().guideCurStep = [] { return CommonJumpView::kGuideFreeStep; };
    Hooks().guideShow = [&shownStep](int step) { shownStep = step; };
    OpenPopup({1, 0});
    Tap("#FreeBtnObj");
    driver->Advance(0.4);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonJumpView)) << "the free claim of step 42900 closes";
    EXPECT_EQ(shownStep, 0);

    // The unlock step is prepared by three things: the building window is open, the check hook
    // says yes, and the popup then closes.
    AddProbe(VT::BuildingUnlockView);
    Open(VT::BuildingUnlockView);
    Hooks().checkGuide701Start = [] { return true; };
    OpenPopup({107, 0});
    Popup()->Close(false);
    // The step comes with a delay: not yet at 0.3 s after the close, but shown by 0.6 s.
    driver->Advance(0.3);
    EXPECT_EQ(shownStep, 0);
    driver->Advance(0.3);
    EXPECT_EQ(shownStep, CommonJumpView::kGuideUnlockStep);
}

TEST_F(JumpViewTest, AnItemInfoLinkOpensTheItemPopup) {
    AddProbe(VT::ItemInfoView);
    engine::Node* n = engine::Node::CreateUI("Link", ViewManager::GetLayerGameObject(ViewLayer::Tips));
    // The node is built by hand and needs a size and a target image for the tap to land on it.
    n->rectTransform()->SetSizeDelta({100, 100});
    auto* img = n->AddComponent<engine::Image>();
    n->AddComponent<engine::Button>()->SetTargetGraphic(img);
    n->AddComponent<JumpItemInfoView>()->itemId = 106;
    driver->Step();
    ASSERT_TRUE(driver->Tap("#Link"));
    driver->Step();
    // The link passes its item id as the first argument of the opening, read here from the probe's
    // latest one.
    EXPECT_EQ(ViewIntArg(ProbeOf(VT::ItemInfoView)->opens.back(), 0), 106);
}

}  // namespace
}  // namespace mainscreen
