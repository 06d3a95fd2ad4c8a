// The home page's sign-in and online buttons over the two models (the hooks set as the boot sets
// them): the first pass of limit 37 unlocks sign-in once and opens the board, the button's dot
// follows today's claim; the online button waits for its tutorial step and shows today's time and
// a dot while a reached reward is unclaimed.
#include "LiveopsFixture.h"
#include "engine/testing/Driver.h"
#include "house/MainView.h"
#include "liveops/OnLineProxy.h"
#include "liveops/SignProxy.h"
#include "liveops/SignView.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "state/StateHooks.h"
#include "ui/widgets/UIRedPoint.h"

namespace liveops {
namespace {

class SignHomeTest : public LiveopsTest {
protected:
    void SetUp() override {
        LiveopsTest::SetUp();
        Start();
        MainViewHooks::signOpenToday = [] { return !SignProxy::HaveSign(); };
        MainViewHooks::signIcon = &SignProxy::SignIconPath;
        MainViewHooks::onLineActive = &OnLineProxy::IsMainBtnAct;
        MainViewHooks::onLineRedPoint = &OnLineProxy::IsMainBtnRedPoint;
        MainViewHooks::onLineSecond = &OnLineProxy::OnLineSecond;
        StateHooks::guideIsEnd = [this](int) { return guideDone; };
        page = engine::Node::CreateDetached("MainView");  // as the pager builds its pages
        MainView::BuildLayout(*page);
        page->SetParent(engine::Driver::Find(std::string("#") + MainCanvas::kName), false);
        driver->Advance(0.1);
        view = page->GetComponent<MainView>();
        ASSERT_NE(view, nullptr);
    }
    static bool SignOpen() { return ViewManager::IsViewOpened(ViewType::SignView); }
    bool guideDone = false;
    engine::Node* page = nullptr;
    MainView* view = nullptr;
};

TEST_F(SignHomeTest, TheLimitsFirstPassUnlocksSignInOnceAndTheDotFollowsTodaysClaim) {
    driver->Advance(1.1);
    EXPECT_FALSE(view->imageSign->activeSelf());
    EXPECT_FALSE(SignOpen());
    HouseProxy::GetRoomInfo(HouseProxy::WCRoomId)->LockState = static_cast<int>(LockEnum::Open);  // limit 37
    driver->Advance(1.1);
    EXPECT_TRUE(PlayerPrefsManager::userData.isSignUnlock);
    EXPECT_TRUE(SignOpen());
    EXPECT_TRUE(view->imageSign->activeSelf());
    EXPECT_TRUE(view->signRedPoint->activeSelf());

    auto* board = dynamic_cast<SignView*>(ViewManager::GetView(ViewType::SignView));
    board->OnGetBtnClick();
    EXPECT_FALSE(view->signRedPoint->activeSelf());
    board->OnCloseBtnClick();
    driver->Advance(2.1);
    EXPECT_FALSE(SignOpen());  // opened once only
    EXPECT_TRUE(view->imageSign->activeSelf());
    GameHooks::RunDayReset();
    driver->Advance(1.1);
    EXPECT_TRUE(view->signRedPoint->activeSelf());
}

TEST_F(SignHomeTest, TheOnlineButtonWaitsForItsStepAndShowsTodaysTimeWithADotWhenARewardIsReached) {
    PlayerPrefsManager::userData.onLine.OnLineSecond = 0;  // the fixture's first tick counted one
    Tick(299);
    driver->Advance(1.1);
    EXPECT_FALSE(view->OnLineObj->activeSelf());
    guideDone = true;
    driver->Advance(1.1);
    EXPECT_TRUE(view->OnLineObj->activeSelf());
    EXPECT_EQ(engine::Driver::Text("#MainView/LeftBtnNode/OnLineObj/OnLineText"), "04:59");
    EXPECT_FALSE(view->OnLineRedPoint->IsShown());
    Tick();
    driver->Advance(1.1);
    EXPECT_EQ(engine::Driver::Text("#OnLineObj/OnLineText"), "05:00");
    EXPECT_TRUE(view->OnLineRedPoint->IsShown());
}

}  // namespace
}  // namespace liveops
