// The map preview and the party selection: maps open by car level (a locked one answers no tap and
// counts no events), companions below the map's favour stay unticked, no companion hides the cost
// and refuses the start, and the start pays the cost once: exactly enough starts the trip with 0
// gold left, one short opens the get-more popup with the full cost.
#include <sstream>

#include "TravelFixture.h"
#include "engine/testing/Driver.h"
#include "state/AttType.h"
#include "state/RoleProxy.h"
#include "travel/NewTravelDataProxy.h"
#include "travel/TravelPreView.h"
#include "travel/TravelTeamSelectionView.h"
#include "ui/frame/ViewManager.h"

namespace travel {
namespace {

class RoutePartyTest : public TravelTest {
protected:
    // The shipped Role table with roles 2 to 4 open from the start (role 5 and 6 keep their limits).
    static std::string OpenRoles() {
    std::map<int, std::string> rows;
    std::istringstream in(CfgFile::Read(std::filesystem::path(HM_ASSETS_DIR) / "Cfg" / "Auto" / "Role.txt").value_or(""));
    for (std::string line; std::getline(in, line);) {
        int id = std::atoi(line.c_str());
        if (id < 2 || id > 4) continue;
        size_t a = 0;
        for (int k = 0; k < 5; ++k) a = line.find('^', a) + 1;
        rows[id] = line.substr(0, a) + "0" + line.substr(line.find('^', a));
    }
    return Shipped("Role.txt", rows);
    }
    void SetUp() override {
        TravelTest::SetUp();
        Start({{"Role.txt", OpenRoles()}});
    }
    TravelTeamSelectionView* Select(int map) {
        ViewManager::OpenView(ViewType::TravelTeamSelectionView, {map});
        driver->Step();
        return TravelTeamSelectionView::instance;
    }
    static void Favour(int role, int value) { RoleProxy::SetAtt(static_cast<AttType>(role + 7), value); }
};

TEST_F(RoutePartyTest, MapsOpenByCarLevelAndALockedMapAnswersNoTap) {
    D().carID = -1;
    for (int map = 1; map <= 6; ++map) EXPECT_TRUE(TravelPreView::IsLocked(map)) << map;
    D().carID = 2;
    EXPECT_FALSE(TravelPreView::IsLocked(1));
    EXPECT_FALSE(TravelPreView::IsLocked(2));
    EXPECT_TRUE(TravelPreView::IsLocked(3));
    D().travelingEventCountIndex = {3};
    D().travelingEventCountData = {{{4101}, {1}}};
    ViewManager::OpenView(ViewType::TravelPreView, {});
    driver->Step();
    EXPECT_TRUE(engine::Driver::Shown("#TravelPreView/Bg/cellRoot/cell3/lockRoot"));
    // nine events: a talk, the shop, six jigsaws and the battle
    EXPECT_EQ(engine::Driver::Text("#TravelPreView/Bg/cellRoot/cell3/unlockRoot/eventTargetText").value_or(""), "0/9");
    TravelPreView::OnCellClick(3);
    driver->Step();
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::TravelTeamSelectionView));
    TravelPreView::OnCellClick(2);
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::TravelTeamSelectionView));
}

TEST_F(RoutePartyTest, ACompanionBelowTheMapsFavourStaysUntickedAndNoCompanionRefusesTheStart) {
    D().carID = 1;
    Favour(2, 4);  // map 1 asks 5
    Favour(3, 5);
    TravelTeamSelectionView* v = Select(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->teamIDList, (std::vector<int>{1}));
    EXPECT_EQ(engine::Driver::Text("#TravelTeamSelectionView/Bg/discountText").value_or(""), "未选择同行伙伴");
    EXPECT_FALSE(engine::Driver::Shown("#TravelTeamSelectionView/Bg/consume"));
    v->OnBeginTraveling();
    driver->Step();
    EXPECT_EQ(engine::Driver::Text("#ToastLayout/ToastItem(Clone)/ToastTipsText").value_or(""), "请选择同行伙伴");
    v->OnHeadClick(2);
    driver->Step();
    EXPECT_EQ(v->teamIDList, (std::vector<int>{1}));
    EXPECT_TRUE(engine::Driver::Shown("#TravelTeamSelectionView/Bg/head2/info"));
    v->OnHeadClick(3);
    v->OnHeadClick(1);  // the player always travels
    driver->Step();
    EXPECT_EQ(v->teamIDList, (std::vector<int>{1, 3}));
    EXPECT_TRUE(engine::Driver::Shown("#TravelTeamSelectionView/Bg/consume"));
    v->OnHeadClick(3);
    EXPECT_EQ(v->teamIDList, (std::vector<int>{1}));
}

TEST_F(RoutePartyTest, TheStartPaysOnceExactlyEnoughLeavesNoGoldOneShortAsksForMore) {
    D().carID = 1;
    Favour(3, 5);
    TravelTeamSelectionView* v = Select(1);
    v->OnHeadClick(3);
    int cost = v->consume;
    ASSERT_GT(cost, 0);
    D().money = cost - 1;
    v->OnBeginTraveling();
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::CommonJumpView));
    EXPECT_FALSE(NewTravelDataProxy::Data().isTraveling);
    ViewManager::CloseView(ViewType::CommonJumpView, true);
    D().money = cost;
    v->OnBeginTraveling();
    v->OnBeginTraveling();  // a double tap
    driver->Advance(1);
    EXPECT_EQ(D().money, 0);
    EXPECT_TRUE(NewTravelDataProxy::Data().isTraveling);
    EXPECT_EQ(NewTravelDataProxy::Data().teamID, (std::vector<int>{1, 3}));
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::NewTravelingView));
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::TravelTeamSelectionView));
}

}  // namespace
}  // namespace travel
