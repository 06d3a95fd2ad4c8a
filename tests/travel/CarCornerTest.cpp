// The home page's car corner over the travel models (the hooks set as the boot sets them): no car,
// a car, the last level, and a timed trip of an older save, whose travelling button opens its
// window; a route trip opens the route window from both buttons, no trip the map preview.
#include "TravelFixture.h"
#include "engine/testing/Driver.h"
#include "house/MainView.h"
#include "travel/CarProxy.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewManager.h"

namespace travel {
namespace {

class CarCornerTest : public TravelTest {
protected:
    void SetUp() override {
        TravelTest::SetUp();
        Start();
        MainViewHooks::carIcon = [] { return CarProxy::IconPath(D().carID); };
        MainViewHooks::carMaxLevel = [] { return CarProxy::IsMaxLevel(D().carID); };
        MainViewHooks::timedTripRunning = &TravelCellDataProxy::HaveOldTraveling;
        D().carUnlock = true;
        page = engine::Node::CreateDetached("MainView");  // as the pager builds its pages
        MainView::BuildLayout(*page);
        page->SetParent(engine::Driver::Find(std::string("#") + MainCanvas::kName), false);
        driver->Advance(0.1);
        view = page->GetComponent<MainView>();
        ASSERT_NE(view, nullptr);
    }
    // The shown car buttons: buy, level-up, travel, travelling.
    std::vector<bool> Buttons() {
        view->RefreshCarButtons();
        return {view->buyCarBtn->activeInHierarchy(), view->openLevelUpViewBtn->activeInHierarchy(),
                view->openTraveViewBtn->activeInHierarchy(), view->TrevelingBtn->activeInHierarchy()};
    }
    engine::Node* page = nullptr;
    MainView* view = nullptr;
};

TEST_F(CarCornerTest, TheButtonsFollowTheCarItsLastLevelAndATimedTrip) {
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
    D().carID = 2;
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, true, false}));
    D().carID = 6;
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, false})) << "the last level";
    Trip(600);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, true}));
    view->OnTraveling();
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::TravelingView));
}

TEST_F(CarCornerTest, ARouteTripOpensItsWindowFromBothButtonsAndNoTripTheMapPreview) {
    D().carID = 1;
    view->OnTravel();
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::TravelPreView));
    ViewManager::CloseView(ViewType::TravelPreView, true);
    D().newTravelData.isTraveling = true;
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, true}));
    for (bool travelling : {true, false}) {
        travelling ? view->OnTraveling() : view->OnTravel();
        driver->Step();
        EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::NewTravelingView)) << travelling;
        EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::TravelPreView));
        ViewManager::CloseView(ViewType::NewTravelingView, true);
        driver->Step();
    }
}

}  // namespace
}  // namespace travel
