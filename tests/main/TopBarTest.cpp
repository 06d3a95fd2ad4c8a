// The top bar: readouts following RoleAttChange, the add buttons, the countdown, the role button's
// red dot and its one timer, the long-screen drop, the head slide and the two small widgets.
#include "MainScreenFixture.h"
#include "engine/render/Render.h"
#include "engine/ui/Image.h"
#include "main/CommonJumpView.h"
#include "main/TopMsgBar.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "ui/widgets/ProgressBar.h"

namespace mainscreen {
namespace {

using VT = ViewType;
using engine::Driver;

// Drives the top bar inside the main screen and reads the outcome from node paths, the bar's own
// fields and the opens recorded by probe windows. SetUp prepares the state but leaves the bar
// closed, so a test puts its own probes and hooks in place before it calls OpenBar. Attribute
// values change through RoleProxy and reach the bar as RoleAttChange, which redraws the readouts
// at once. The countdown and the red dot hang on one-second refreshes instead, so those tests
// advance the clock by a second or more before they look.
class TopBarTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        AddProbe(VT::RoleView);
        InitState();
    }
    void OpenBar() {
        ViewManager::OpenView(VT::TopMsgBar);
        driver->Step(2);
    }
    // Reads the static instance on each call, so a bar that was closed and opened again is picked
    // up without a stale pointer.
    static TopMsgBar* Bar() { return TopMsgBar::instance; }
    // Stores the value before raising the event, because the readouts take their numbers from the
    // model when the event arrives. The announced type is a separate argument, since storing and
    // announcing are two steps here.
    static void Set(AttType t, int v, AttType raised) {
        RoleProxy::SetAtt(t, v);
        ListenerManager::Trigger(GEventType::RoleAttChange, {raised});
    }
};

TEST_F(TopBarTest, ReadoutsRedrawOnlyForTheirOwnAttributes) {
    OpenBar();
    EXPECT_EQ(Driver::Text("#MoodItem/ValueText"), "100/100");
    EXPECT_FLOAT_EQ(Bar()->moodItem->PGBar->progress(), 1);

    RoleProxy::SetAtt(AttType::Mood, 40);  // raises RoleAttChange [Mood] itself
    EXPECT_EQ(Driver::Text("#MoodItem/ValueText"), "40/100");
    EXPECT_FLOAT_EQ(Bar()->moodItem->PGBar->progress(), 0.4f);
    EXPECT_EQ(Driver::Text("#SpiritItem/ValueText"), "100/100");

    // A change of another type leaves the mood readout as it was; its own limit redraws it.
    PlayerPrefsManager::userData.roleAttDic[6].Value = 30;  // Mood, behind the model's back
    // The direct write above raised no event, so the label still holds 40. Had the bar redrawn on
    // this unrelated type, it would already read 30/100.
    ListenerManager::Trigger(GEventType::RoleAttChange, {AttType::Accelerate});
    EXPECT_EQ(Driver::Text("#MoodItem/ValueText"), "40/100");
    ListenerManager::Trigger(GEventType::RoleAttChange, {AttType::AttMood});
    EXPECT_EQ(Driver::Text("#MoodItem/ValueText"), "30/100");

    // A limit of 0 with a positive value fills the bar; a value above the limit stops at full.
    Set(AttType::AttMood, 0, AttType::AttMood);
    EXPECT_EQ(Driver::Text("#MoodItem/ValueText"), "30/0");
    EXPECT_FLOAT_EQ(Bar()->moodItem->PGBar->progress(), 1);
    // Spirit is still 100, so the plain ratio would be 100/50 = 2; the bar has to stop at 1.
    Set(AttType::AttSpirit, 50, AttType::AttSpirit);
    EXPECT_FLOAT_EQ(Bar()->spiritItem->PGBar->progress(), 1);
}

TEST_F(TopBarTest, AddButtonsToastWhenFullElseOpenTheGetMorePopup) {
    AddProbe(VT::CommonJumpView);
    OpenBar();
    // Both attributes start at their limit of 100, which is why these taps give toasts, in tap
    // order, and no popup.
    ASSERT_TRUE(driver->Tap("#MoodItem/btnAdd"));
    ASSERT_TRUE(driver->Tap("#SpiritItem/btnAdd"));
    driver->Step();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"心情已满", "体力已满"}));
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonJumpView));

    struct Case {
        AttType value;
        const char* button;
        int item;
    };
    for (Case c : {Case{AttType::Mood, "#MoodItem/btnAdd", 107}, Case{AttType::Spirit, "#SpiritItem/btnAdd", 106}}) {
        // One point below the limit is enough to turn the toast into the popup.
        RoleProxy::SetAtt(c.value, 99);
        ASSERT_TRUE(driver->Tap(c.button));
        driver->Step();
        ASSERT_TRUE(ViewManager::IsViewOpened(VT::CommonJumpView)) << c.item;
        // The probe keeps every open it has seen, so the latest one belongs to this case.
        const ViewData& d = ProbeOf(VT::CommonJumpView)->opens.back();
        EXPECT_EQ(ViewIntArg(d, 0), c.item);
        EXPECT_EQ(ViewIntArg(d, 1), 0);
        // Without this the popup of the mood case would still be open, and the spirit case would
        // pass even if its button did nothing.
        ViewManager::CloseAllWindows();
    }
}

TEST_F(TopBarTest, TheCountdownHidesWhileFullAndReturnsAtTheNextSecond) {
    OpenBar();
    driver->Advance(1.1);
    EXPECT_FALSE(Driver::Shown("#MoodItem/RecovertText"));
    RoleProxy::SetAtt(AttType::Mood, 99);
    EXPECT_FALSE(Driver::Shown("#MoodItem/RecovertText")) << "only the one-second refresh shows it";
    driver->Advance(1.0);
    EXPECT_TRUE(Driver::Shown("#MoodItem/RecovertText"));
    std::string t = Driver::Text("#MoodItem/RecovertText").value_or("");
    // The expected seconds come from the model rather than a fixed number, so no frame may run
    // between reading the label and this line.
    EXPECT_EQ(t, std::to_string(RoleProxy::GetCDStep(AttType::Mood)) + "s");
    EXPECT_FALSE(Driver::Shown("#SpiritItem/RecovertText"));
}

TEST_F(TopBarTest, TheRoleDotFollowsGiftsAndTheBarKeepsOneTimerAcrossEnables) {
    OpenBar();
    EXPECT_FALSE(Bar()->RoleRedPoint->activeSelf());
    // Kept in a local because the bar resets its own id to 0 when disabled, and the old id is
    // needed to ask whether the timer is really gone.
    int timer = Bar()->redPointTimer();
    EXPECT_NE(timer, 0);
    ItemProxy::AddItem(300001, 1);  // a gift, and the gift window not shown this run
    driver->Advance(1.1);
    EXPECT_TRUE(Bar()->RoleRedPoint->activeSelf());
    // The gift is still owned; the dot needs both a gift and a gift window not yet opened, so this
    // flag alone turns it off.
    RoleProxy::IsGiftViewOpened = true;
    driver->Advance(1.1);
    EXPECT_FALSE(Bar()->RoleRedPoint->activeSelf());

    Bar()->node()->SetActive(false);
    EXPECT_EQ(Bar()->redPointTimer(), 0);
    EXPECT_FALSE(ScheduleHelper::IsScheduled(timer));
    // Changed while the bar is inactive and has no timer, so only the recomputation at enable can
    // light the dot again.
    RoleProxy::IsGiftViewOpened = false;
    Bar()->node()->SetActive(true);
    EXPECT_TRUE(Bar()->RoleRedPoint->activeSelf()) << "recomputed at enable";
    int again = Bar()->redPointTimer();
    EXPECT_TRUE(ScheduleHelper::IsScheduled(again));
    // A further call must keep the running timer. A new id here would mean that repeated calls
    // stack timers, of which disabling could stop just the last.
    Bar()->CheckRedPoint();
    EXPECT_EQ(Bar()->redPointTimer(), again);
}

TEST_F(TopBarTest, TheRoleButtonOpensTheRoleWindowAndStopsTheCamera) {
    int cameraOff = 0;
    Hooks().cameraOff = [&cameraOff] { ++cameraOff; };
    OpenBar();
    ASSERT_TRUE(driver->Tap("#btnRole"));
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::RoleView));
    EXPECT_TRUE(ProbeOf(VT::RoleView)->opens.back().empty());
    EXPECT_EQ(cameraOff, 1);
}

TEST_F(TopBarTest, ATallScreenMovesTheBarDownByForty) {
    struct Case {
        float w, h, y;
    };
    // 1920/1080 is about 1.78 and leaves the bar in place; 2340/1080 is about 2.17 and counts as
    // tall. The y axis points up, so -40 is a move down.
    for (Case c : {Case{1080, 1920, 0}, Case{1080, 2340, -40}}) {
        // The window's aspect decides: here an offscreen picture of that size.
        ASSERT_TRUE(engine::Render::Init({.backend = engine::RenderBackend::Offscreen,
                                          .width = static_cast<int>(c.w),
                                          .height = static_cast<int>(c.h)}));
        OpenBar();
        EXPECT_FLOAT_EQ(Bar()->MainObj->rectTransform()->anchoredPosition().y, c.y) << c.h;
        // Closes the bar so that the next case opens it under its own picture size.
        ViewManager::CloseView(VT::TopMsgBar, true, true);
        driver->Step(2);
    }
}

TEST_F(TopBarTest, TheHeadSlidesOutAndInAndDropsRequestsThatChangeNothing) {
    OpenBar();
    auto x = [] { return Bar()->HeadNode->rectTransform()->anchoredPosition().x; };
    Bar()->HideHead(false);  // already in
    Bar()->HideHead(true);
    // Dropped rather than queued: half a second later the head rests at -500 instead of returning
    // to 0. The same request is accepted below, once the slide is over.
    Bar()->HideHead(false);  // during the slide
    driver->Advance(0.5);
    EXPECT_FALSE(Bar()->isHeadOpen());
    EXPECT_FLOAT_EQ(x(), -500);
    Bar()->HideHead(false);
    driver->Advance(0.5);
    EXPECT_TRUE(Bar()->isHeadOpen());
    EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(TopBarTest, BenefitLabelsAndMenuTabs) {
    engine::Node* n = engine::Node::CreateUI("Tips");
    auto* tips = n->AddComponent<BenefitTips>();
    tips->textNum = n->AddComponent<engine::Text>();
    // Whole numbers lose their decimals (2.0 gives "+2"), and 0.1f must not show the digits of its
    // inexact float value.
    for (auto [num, text] : {std::pair{1.5f, "+1.5"}, {2.0f, "+2"}, {0.1f, "+0.1"}, {12.25f, "+12.25"}}) {
        tips->SetUI(num);
        EXPECT_EQ(tips->textNum->text(), text);
    }

    auto* menu = n->AddComponent<TopMenuItem>();
    menu->imageMenuBg = engine::Node::CreateUI("Bg", n)->AddComponent<engine::Image>();
    menu->imageMenuSelBg = engine::Node::CreateUI("SelBg", n)->AddComponent<engine::Image>();
    menu->textTitle = tips->textNum;
    menu->RefeshUI(true);
    EXPECT_FALSE(menu->imageMenuBg->node()->activeSelf());
    EXPECT_TRUE(menu->imageMenuSelBg->node()->activeSelf());
    EXPECT_FLOAT_EQ(n->transform()->localScale().x, 1.1f);
    menu->RefeshUI(false);
    EXPECT_TRUE(menu->imageMenuBg->node()->activeSelf());
    EXPECT_FLOAT_EQ(n->transform()->localScale().x, 0.9f);
    // The test created this node itself, outside any window, so it also has to destroy it; both
    // backgrounds hang below it.
    engine::Node::Destroy(n);
}

}  // namespace
}  // namespace mainscreen
