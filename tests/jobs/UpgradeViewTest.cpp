// The promote tab on the shipped courses: lock naming, red costs and the grey button, the running
// panel, the end withheld while a popup covers the page and paid on return, the speed-up press and
// the secretary pulse's feedback, and the give-up.
#include "PromoteFixture.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "jobs/ConsumeItem.h"
#include "jobs/UpgradeItem.h"
#include "jobs/UpgradeView.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "support/PagerPage.h"

namespace jobs_test {
namespace {

// Runs the real page over the booted models with no renderer. A test acts on the page or the
// model, then steps the driver, because the page notices a promote that reached zero in its frame
// update or when it is opened.
class UpgradeViewTest : public JobsTest {
protected:
    void SetUp() override {
        // The models boot first because the page builds its cards from the loaded courses, and the
        // canvas must exist before a page is built.
        JobsTest::SetUp();
        engine::Tweens::Reset();
        engine::Ui::Reset();
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
        MainCanvas::Create();
        view = hmtest::BuildPagerPage<UpgradeView>("UpgradeView");
        view->OnOpen({});
        driver->Step();
    }
    void TearDown() override {
        // Released in the reverse order of SetUp, so the driver is gone before the models are
        // reset.
        driver.reset();
        engine::Tweens::Reset();
        JobsTest::TearDown();
    }
    // Cards are counted from 0 in the order of GetAllData, so Card(0) is course 1; an index past
    // the end throws.
    UpgradeItem* Card(size_t i) const { return view->createItemList.at(i); }
    // Reads the panel, not the model: the two differ when a promote has started or ended and the
    // page has not yet refreshed.
    bool Running() const { return view->upgradingObj->activeSelf(); }
    // A popup over the main screen.
    engine::Node* Cover() {
        return UILayout::Rect("Popup", ViewManager::GetLayerGameObject(ViewLayer::Window), {0, 0}, {10, 10});
    }

    std::unique_ptr<engine::Driver> driver;
    UpgradeView* view = nullptr;
};

// Courses 1 and 2 are open, course 3 waits for floor 2 and is named, the later ones are "???".
TEST_F(UpgradeViewTest, LockedCardsNameOnlyTheNextCourse) {
    ASSERT_EQ(view->createItemList.size(), UpgradeProxy::GetAllData().size());
    EXPECT_FALSE(Card(0)->IsLocked());
    EXPECT_FALSE(Card(1)->IsLocked());
    ASSERT_TRUE(Card(2)->IsLocked());
    EXPECT_EQ(Card(2)->textUnlockName->text(), CfgManager::GetLanguage(UpgradeProxy::GetAllData()[2]->Name));
    EXPECT_EQ(Card(2)->textUnlockNum->text(), "2");
    for (size_t i = 3; i < view->createItemList.size(); ++i)
        EXPECT_EQ(Card(i)->textUnlockName->text(), "???");

    HouseProxy::UnlockFloor(2, false);
    // Recomputes the unlock index, which the reopened page then reads; the "next course" name
    // moves from card 2 to card 3.
    UpgradeProxy::RefreshUnlockData();
    view->OnOpen({});
    EXPECT_FALSE(Card(2)->IsLocked());
    EXPECT_EQ(Card(3)->textUnlockName->text(), CfgManager::GetLanguage(UpgradeProxy::GetAllData()[3]->Name));
}

TEST_F(UpgradeViewTest, AShortCostIsRedAndGreysTheButton) {
    EXPECT_TRUE(Card(0)->isCanConsume);
    RoleProxy::SetAtt(AttType::Spirit, 5);
    Card(0)->RefreshConsumeData();
    EXPECT_FALSE(Card(0)->isCanConsume);
    // Holds positions in the course's cost list, not attribute ids: 5 spirit against a cost of 10
    // fails entry 0.
    EXPECT_EQ(Card(0)->lessIndex, std::vector<int>{0});
    EXPECT_EQ(Card(0)->createItemList.at(0)->numText->text(), "<color=#FF0000>10</color>");
    EXPECT_EQ(Card(0)->toWorkBT->material(), engine::UiMaterial::Gray);
    Card(0)->OnItemClick();
    EXPECT_FALSE(UpgradeProxy::IsUpgrading());
    // A coin entry is compared with the whole money held and shows no icon.
    EXPECT_EQ(ConsumeItem::IconPath(1), UIHelper::AttIconPath);
}

TEST_F(UpgradeViewTest, TheEndWaitsWhileCoveredAndIsPaidOnReturn) {
    Card(0)->OnItemClick();
    driver->Step();
    ASSERT_TRUE(Running());
    engine::Node* popup = Cover();
    // 1000 s is far more than the 30 s of course 1, so the time stops at 0.
    UpgradeProxy::RedeceSpeedUpTime(1000);
    driver->Step(3);
    EXPECT_TRUE(Running()) << "the panel stays up at 00:00";
    EXPECT_EQ(view->timeText->text(), "00:00");
    EXPECT_TRUE(sink.Rewards().empty());
    // The model keeps the promote until it is paid, so the withheld reward is not lost.
    EXPECT_TRUE(UpgradeProxy::IsUpgrading());

    engine::Node::Destroy(popup);
    driver->Step();
    view->OnOpen({});  // the page is opened again
    EXPECT_FALSE(Running());
    ASSERT_EQ(sink.Rewards().size(), 1u);
    view->OnOpen({});
    // Reopening and plain frames can both reach the end check, so both are tried for a second
    // payment.
    driver->Step(3);
    EXPECT_EQ(sink.Rewards().size(), 1u) << "paid once";
}

TEST_F(UpgradeViewTest, APromoteCutToZeroIsPaidByTheNextFrame) {
    Card(0)->OnItemClick();
    driver->Step();
    UpgradeProxy::RedeceSpeedUpTime(1000);
    // One frame is enough here, with no popup over the page and no reopening.
    driver->Step();
    EXPECT_FALSE(Running());
    EXPECT_EQ(sink.Rewards().size(), 1u);
}

TEST_F(UpgradeViewTest, PressesAndPulsesAnimateAndGiveUpKeepsTheCost) {
    ListenerManager::Trigger(GEventType::SecretaryUpgradeSpeedUp);
    EXPECT_FALSE(view->isSpeedUpClick) << "no running panel, no animation";
    Card(1)->OnItemClick();  // 120 s, costs 10 mood
    driver->Step();
    int left = UpgradeProxy::GetUpgradingRemainTime();
    view->OnBtnSpeedUpClick();
    EXPECT_TRUE(view->isSpeedUpClick);
    EXPECT_EQ(view->spineSpeed, UpgradeView::kPressSpeed);
    EXPECT_EQ(sink.sounds.back(), "auto_speed");
    // Floored at 0, so the check also holds if one press takes more than the seconds left.
    EXPECT_EQ(UpgradeProxy::GetUpgradingRemainTime(),
              std::max(0, left - UpgradeProxy::GetPerSpeedUpConsume()));
    driver->Advance(0.5);
    EXPECT_FALSE(view->isSpeedUpClick);

    UpgradeProxy::SetSpeedUpTime();
    EXPECT_FALSE(UpgradeProxy::StartUpdating(1, 0));  // still running
    // The first button only opens the confirmation; the promote runs on until the second is
    // pressed.
    view->OnBtnGiveUpClick();
    EXPECT_TRUE(view->giveUpObj->activeSelf());
    view->OnBtnSureGiveUpClick();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(UpgradeProxy::IsUpgrading());
    // The full mood of 100 less the 10 paid at the start, with nothing refunded.
    EXPECT_EQ(Att(AttType::Mood), 90);
    // Two more seconds of frames show that a promote given up does not pay late.
    driver->Advance(2);
    EXPECT_TRUE(sink.Rewards().empty());
}

TEST_F(UpgradeViewTest, TheVideoRefillsTheSpeedUpCounters) {
    RoleProxy::AddAtt(AttType::Accelerate, -1000);
    view->OnSpeedAddClick();
    view->OnGetSpeedClick();
    EXPECT_EQ(sink.videos.back(), "加速值恢复/14");
    // The refill goes up to the AttSpeed value, and the model's press budget returns to its own
    // maximum with it.
    EXPECT_EQ(Att(AttType::Accelerate), Att(AttType::AttSpeed));
    EXPECT_EQ(UpgradeProxy::GetSpeedUpTime(), UpgradeProxy::GetMaxSpeedUpTime());
    EXPECT_FALSE(view->speedTipsObj->activeSelf());
}

}  // namespace
}  // namespace jobs_test
