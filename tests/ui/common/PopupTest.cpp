/*
 * Opens the confirm dialog, the item window and the explanation window with payloads, taps their
 * nodes by name and checks texts, visible buttons, stacking and the callbacks that ran. A payload
 * is positional: for the dialog it is text, confirm action, cancel action, video action, mood
 * number, then the two button captions. Opening and closing are animated, so a test advances the
 * driver before it expects a window to be gone, and skips that wait where it wants to catch the
 * animation itself.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "support/UiFrameFixture.h"
#include "ui/common/CommonExplainView.h"
#include "ui/common/CommonTipsView.h"
#include "ui/common/ItemInfoView.h"

namespace uiframe {
namespace {

using VT = ViewType;
using engine::Driver;

// Uses the small fixture tables instead of the shipped ones, so the item names and descriptions
// expected below depend on that folder.
class PopupTest : public UiFrameTest {
protected:
    void SetUp() override {
        UiFrameTest::SetUp();
        ASSERT_TRUE(CfgManager::LoadFromRoot(std::string(HM_FIXTURES_DIR) + "/cfg"));
    }
    static CommonTipsView* Tips() {
        return dynamic_cast<CommonTipsView*>(ViewManager::GetView(VT::CommonTipsView));
    }
    // Long enough for an open or a close animation to finish; without it a window that is still
    // shrinking counts as opened.
    void Settle() { driver->Advance(0.4); }
    static bool On(const std::string& target) { return Driver::Shown(target); }
};

TEST_F(PopupTest, TipsShowsConfirmAndCancelAndEachButtonClosesThenRunsItsAction) {
    std::vector<std::string> calls;
    ViewAction ok = [&calls] { calls.push_back("ok"); };
    // The third value is a null cancel action, yet the cancel button still shows; it is the video
    // action that replaces that button, as the video test shows.
    Open(VT::CommonTipsView, {std::string("确认出售?"), ok, nullptr});
    Settle();
    EXPECT_EQ(Driver::Text("#TipsText"), "确认出售?");
    EXPECT_EQ(Driver::Text("#OkBtnText"), "确定");
    EXPECT_EQ(Driver::Text("#CancelBtnText"), "取消");
    EXPECT_TRUE(On("#cancelGo"));
    EXPECT_FALSE(On("#adGo"));

    ASSERT_TRUE(driver->Tap("#cancelGo"));  // no cancel action: it only closes
    Settle();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(driver->log().Contains("请检查音频资源--path---Auto_Click"))
        << "the click sound is asked for";
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonTipsView));

    Open(VT::CommonTipsView, {std::string("再来"), ok, nullptr});
    Settle();
    ASSERT_TRUE(driver->Tap("#okGo"));
    // Checked before settling: the action has already run at the tap, while the window still
    // exists with isClosing set.
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});  // runs while the popup shrinks
    EXPECT_TRUE(Tips()->isClosing);
    Settle();
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonTipsView));
}

TEST_F(PopupTest, TipsButtonsActOncePerOpen) {
    std::vector<std::string> calls;
    ViewAction ok = [&calls] { calls.push_back("ok"); };
    ViewAction cancel = [&calls] { calls.push_back("cancel"); };
    // Each button goes through two opens, one tapped during the open animation and one after it,
    // and each open may add a single call. That gives ok, ok, cancel, cancel in the final list.
    for (const char* button : {"#okGo", "#cancelGo"}) {
        // During the open animation: the first tap acts, the second and a tap on the other button
        // do nothing, and the popup closes once its animation ends.
        Open(VT::CommonTipsView, {std::string("确认?"), ok, cancel});
        // Two frames in, the open animation is still running; settling here would turn this into
        // the second case.
        driver->Step(2);
        ASSERT_TRUE(Tips()->IsAnimating());
        ASSERT_TRUE(driver->Tap(button));
        // The results of the extra taps are not asserted, since it does not matter whether they
        // land, only that no further call is recorded.
        driver->Tap(button);
        driver->Tap(std::string(button) == "#okGo" ? "#cancelGo" : "#okGo");
        // Waits twice because the close follows the open animation, so the two run one after the
        // other.
        Settle();
        Settle();
        EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonTipsView)) << button;
        // During the close animation.
        Open(VT::CommonTipsView, {std::string("确认?"), ok, cancel});
        Settle();
        ASSERT_TRUE(driver->Tap(button));
        ASSERT_TRUE(Tips()->IsCloseAnimating());
        driver->Tap(button);
        Settle();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "ok", "cancel", "cancel"}));
    Open(VT::CommonTipsView, {std::string("又一次"), ok, cancel});  // a new open acts again
    Settle();
    ASSERT_TRUE(driver->Tap("#okGo"));
    EXPECT_EQ(calls.back(), "ok");
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(PopupTest, TipsVideoButtonShowsMoodAndRefillsAndIgnoresPressesWhenExhausted) {
    int left = 2;
    // Captures left by reference, so setting it to 0 further down changes what the next open
    // reads.
    UIHooks::moodRefillsLeft = [&left] { return left; };
    UIHooks::moodRefillsPerDay = [] { return 5; };
    int videos = 0;
    ViewAction video = [&videos] { ++videos; };
    Open(VT::CommonTipsView, {std::string("心情不足"), ViewAction{}, ViewAction{}, video, 30});
    Settle();
    EXPECT_TRUE(On("#adGo"));
    EXPECT_FALSE(On("#cancelGo"));
    EXPECT_EQ(Driver::Text("#moodText"), "30");
    // Refills left over refills per day, both taken from the hooks: 2 and 5.
    EXPECT_EQ(Driver::Text("#timesText"), "2/5次");
    EXPECT_TRUE(On("#canClickAD"));
    ASSERT_TRUE(driver->Tap("#adGo"));
    EXPECT_EQ(videos, 1);
    Settle();

    left = 0;
    Open(VT::CommonTipsView, {std::string("心情不足"), ViewAction{}, ViewAction{}, video, 30});
    Settle();
    EXPECT_TRUE(On("#cantClickAD"));
    EXPECT_FALSE(On("#canClickAD"));
    // The exhausted button still takes the tap, but the video count stays at 1 and the dialog
    // remains open.
    ASSERT_TRUE(driver->Tap("#adGo"));
    Settle();
    EXPECT_EQ(videos, 1);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::CommonTipsView));

    // A later open without a video shows the cancel button with the caller's captions.
    Open(VT::CommonTipsView, {std::string("有未完成的事件"), ViewAction{}, ViewAction{}, nullptr, nullptr,
                              std::string("举行聚会"), std::string("前往事件")});
    // The captions are the sixth and seventh payload values and replace the default ones; they can
    // be read without settling.
    EXPECT_EQ(Driver::Text("#OkBtnText"), "举行聚会");
    EXPECT_EQ(Driver::Text("#CancelBtnText"), "前往事件");
    EXPECT_TRUE(On("#cancelGo"));
    EXPECT_FALSE(On("#adGo"));
}

TEST_F(PopupTest, TipsRefusesAShortPayloadAndKeepsItsCaller) {
    // One value is too few: the open is refused with a log line, and neither the dialog nor the
    // mask may appear.
    Open(VT::CommonTipsView, {std::string("x")});
    EXPECT_TRUE(driver->log().Contains("CommonTipsView: the payload needs"));
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonTipsView));
    EXPECT_FALSE(Mask()->activeSelf());

    int first = 0;
    Open(VT::CommonTipsView, {std::string("first"), ViewAction([&first] { ++first; }), nullptr});
    Settle();
    // Remembered to show that the refused open below does not even move the standing dialog in the
    // stack.
    int seq = Tips()->viewSiblingIndex;
    Open(VT::CommonTipsView, {std::string("second"), ViewAction{}});  // refused: the first dialog stands
    EXPECT_EQ(Tips()->viewSiblingIndex, seq);
    EXPECT_EQ(Driver::Text("#TipsText"), "first");
    // The first caller's action must still be attached; a payload stored before being checked
    // would have lost it.
    ASSERT_TRUE(driver->Tap("#okGo"));
    EXPECT_EQ(first, 1);
}

TEST_F(PopupTest, ItemInfoShowsTheItemAndKeepsItOnAnEmptyPayload) {
    Open(VT::ItemInfoView, {1});
    EXPECT_EQ(Driver::Text("#textName"), "金币");
    EXPECT_EQ(Driver::Text("#textDesc"), "通用货币");
    driver->Step(2);  // the icon arrives (a placeholder here) at the layout's size
    // This pointer is read again after the later opens, so the test relies on them reusing the
    // same window.
    auto* icon = dynamic_cast<ItemInfoView*>(ViewManager::GetView(VT::ItemInfoView))->imageIcon;
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->rectTransform()->size().x, 150);

    // An empty payload keeps the previous item, whereas an unknown id clears the name and icon and
    // logs the id.
    Open(VT::ItemInfoView, {});
    EXPECT_EQ(Driver::Text("#textName"), "金币");
    Open(VT::ItemInfoView, {424242});
    EXPECT_EQ(Driver::Text("#textName"), "");
    EXPECT_EQ(icon->sprite(), nullptr) << "no icon of the previous item";
    EXPECT_TRUE(driver->log().Contains("424242"));

    Open(VT::ItemInfoView, {1});  // an icon still loading when an unknown id opens stays away
    // No frame passes between the two opens, so item 1's icon is still loading. The two steps that
    // delivered it earlier now pass, and the late icon must not appear under the unknown item.
    Open(VT::ItemInfoView, {424242});
    driver->Step(2);
    EXPECT_EQ(icon->sprite(), nullptr);
}

TEST_F(PopupTest, ExplainShowsTitleAndTextAndEmptyForMissingOnes) {
    Open(VT::CommonExplainView, {std::string("规则"), std::string("每天可以举行三次聚会")});
    EXPECT_EQ(Driver::Text("#TitleText"), "规则");
    EXPECT_EQ(Driver::Text("#DesText"), "每天可以举行三次聚会");
    // The missing text has to blank the field, or the rules from the open before would stay under
    // the new title.
    Open(VT::CommonExplainView, {std::string("只有标题")});
    EXPECT_EQ(Driver::Text("#DesText"), "");
}

// The tips, item-info and explanation popups opened over one another, tapped through by name.
TEST_F(PopupTest, ScenarioTapsThroughThreeStackedPopups) {
    int confirmed = 0;
    // Null video and mood values fill the places before the confirm caption, which is the sixth
    // value.
    Open(VT::CommonTipsView, {std::string("要查看物品吗?"), ViewAction([&confirmed] { ++confirmed; }),
                              nullptr, nullptr, nullptr, std::string("查看")});
    Open(VT::ItemInfoView, {2});
    Open(VT::CommonExplainView, {std::string("钻石说明"), std::string("钻石可以购买稀有道具")});
    driver->Advance(0.4);

    // Stacked in open order, the mask under the top one.
    EXPECT_GT(Index(VT::CommonExplainView), Index(VT::ItemInfoView));
    EXPECT_GT(Index(VT::ItemInfoView), Index(VT::CommonTipsView));
    // The mask sits directly below the top window, so with the mask at index n the explanation is
    // at n + 1.
    EXPECT_EQ(Mask()->GetSiblingIndex() + 1, Index(VT::CommonExplainView));
    EXPECT_TRUE(ViewManager::GetView(VT::CommonExplainView)->isTop);

    // Full paths from here on, because the windows share child names such as Bg and btnClose.
    EXPECT_EQ(Driver::Text("#CommonExplainView/Bg/TitleText"), "钻石说明");
    EXPECT_EQ(Driver::Text("#CommonExplainView/Bg/DesText"), "钻石可以购买稀有道具");
    ASSERT_TRUE(driver->Tap("#CommonExplainView/Bg/btnClose"));
    driver->Advance(0.4);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::CommonExplainView));
    // Closing the top window moves the mask down to just below the next one, which keeps the
    // dialog beneath covered.
    EXPECT_EQ(Mask()->GetSiblingIndex() + 1, Index(VT::ItemInfoView));

    EXPECT_EQ(Driver::Text("#ItemInfoView/Bg/textName"), "钻石");
    EXPECT_EQ(Driver::Text("#ItemInfoView/Bg/textDesc"), "珍贵的货币");
    ASSERT_TRUE(driver->Tap("#ItemInfoView/Bg/btnClose"));
    driver->Advance(0.4);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::ItemInfoView));

    EXPECT_EQ(Driver::Text("#CommonTipsView/Bg/TipsText"), "要查看物品吗?");
    EXPECT_EQ(Driver::Text("#OkBtnText"), "查看");
    // The click is sent to the mask node itself, so what lies over it on screen plays no part.
    engine::EventSystem::SendClick(Mask());  // the tips dialog wants an answer: a mask tap does nothing
    driver->Advance(0.4);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::CommonTipsView));
    ASSERT_TRUE(driver->Tap("#CommonTipsView/Bg/okGo"));
    driver->Advance(0.4);
    EXPECT_EQ(confirmed, 1);
    // Once the last window has closed the mask must be off too, or it would go on covering the
    // screen.
    EXPECT_FALSE(ViewManager::HasOpenWindows());
    EXPECT_FALSE(Mask()->activeSelf());
}

}  // namespace
}  // namespace uiframe
