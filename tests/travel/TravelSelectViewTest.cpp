// The offer list and the result window: a new save's first showing makes one offer, the card's
// texts (free first trip, a party of two, a better car than owned), the take paid once that starts
// the trip and refuses while another runs, and the result window that pays a finished trip once.
#include "TravelFixture.h"
#include "core/platform/GameConfig.h"
#include "engine/testing/Driver.h"
#include "travel/TravelCellView.h"
#include "travel/TravelResultView.h"
#include "travel/TravelSelectView.h"
#include "ui/frame/ViewManager.h"

namespace travel {
namespace {

class OfferListTest : public TravelTest {
protected:
    void SetUp() override {
        TravelTest::SetUp();
        Start();
        GameConfig::instance.passCheckFavor = true;
        D().carID = 1;
    }
    TravelSelectView* Open() {
        ViewManager::OpenView(ViewType::TravelSelectView);
        driver->Step();
        return dynamic_cast<TravelSelectView*>(ViewManager::GetView(ViewType::TravelSelectView));
    }
    static TravelCellView* Cell(int i) {
        engine::Node* n = engine::Driver::Find("#TravelSelectView/Bg/List/Content/cell" + std::to_string(i));
        return n ? n->GetComponent<TravelCellView>() : nullptr;
    }
    static std::string Text(const std::string& child, int i = 0) {
        return engine::Driver::Text("#cell" + std::to_string(i) + "/" + child).value_or("<none>");
    }
    // A stored offer of a party of two with the player's car, costing `cost`.
    static void Stored(int cost, int car = 1) {
        TravelCellData o = Offer(600);
        o.consume = cost;
        o.transportationID = car;
        o.initiator = 2;
        o.useTime = o.originalTime = 600;
        o.mapName = 7400101;
        D().travelCellData.push_back(o);
        D().lastRefleshTravelTime = TimeHelper::GetNowTimeString();
    }
};

TEST_F(OfferListTest, ANewSavesFirstShowingMakesOneOfferAndStampsTheRefresh) {
    ASSERT_TRUE(D().lastRefleshTravelTime.empty());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(D().travelCellData.size(), 1u);
    EXPECT_EQ(D().lastRefleshTravelTime, TimeHelper::GetNowTimeString());
    EXPECT_NE(Cell(0), nullptr);
    ViewManager::CloseView(ViewType::TravelSelectView);
    driver->Advance(1);
    Open();
    EXPECT_EQ(D().travelCellData.size(), 1u) << "only a new save's";
}

TEST_F(OfferListTest, TheCardShowsAFreeTripAPartyOfTwoAndACarNotOwnedYet) {
    Stored(0);
    Stored(300, 2);
    Open();
    Cell(0)->OnClickShowInfo();
    driver->Step();
    EXPECT_EQ(Text("bottomRoot/consumeText"), "免费");
    EXPECT_EQ(Text("bottomRoot/discountText"), "买车走好运，首次旅游费用<color=#11aa11>全免</color>");
    EXPECT_EQ(Text("infoBG/teamText"), CfgManager::GetRoleName(1) + "," + CfgManager::GetRoleName(2));
    EXPECT_EQ(Text("infoBG/travelLocationNameText"), "城郊公园");
    EXPECT_TRUE(Cell(0)->canGo);
    Cell(1)->OnClickShowInfo();  // one card open at a time
    driver->Step();
    EXPECT_FALSE(D().travelCellData[0].isShowInfo);
    EXPECT_EQ(Text("infoBG/transportationText", 1), "<color=#aa1111>家用轿车 (未解锁,无法出行)</color>");
    EXPECT_EQ(Text("bottomRoot/consumeText", 1), "300");
    GameConfig::instance.passCheckFavor = false;
    D().money = 1000;
    Cell(1)->RefreshCellView();
    EXPECT_FALSE(Cell(1)->canGo);
    Cell(1)->OnTravel();
    EXPECT_EQ(D().travelCellData.size(), 2u) << "a better car than owned: not taken";
}

TEST_F(OfferListTest, TakingAnOfferPaysOnceStartsTheTripAndIsRefusedWhileAnotherRuns) {
    Stored(300);
    Stored(200);
    D().money = 1000;
    Open();
    TravelCellView* first = Cell(0);
    first->OnTravel();
    first->OnTravel();  // a double tap
    driver->Advance(1);
    EXPECT_EQ(D().money, 700);
    ASSERT_TRUE(D().travelingData);
    EXPECT_TRUE(D().travelingData->isStart);
    EXPECT_FALSE(D().isFirstTraveling);
    EXPECT_EQ(D().travelCellData.size(), 1u);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::TravelingView));
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::TravelSelectView));
    ViewManager::CloseView(ViewType::TravelingView);
    Open();
    Cell(0)->OnTravel();  // a trip still runs
    EXPECT_EQ(D().money, 700);
    EXPECT_EQ(D().travelCellData.size(), 1u);
    EXPECT_EQ(D().travelingData->consume, 300);
}

TEST_F(OfferListTest, TheResultWindowPaysAFinishedTripOnce) {
    TravelCellData& t = Trip(600);
    t.reward = 7401;  // 1000 money and 2 diamonds
    t.teamID = {1, 2};
    D().money = 0;
    ViewManager::OpenView(ViewType::TravelResultView);
    driver->Step();
    auto* v = dynamic_cast<TravelResultView*>(ViewManager::GetView(ViewType::TravelResultView));
    ASSERT_NE(v, nullptr);
    v->OnGetReward(1);
    EXPECT_EQ(D().money, 0) << "not over yet";
    t.useTime = 0;
    v->OnGetReward(1);
    v->OnGetReward(1);
    EXPECT_EQ(D().money, 1000);  // factor 0 (no car row applies to car 0) plus the claim's 1
    EXPECT_FALSE(D().travelingData->isStart);
}

}  // namespace
}  // namespace travel
