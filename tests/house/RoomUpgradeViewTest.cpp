// The build window: what its payloads resolve to, the part panel by level and conditions, building
// and raising with every cost entry paid, the completion bar and its boxes, the floor drop-down, the
// slides, and the camera and build mode while it shows.
#include "BuildingFixture.h"
#include "house/RUpgradeAttItem.h"
#include "house/RUpgradeFloorItem.h"
#include "house/RoomUpgradeView.h"
#include "ui/frame/UIHelper.h"
#include "ui/widgets/UIRedPoint.h"

namespace housetest {
namespace {

using VT = ViewType;
const std::string kBg = "#RoomUpgradeView/MainNode/Bg/";

class RoomUpgradeViewTest : public BuildingTest {
protected:
    void OpenPart(int partId) { Open(VT::RoomUpgradeView, {0, partId}); }
    static RoomUpgradeView* View() { return RoomUpgradeView::instance; }
    bool Tap(const std::string& path) {
        bool ok = driver->Tap(kBg + path);
        driver->Step();
        return ok;
    }
};

TEST_F(RoomUpgradeViewTest, PayloadsResolveToFloorRoomAndPartOrAreRefused) {
    using T = RoomUpgradeView::Target;
    auto r = [](const ViewData& d) { return RoomUpgradeView::Resolve(d); };
    auto same = [](const std::optional<T>& t, int f, int room, int p) {
        return t && t->floorId == f && t->roomId == room && t->partId == p;
    };
    EXPECT_TRUE(same(r({0, 201}), 1, 2, 201));     // PartClick
    EXPECT_TRUE(same(r({1, 301}), 1, 3, 301));     // JVPart
    EXPECT_TRUE(same(r({2, 2, 5}), 2, 5, 0));      // JVUnlock: the room's first part
    EXPECT_TRUE(same(r({2, 0, 5}), 2, 5, 0));      // floor 0: the room's floor
    EXPECT_TRUE(same(r({2, 2, 0}), 2, 4, 0));      // room 0: the floor's first room
    engine::LogCapture log;
    EXPECT_FALSE(r({0, 999999}));                  // no such part
    EXPECT_FALSE(r({2, 9, 0}));                    // no such floor
    EXPECT_FALSE(r({2, 0, 0}));
    EXPECT_FALSE(r({7, 101}));                     // no such type: no log, the window shows what it had
    EXPECT_FALSE(r({}));
    EXPECT_EQ(log.Count("RoomUpgradeView:"), 3);

    OpenPart(201);
    EXPECT_EQ(View()->RoomId(), 2);
    Open(VT::RoomUpgradeView, {0, 999999});
    EXPECT_EQ(View()->RoomId(), 2);
    EXPECT_EQ(View()->SelectedPart(), 201);
}

TEST_F(RoomUpgradeViewTest, TheDropDownListsTheOtherFloorsHighestFirstAndRefusesOthers) {
    std::vector<std::array<int, 4>> want = {{5, 4, 3, 2}, {5, 4, 3, 1}, {5, 4, 2, 1}, {5, 3, 2, 1}, {4, 3, 2, 1}};
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(RoomUpgradeView::FloorCells(f), want[f - 1]) << f;
    engine::LogCapture log;
    EXPECT_FALSE(RoomUpgradeView::FloorCells(0));
    EXPECT_FALSE(RoomUpgradeView::FloorCells(6));
    EXPECT_EQ(log.Count("RoomUpgradeView:"), 2);

    // On floor 1 only floor 2 (the next to unlock) shows; the open drop-down is 4 + 50 per cell.
    OpenPart(101);
    EXPECT_FALSE(Shown(kBg + "FloorNodeRect/Floor0"));  // floor 5
    EXPECT_TRUE(Shown(kBg + "FloorNodeRect/Floor3"));   // floor 2
    ASSERT_TRUE(Tap("FloorBtn"));
    driver->Advance(0.4);
    EXPECT_TRUE(View()->IsFloorOpen());
    EXPECT_EQ(engine::Driver::Find(kBg + "FloorNodeRect")->rectTransform()->sizeDelta().y, 54);
    ASSERT_TRUE(Tap("FloorNodeRect/Floor3"));  // locked: its unlock window
    driver->Advance(0.5);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::BuildingUnlockView));
}

TEST_F(RoomUpgradeViewTest, ThePartPanelFollowsLevelLimitsAndMaxLevel) {
    struct Case {
        int part, level;
        bool build, up, limits;
        const char* name;
    };
    SetLevel(201, 4);  // part 102's limit 97 (part 201 at 5) fails
    for (Case c : std::vector<Case>{
             {101, 0, true, false, false, "name"},   // builds for the level-1 cost
             {102, 0, false, false, true, "name"},   // its limit fails: conditions, no button
             {101, 1, false, true, false, "Lv.1"},   // raises
             {101, 2, false, false, true, "Lv.2"},   // the look's limit 98 (part 103 at 3) fails
             {101, 3, false, false, false, "Lv.3"},  // max level
         }) {
        SetLevel(c.part, c.level);
        OpenPart(c.part);
        SCOPED_TRACE(std::to_string(c.part) + " at " + std::to_string(c.level));
        EXPECT_EQ(Shown(kBg + "UnlockBtnObj"), c.build);
        EXPECT_EQ(Shown(kBg + "UplvBtnObj"), c.up);
        EXPECT_EQ(Shown(kBg + "LimiteNode"), c.limits);
        std::string name = CfgManager::GetLanguage(HouseProxy::GetPartInfo(c.part)->ID == 101 ? 4101001 : 4101002);
        EXPECT_EQ(Text(kBg + "NameText"), c.level > 0 ? std::string(c.name) + " " + name : name);
    }
    EXPECT_EQ(RoomUpgradeView::PartTitle(3, "沙发"), "Lv.3 沙发");
    EXPECT_EQ(RoomUpgradeView::PartTitle(0, "沙发"), "沙发");

    // The attribute rows show the level-1 bundle before building.
    SetLevel(101, 0);
    OpenPart(101);
    EXPECT_TRUE(Shown(kBg + "Att1"));
    EXPECT_EQ(Text(kBg + "Att0/AttObj/AttText"), "+2");
    EXPECT_EQ(Text(kBg + "Att1/AttObj/AttText"), "+3");
    EXPECT_FALSE(Shown(kBg + "Att2"));
    // A failing condition row shows and its link jumps to the part it names.
    SetLevel(102, 0);
    OpenPart(102);
    EXPECT_TRUE(Shown(kBg + "LimiteNode/LimitText0"));
    EXPECT_FALSE(Shown(kBg + "LimiteNode/LimitText1"));
}

TEST_F(RoomUpgradeViewTest, BuildAndLevelUpPayEveryEntryWhileShowingTheFirst) {
    Data().money = 1000;
    Data().diamond = 3;
    OpenPart(101);
    EXPECT_EQ(Text(kBg + "UnlockBtnObj/UnLockCostText"), "100");
    ASSERT_TRUE(Tap("UnlockBtnObj"));
    EXPECT_EQ(HouseProxy::GetPartInfo(101)->Lv, 1);
    EXPECT_EQ(Data().money, 900);
    EXPECT_EQ(Data().diamond, 2);
    EXPECT_TRUE(TakeSave());
    EXPECT_EQ(Text(kBg + "UplvBtnObj/UpLvCostText"), "150");
    ASSERT_TRUE(Tap("UplvBtnObj"));
    EXPECT_EQ(HouseProxy::GetPartInfo(101)->Lv, 2);
    EXPECT_EQ(Data().money, 750);
    EXPECT_EQ(Data().diamond, 0);
    EXPECT_TRUE(Shown(kBg + "LimiteNode"));  // the next level waits on limit 98
    EXPECT_FALSE(Shown(kBg + "UplvBtnObj"));

    // Too little to pay: nothing is taken and the level stays.
    SetLevel(101, 1);
    OpenPart(101);
    ASSERT_TRUE(Tap("UplvBtnObj"));
    EXPECT_EQ(HouseProxy::GetPartInfo(101)->Lv, 1);
    EXPECT_EQ(Data().money, 750);
}

TEST_F(RoomUpgradeViewTest, TheTutorialStepThatBuildsThePartBlocksTheButton) {
    Data().money = 1000;
    Data().diamond = 10;
    StateHooks::guideCurStep = [] { return 41400; };
    OpenPart(101);
    ASSERT_TRUE(Tap("UnlockBtnObj"));
    EXPECT_EQ(HouseProxy::GetPartInfo(101)->Lv, 0);
    EXPECT_EQ(Data().money, 1000);
    StateHooks::guideCurStep = [] { return 41500; };
    ASSERT_TRUE(Tap("UnlockBtnObj"));
    EXPECT_EQ(HouseProxy::GetPartInfo(101)->Lv, 1);
    // The tutorial selects a part through the window.
    View()->OnPartClickCB(103);
    EXPECT_EQ(View()->SelectedPart(), 103);
    EXPECT_EQ(selected.back(), 103);
}

TEST_F(RoomUpgradeViewTest, TheBarShowsWholePercentsAndEachBoxIsClaimedOnce) {
    // 11 of the floor's 29 levels: 37.9 %.
    SetLevel(101, 3);
    SetLevel(103, 3);
    SetLevel(102, 3);
    SetLevel(201, 2);
    OpenPart(101);
    EXPECT_EQ(Text(kBg + "ProgressText"), "37%");
    EXPECT_EQ(View()->BoxState(0), 0);  // 38: below
    EXPECT_EQ(Text(kBg + "BoxNode/Box0/IconSpine"), "weikai");
    EXPECT_FALSE(Shown(kBg + "BoxNode/Box3"));  // three milestones
    ASSERT_TRUE(Tap("BoxNode/Box0"));
    EXPECT_TRUE(sink.views.empty());

    // 12 of 29: 41 %, boxes 38 and 40 claimable; a claim opens the reward popup once.
    SetLevel(201, 3);
    OpenPart(101);
    EXPECT_EQ(Text(kBg + "ProgressText"), "41%");
    EXPECT_EQ(View()->BoxState(1), 1);
    EXPECT_EQ(Text(kBg + "BoxNode/Box1/IconSpine"), "kekai");
    ASSERT_TRUE(Tap("BoxNode/Box1"));
    ASSERT_TRUE(Tap("BoxNode/Box1"));
    ASSERT_EQ(sink.views.size(), 1u);
    EXPECT_EQ(sink.views[0].type, "CommonRewardView");
    EXPECT_EQ(View()->BoxState(1), 2);
    EXPECT_EQ(Text(kBg + "BoxNode/Box1/IconSpine"), "kaile");
    EXPECT_TRUE(HouseProxy::IsFloorPGRewardGet(1, 1));
    EXPECT_TRUE(TakeSave());
    EXPECT_EQ(View()->BoxState(0), 1);
}

TEST_F(RoomUpgradeViewTest, SlidesTurnTheCameraOffWhileShownAndTheBackButtonOpensTheOverview) {
    std::vector<bool> switches;
    ListenerManager::Add(GEventType::RoomUpgradeViewSwitch,
                         {{this, "sw"}, [&](const EventArgs& a) { switches.push_back(std::any_cast<bool>(a[0])); }});
    ViewManager::OpenView(VT::RoomUpgradeView, {0, 101});
    driver->Step();
    EXPECT_FALSE(View()->IsOpen());  // sliding in
    EXPECT_FALSE(buildMode);
    EXPECT_FALSE(CameraOn());
    EXPECT_EQ(selected, std::vector<int>{101});
    ASSERT_TRUE(Tap("btnClose"));    // ignored while sliding
    driver->Advance(0.45);
    EXPECT_TRUE(View()->IsOpen());
    ASSERT_TRUE(Tap("btnBack"));
    driver->Advance(0.6);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::RoomUpgradeView));
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::BuildingUpgradeView));
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(buildMode);
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    // Reopened while kept: slides again from below.
    Open(VT::RoomUpgradeView, {0, 201});
    EXPECT_TRUE(View()->IsOpen());
    EXPECT_EQ(View()->RoomId(), 2);
    ListenerManager::Remove(GEventType::RoomUpgradeViewSwitch, CallbackKey{this, "sw"});
}

TEST_F(RoomUpgradeViewTest, ALockedRoomTabOpensItsUnlockWindowAndTheSelectedOpenTabDoesNothing) {
    OpenPart(201);
    ASSERT_TRUE(Tap("Room1/Bg"));  // the room shown
    EXPECT_EQ(View()->RoomId(), 2);
    ASSERT_TRUE(Tap("Room0/Bg"));
    EXPECT_EQ(View()->SelectedPart(), 101);
    ASSERT_TRUE(Tap("Room2/LockBg"));
    driver->Advance(0.5);
    ASSERT_TRUE(ViewManager::IsViewOpened(VT::BuildingUnlockView));
}

// The two cells the dress-up window shares: a floor cell with a non-zero RunType toasts for a locked
// floor and follows the dress-up dot; an attribute row shows its add value only above 0, or a
// condition instead.
TEST_F(RoomUpgradeViewTest, SharedCellsFollowTheirRunTypeAndData) {
    engine::Node* parent = engine::Driver::Find("#MainCanvas");
    ASSERT_TRUE(parent);
    RUpgradeFloorItem* floor = RUpgradeFloorItem::Build("DressFloor", parent, {0, 0});
    floor->RunType = 1;
    RoomUpgradeViewHooks::decorateFloorRedPoint = [](int id) { return id == 2; };
    floor->SetData(2);
    driver->Advance(1.1);
    EXPECT_TRUE(floor->node()->activeSelf());  // the next floor to unlock
    EXPECT_TRUE(floor->RedPoint->IsShown());
    floor->OnClick();
    EXPECT_EQ(LastToast(), CfgManager::GetLanguage(4000102) + "未开启！");
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::BuildingUnlockView));
    floor->SetData(3);
    EXPECT_FALSE(floor->node()->activeSelf());  // neither open nor next
    SetLevel(201, 16);
    HouseProxy::UnlockFloor(2, true);
    TimeHelper::netTimeStamp += 121;
    HouseProxy::SecondUpdate();  // floor 2 opens, floor 3 is the next one: the cell shows itself
    EXPECT_TRUE(floor->node()->activeSelf());

    RUpgradeAttItem* att = RUpgradeAttItem::Build("DressAtt", parent, {0, 100});
    att->SetAttData(3, 5, 0);
    EXPECT_EQ(att->AttText->text(), "+5");
    EXPECT_FALSE(att->AddText->node()->activeSelf());
    EXPECT_EQ(att->ItemId(), 103);
    att->SetAttData(3, 5, 2);
    EXPECT_TRUE(att->AddText->node()->activeSelf());
    att->SetLimitData("条件", 1);
    EXPECT_FALSE(att->AttObj->activeSelf());
    EXPECT_EQ(att->LimitText->color(), UIHelper::LimitTextColor[1]);
    att->OnClick();
    EXPECT_EQ(sink.LastInts("ItemInfoView").size(), 0u);  // the window opens through the window manager
    EXPECT_TRUE(ViewManager::IsLoading(VT::ItemInfoView) || ViewManager::IsViewOpened(VT::ItemInfoView));
}

}  // namespace
}  // namespace housetest
