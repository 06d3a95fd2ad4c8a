#include "StateFixture.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "state/CommonRewardItem.h"
#include "state/CommonRewardView.h"
#include "state/OwedRewardProxy.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewManager.h"

namespace statetest {
namespace {

using engine::Driver;

class CommonRewardViewTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::Tweens::Reset();
        engine::Ui::Reset();
        driver = std::make_unique<Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
        MainCanvas::Create();
        Boot();
        driver->Step();
        ListenerManager::Add(GEventType::RewardViewClose, {{this, "close"}, [this](const EventArgs&) { ++closes; }});
    }
    void TearDown() override {
        driver.reset();
        engine::Tweens::Reset();
        StateTest::TearDown();
    }
    RewardData Money(int dropId, int m = 2) {
        RewardData d;
        d.isBusiness = true;
        d.rewardId = {dropId};
        d.videoMultiple = m;
        d.ad_type = "打工奖励";
        d.ad_scene_id = "2";
        d.callBack = [this, dropId] { calls.push_back(dropId); };
        return d;
    }
    static void Open(const RewardData& d) { ViewManager::OpenView(ViewType::CommonRewardView, {d}); }
    static CommonRewardView* View() {
        return dynamic_cast<CommonRewardView*>(ViewManager::GetView(ViewType::CommonRewardView));
    }
    void Settle() { driver->Advance(0.5); }

    std::unique_ptr<Driver> driver;
    std::vector<int> calls;
    int closes = 0;
};

// Two rewards opened in one frame both show, in order, and each is granted once.
TEST_F(CommonRewardViewTest, RewardsOpenedTogetherQueueAndEachIsGrantedOnce) {
    Open(Money(5003));  // 1,000 money
    Open(Money(5004));  // 20 diamonds
    Settle();
    EXPECT_EQ(Data().money, 1000);
    EXPECT_EQ(Data().diamond, 0);
    EXPECT_EQ(CommonRewardView::PendingCount(), 1u);
    EXPECT_EQ(Driver::Text("#VideoText"), "2倍领取");
    ASSERT_TRUE(driver->Tap("#GotBtn"));
    Settle();
    EXPECT_EQ(Data().diamond, 20);
    ASSERT_TRUE(View());
    ASSERT_TRUE(driver->Tap("#GotBtn"));
    Settle();
    EXPECT_EQ(Data().money, 1000);
    EXPECT_EQ(Data().diamond, 20);
    EXPECT_EQ(calls, (std::vector<int>{5003, 5004}));
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::CommonRewardView));
}

// A claim's entry pays once however often its popup opens; a multiple-0 reward waits in the save
// until Got, the close or the quit pays it, and its video (a waived penalty) removes it unpaid.
TEST_F(CommonRewardViewTest, AnOwedEntryPaysOnceAndLeavesTheSaveWhenPaid) {
    RewardData d = Money(5003, 0);
    d.owedKey = OwedRewardProxy::Claim(d);  // the test sink only records the claim's popup
    EXPECT_EQ(Data().owedRewards.size(), 1u);
    Open(d);
    Open(d);  // a second popup of the same claim
    Settle();
    EXPECT_EQ(Data().money, 0);  // multiple 0: nothing before Got
    CommonRewardView::OnQuit();  // the quit pays what the close would
    EXPECT_EQ(Data().money, 1000);
    EXPECT_TRUE(Data().owedRewards.empty());
    ASSERT_TRUE(driver->Tap("#GotBtn"));
    Settle();
    Settle();
    EXPECT_EQ(Data().money, 1000);
    EXPECT_EQ(calls, (std::vector<int>{5003}));
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::CommonRewardView));  // the second is not shown

    Open(Money(5004, 0));  // booked as it opens
    Settle();
    EXPECT_EQ(Data().owedRewards.size(), 1u);
    ASSERT_TRUE(View());
    View()->OnVideoClick();  // watched: the penalty is waived
    Settle();
    EXPECT_EQ(Data().diamond, 0);
    EXPECT_TRUE(Data().owedRewards.empty());
}

TEST_F(CommonRewardViewTest, ARewardOpenedDuringTheCloseWaitsForIt) {
    Open(Money(5003));
    Settle();
    ASSERT_TRUE(driver->Tap("#GotBtn"));
    driver->Step(3);  // the close animation runs
    Open(Money(5004, 0));
    EXPECT_EQ(Data().diamond, 0);
    Settle();
    EXPECT_EQ(Data().money, 1000);
    EXPECT_EQ(Data().diamond, 0);  // multiple 0: waits for Got
    EXPECT_EQ(Driver::Text("#VideoText"), "免除惩罚");
    ViewManager::CloseAllWindows();  // closed another way: the waiting reward is granted
    driver->Step();
    EXPECT_EQ(Data().diamond, 20);
    EXPECT_EQ(calls, (std::vector<int>{5003, 5004}));
}

TEST_F(CommonRewardViewTest, TheVideoGrantsTheMultipleOnceAndCloses) {
    Open(Money(5003, 3));
    Settle();
    ASSERT_TRUE(driver->Tap("#VideoBtn"));
    driver->Step();
    View()->OnVideoClick();  // a second press while it closes
    Settle();
    EXPECT_EQ(Data().money, 3000);
    EXPECT_EQ(sink.videos, (std::vector<std::string>{"打工奖励/2"}));
    EXPECT_EQ(sink.videoButtons, (std::vector<std::string>{"打工奖励"}));
    EXPECT_EQ(calls.size(), 2u);
    // A failed video leaves the popup open with its buttons.
    sink.videoWatched = false;
    Open(Money(5003));
    Settle();
    ASSERT_TRUE(driver->Tap("#VideoBtn"));
    Settle();
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::CommonRewardView));
    EXPECT_EQ(Data().money, 4000);
}

TEST_F(CommonRewardViewTest, CellsShowEveryEntryAndWidenBeyondThree) {
    RewardData d = Money(7004, -1);  // four entries
    Open(d);
    Settle();
    EXPECT_FALSE(Driver::Shown("#VideoBtn"));
    EXPECT_FALSE(Driver::Shown("#TimeLine"));
    engine::Node* content = Driver::Find("#Content");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->childCount(), 4);
    EXPECT_EQ(content->rectTransform()->sizeDelta().x, 660);
    EXPECT_EQ(Driver::Text("#Cell0/textNum"), "100");
    EXPECT_EQ(Driver::Text("#Cell0/textName"), "金币");
    ASSERT_TRUE(driver->Tap("#Cell1"));  // mood: the attribute's item
    EXPECT_EQ(sink.LastInts("ItemInfoView"), std::vector<int>{107});
}

TEST_F(CommonRewardViewTest, TextModeGrantsNothingAndClosesAfterEightTenths) {
    RewardData d;
    d.rewardId = {5003};
    d.rewardTitle = "不显示";
    d.callBack = [this] { calls.push_back(1); };
    Open(d);
    driver->Step();
    EXPECT_TRUE(Driver::Shown("#Line0"));
    EXPECT_EQ(Driver::Text("#Line0/itemNum"), "+1000");
    EXPECT_FALSE(Driver::Shown("#Business"));
    driver->Advance(0.7);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::CommonRewardView));
    EXPECT_TRUE(calls.empty());
    driver->Advance(0.6);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::CommonRewardView));
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(Data().money, 0);
}

// The tutorial steps the popup ends, shows after opening and shows after closing.
TEST_F(CommonRewardViewTest, TutorialHooksFollowTheSteps) {
    int cur = 0;
    std::set<int> done;
    std::vector<std::string> guide;
    StateHooks::guideViewExists = [] { return true; };
    StateHooks::guideCurStep = [&] { return cur; };
    StateHooks::guideIsEnd = [&](int s) { return done.count(s) != 0; };
    StateHooks::guideEnd = [&](int s) { guide.push_back("end " + std::to_string(s)); };
    StateHooks::guideShow = [&](int s) {
        guide.push_back("show " + std::to_string(s));
        cur = s;
    };
    struct Case {
        int step;
        std::set<int> finished;
        int workTimes;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {30400, {30400}, 0, {"end 30400", "show 30500"}},
        {30400, {30400, 30700}, 0, {"end 30400"}},
        {30500, {30400, 30500}, 0, {"show 30600"}},
        {42300, {41600}, 0, {"end 42300", "show 42100"}},
        {0, {430100}, 3, {"show 43100"}},
        {0, {430100}, 2, {}},
        {0, {43100}, 3, {}},
        {0, {430100, 43100}, 3, {"show 43100"}},                // a restart inside the sequence starts it again
        {0, {430100, 43100, 43200, 43300}, 3, {}},              // the option's own reward: no loop
    };
    for (const Case& c : cases) {
        cur = c.step;
        done = c.finished;
        Data().GuideWorkTimes = c.workTimes;
        guide.clear();
        Open(Money(5003, -1));
        Settle();
        ASSERT_TRUE(driver->Tap("#GotBtn"));
        Settle();
        EXPECT_EQ(guide, c.expected) << "step " << c.step;
    }
    // While step 30500 is guided the video grants without a video.
    cur = 30500;
    done = {};
    Data().money = 0;
    Open(Money(5003));
    Settle();
    ASSERT_TRUE(driver->Tap("#VideoBtn"));
    Settle();
    EXPECT_EQ(Data().money, 2000);
    EXPECT_TRUE(sink.videos.empty());
}

}  // namespace
}  // namespace statetest
