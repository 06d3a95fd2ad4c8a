// The online-time window: its cells' texts and states, a claim paid once through the reward popup
// (tripled by its video), the cells' own refresh when their time comes, and a window left open
// across the day reset.
#include "LiveopsFixture.h"
#include "engine/testing/Driver.h"
#include "liveops/OnLineItem.h"
#include "liveops/OnLineProxy.h"
#include "liveops/OnLineView.h"
#include "state/CommonRewardView.h"

namespace liveops {
namespace {

// A 90 s row paying 100 money (pool 8301) and the shipped 300 s row.
const std::map<std::string, std::string> kRows = {
    {"TimeReward.txt", "1^90^8301^item_1^100^6500001\n2^300^8302^item_1^200^6500002\n"}};

class OnLineViewTest : public LiveopsTest {
protected:
    void SetUp() override {
        LiveopsTest::SetUp();
        Start(kRows);
        ViewManager::OpenView(ViewType::OnLineView);
        driver->Step();
        view = dynamic_cast<OnLineView*>(ViewManager::GetView(ViewType::OnLineView));
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->Items().size(), 2u);
    }
    OnLineItem* Cell(size_t i) { return view->Items()[i]; }
    static CommonRewardView* Reward() {
        return dynamic_cast<CommonRewardView*>(ViewManager::GetView(ViewType::CommonRewardView));
    }
    static double Money() { return PlayerPrefsManager::userData.money; }
    OnLineView* view = nullptr;
};

TEST_F(OnLineViewTest, CellsShowWholeMinutesAndTurnClaimableOnTheirOwnWhenTheTimeComes) {
    EXPECT_EQ(engine::Driver::Text("#OnLineItem1/TargetText"), "在线1分钟");  // 90 s
    EXPECT_EQ(engine::Driver::Text("#OnLineItem1/NumText"), "x100");
    EXPECT_EQ(engine::Driver::Text("#OnLineItem1/NameText"), "在线5分钟");  // the Desc text
    EXPECT_FALSE(engine::Driver::Shown("#ItemNode"));
    EXPECT_EQ(Cell(0)->state(), TaskState::Executing);
    EXPECT_TRUE(engine::Driver::Shown("#OnLineItem1/Btn/DoingText"));
    PlayerPrefsManager::userData.onLine.OnLineSecond = 89;
    Tick();  // the game tick: 90 s
    driver->Advance(1.1);
    EXPECT_EQ(Cell(0)->state(), TaskState::Complete);
    EXPECT_TRUE(engine::Driver::Shown("#OnLineItem1/Btn/GetText"));
    EXPECT_EQ(Cell(1)->state(), TaskState::Executing);
    EXPECT_EQ(engine::Driver::Text("#OnLineView/Bg/OnLineText"), "01:30");
}

TEST_F(OnLineViewTest, AClaimPaysOnceTripledByTheVideoAndTheCellShowsItClaimed) {
    PlayerPrefsManager::userData.onLine.OnLineSecond = 90;
    Cell(0)->Refresh();
    double before = Money();
    Cell(0)->OnBtnClick();
    Cell(0)->OnBtnClick();
    Cell(1)->OnBtnClick();  // still counting: nothing
    driver->Step();
    EXPECT_EQ(Money(), before + 100);
    EXPECT_EQ(Cell(0)->state(), TaskState::GetReward);
    EXPECT_TRUE(engine::Driver::Shown("#OnLineItem1/FinishObj"));
    EXPECT_FALSE(engine::Driver::Shown("#OnLineItem1/Btn"));
    ASSERT_NE(Reward(), nullptr);
    Reward()->OnVideoClick();
    driver->Advance(1);
    EXPECT_EQ(Money(), before + 300);
    EXPECT_EQ(PlayerPrefsManager::userData.onLine.ReceiveRecord, std::vector<int>{1});
}

// Cells keep what they showed until shown again; a tap on a stale claimable cell pays nothing.
TEST_F(OnLineViewTest, AWindowLeftOpenAcrossTheDayResetPaysNothingForYesterdaysCells) {
    PlayerPrefsManager::userData.onLine.OnLineSecond = 90;
    Cell(0)->Refresh();
    ASSERT_EQ(Cell(0)->state(), TaskState::Complete);
    GameHooks::RunDayReset();
    EXPECT_EQ(Cell(0)->state(), TaskState::Complete);
    double before = Money();
    Cell(0)->OnBtnClick();
    driver->Step();
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(Cell(0)->state(), TaskState::Executing);
    EXPECT_TRUE(PlayerPrefsManager::userData.onLine.ReceiveRecord.empty());
}

}  // namespace
}  // namespace liveops
