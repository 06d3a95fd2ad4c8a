// The car on the shipped tables: its popup buys the first car or raises it one level, each paid
// once however often tapped; a price short of money leaves the level and opens the get-more popup;
// the maps a level opens, and the last level.
#include "TravelFixture.h"
#include "core/platform/GameConfig.h"
#include "engine/testing/Driver.h"
#include "state/EconomyTypes.h"
#include "travel/CarPopView.h"
#include "travel/CarProxy.h"
#include "ui/frame/ViewManager.h"

namespace travel {
namespace {

class CarTest : public TravelTest {
protected:
    CarPopView* Open(bool levelUp) {
        ViewManager::OpenView(ViewType::CarPopView, {levelUp});
        driver->Step();
        return dynamic_cast<CarPopView*>(ViewManager::GetView(ViewType::CarPopView));
    }
    static double Money() { return D().money; }
};

TEST_F(CarTest, BuyingTheFirstCarPaysOnceOpensTravelAndMakesOneOffer) {
    Start();
    GameConfig::instance.passCheckFavor = true;  // an initiator for the offer
    D().money = 5000;
    int* cars = Count(GEventType::CarStateChange);
    CarPopView* v = Open(false);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(engine::Driver::Shown("#CarPopView/Bg/unlockBtn"));
    EXPECT_FALSE(engine::Driver::Shown("#CarPopView/Bg/levelUpBtn"));
    EXPECT_EQ(engine::Driver::Text("#CarPopView/Bg/goldText"), "2000");
    EXPECT_EQ(engine::Driver::Text("#CarPopView/Bg/buyRect/buyCarName"), "小绿车");
    EXPECT_EQ(engine::Driver::Text("#CarPopView/Bg/buyRect/buyNewTravel"), "城郊公园");
    v->OnOk(false);
    v->OnOk(false);  // a double tap
    driver->Advance(1);
    EXPECT_EQ(Money(), 3000);
    EXPECT_EQ(D().carID, 1);
    EXPECT_TRUE(TravelCellDataProxy::TravelUnlock());
    ASSERT_EQ(D().travelCellData.size(), 1u);
    EXPECT_EQ(D().travelCellData[0].consume, 0);  // the first trip is free
    EXPECT_GE(*cars, 1);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::CarPopView));
    EXPECT_FALSE(CarProxy::BuyCar()) << "a car is owned";
    EXPECT_EQ(Money(), 3000);
}

TEST_F(CarTest, ALevelUpPaysTheNextPriceOnceAndAShortPurseChangesNothing) {
    Start();
    D().carID = 1;
    D().money = 9999;  // level 2 costs 10000
    CarPopView* v = Open(true);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(engine::Driver::Text("#CarPopView/Bg/goldText"), "<color=#ff2222>10000</color>");
    EXPECT_EQ(engine::Driver::Text("#CarPopView/Bg/levelUpRect/canTravelingLocationsText"), "城郊公园");
    EXPECT_EQ(engine::Driver::Text("#CarPopView/Bg/levelUpRect/levelUpNewTravel"), "海边小镇");
    v->OnOk(true);
    driver->Advance(1);
    EXPECT_EQ(D().carID, 1);
    EXPECT_EQ(Money(), 9999);
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::CommonJumpView)) << "the get-more popup";
    ViewManager::CloseView(ViewType::CommonJumpView);
    D().money = 25000;
    v = Open(true);
    v->OnOk(true);
    v->OnOk(true);
    driver->Advance(1);
    EXPECT_EQ(D().carID, 2);
    EXPECT_EQ(Money(), 15000);
}

TEST_F(CarTest, TheLevelsOpenTheirMapsAndTheLastLevelIsOneBelowTheRows) {
    Start();
    EXPECT_EQ(CarProxy::GetAllCanTravelingMapString(3), "森林营地,海边小镇,城郊公园");
    EXPECT_EQ(CarProxy::GetAllCanTravelingMapString(0), "");
    EXPECT_EQ(CarProxy::GetCorrespondingMap(2), "海边小镇");
    EXPECT_EQ(CarProxy::GetCorrespondingMap(9), "");
    EXPECT_EQ(CarProxy::GetCarConsume(3, ConsumeType::Coin), 30000);
    EXPECT_EQ(CarProxy::GetCarConsume(3, ConsumeType::Item), 0);
    EXPECT_FALSE(CarProxy::IsMaxLevel(5));
    EXPECT_TRUE(CarProxy::IsMaxLevel(6));  // seven car rows: level 6 opens the last map
    EXPECT_EQ(CarProxy::GetCorrespondingMap(6), CfgManager::GetLanguage(CfgManager::GetCfg<TravelMapCfg>(6)->MapName));
    D().carID = 5;
    D().money = 1e9;
    EXPECT_TRUE(CarProxy::LevelUp());
    EXPECT_EQ(D().carID, 6);
    EXPECT_FALSE(CarProxy::LevelUp());
    EXPECT_EQ(D().carID, 6);
}

}  // namespace
}  // namespace travel
