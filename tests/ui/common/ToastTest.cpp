/*
 * Exercises the toast manager by showing messages and then moving a simulated clock past their
 * lifetime. Messages go in through the static ShowToast, and the tests read the outcome from two
 * places: the manager's item list and the cards under its layout group. The list is checked right
 * after the clock moves, the cards after one further frame.
 */
#include "support/UiFrameFixture.h"

namespace uiframe {
namespace {

using engine::Driver;

class ToastTest : public UiFrameTest {
protected:
    static size_t Shown() { return ToastManager::Items().size(); }
    static int Cards() { return ToastManager::instance()->toastLayoutGroup->childCount(); }
};

TEST_F(ToastTest, TipsToastsShowTogetherAndLiveTwoPointOneSeconds) {
    ToastManager::ShowToast("心情已满", ToastEnum::Tips);
    ToastManager::ShowToast("抽奖未开启!", ToastEnum::Tips);
    ToastManager::ShowToast("", ToastEnum::Tips);
    EXPECT_EQ(Shown(), 3u);
    EXPECT_EQ(Cards(), 3);
    ToastItemCtl* first = ToastManager::Items()[0];
    EXPECT_EQ(first->TipsText->text(), "心情已满");
    EXPECT_EQ(first->TitleText->text(), "提示");
    EXPECT_EQ(ToastManager::Items()[2]->TipsText->text(), "");  // the title alone
    // A card needs a label of its own: with one shared with tipsGo, several messages would
    // overwrite each other.
    EXPECT_NE(first->TipsText, ToastManager::instance()->tipsGo->GetComponent<ToastItemCtl>()->TipsText);

    driver->Advance(0.25, 0.05);
    EXPECT_FLOAT_EQ(first->node()->transform()->localScale().y, 1.0f);  // grown in 0.2 s
    // 5 frames and then 36 more of 0.05 s stop just short of the 2.1 s lifetime; the 2 frames
    // after the next checks go just past it.
    driver->Advance(1.8, 0.05);                                         // 2.05 s
    EXPECT_EQ(Shown(), 3u);
    driver->Advance(0.1, 0.05);  // 2.15 s
    EXPECT_EQ(Shown(), 0u);
    driver->Step();
    EXPECT_EQ(Cards(), 0);
    EXPECT_FALSE(ToastManager::instance()->tipsGo->activeSelf());
}

TEST_F(ToastTest, ToastsLeaveWhileTheGameIsFrozen) {
    driver->SetTimeScale(0);  // the network-time error window or a paused game
    ToastManager::ShowToast("网络异常", ToastEnum::Tips);
    driver->Advance(0.25, 0.05);
    EXPECT_FLOAT_EQ(ToastManager::Items()[0]->node()->transform()->localScale().y, 1.0f);
    driver->Advance(2.0, 0.05);
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(ToastTest, TaskToastsWaitForTheTutorialStepAndShowOneAtATime) {
    ToastManager::ShowToast("任务达成，请前往住宅领取奖励!", ToastEnum::TaskComplete);
    EXPECT_EQ(Shown(), 0u);  // no tutorial model: step 44600 counts as not finished

    int asked = 0;
    UIHooks::guideIsEnd = [&asked](int step) {
        asked = step;
        return true;
    };
    ToastManager::ShowToast("任务达成，请前往住宅领取奖励!", ToastEnum::TaskComplete);
    EXPECT_EQ(asked, 44600);
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(ToastManager::Items()[0]->TitleText->text(), "任务完成");
    ToastManager::ShowToast("second", ToastEnum::TaskComplete);
    ToastManager::ShowToast("tips beside it", ToastEnum::Tips);
    // One task toast and one tip make 2. The text "second" is dropped, not queued: nothing shows
    // at 2.2 s, when a queued toast would have taken the free place.
    EXPECT_EQ(Shown(), 2u);

    driver->Advance(2.2, 0.05);
    EXPECT_EQ(Shown(), 0u);
    ToastManager::ShowToast("next", ToastEnum::TaskComplete);
    EXPECT_EQ(Shown(), 1u);
}

}  // namespace
}  // namespace uiframe
