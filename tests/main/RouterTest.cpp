// The feature-jump router: every row with its payload, its checks and toasts, unknown names and
// short payloads.
#include "MainScreenFixture.h"
#include "state/HouseProxy.h"
#include "state/RoleProxy.h"

namespace mainscreen {
namespace {

using VT = ViewType;
using Ints = std::vector<int>;

// Every test starts on the home page with the bar open, all floors and rooms locked and an empty
// call log. A test sets only the hooks and lock states its link needs, so each check in the router
// can be passed or failed on its own.
class RouterTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // The four page types must be registered before OpenMainScreen: PageProbe casts what the
        // pager holds in its slots, and the cast gives null for anything but a Probe.
        for (VT t : {VT::WorkView, VT::UpgradeView, VT::MemoriesView, VT::LotteryView}) AddProbe(t);
        for (VT t : {VT::CommonTipsView, VT::RoomUpgradeView, VT::BuildingUnlockView, VT::RoleView, VT::TaskView,
                     VT::RandomEventListView, VT::TravelPreView, VT::NewTravelingView, VT::DecorateView,
                     VT::SignView, VT::PartyView, VT::PhotoWallView, VT::CarPopView, VT::SecretaryView,
                     VT::ActivityLotteryView, VT::LotteryTipsView, VT::SettingView})
            AddProbe(t);
        OpenMainScreen();
        // A house with everything locked; tests open what they need.
        InitState();
        // Runs after InitState because it can only lock entries that the models' Inits have
        // already put in the save.
        for (FloorInfo& f : PlayerPrefsManager::userData.house.FloorList) f.LockState = ToInt(LockEnum::Lock);
        for (RoomInfo& r : PlayerPrefsManager::userData.house.RoomList) r.LockState = ToInt(LockEnum::Lock);
        // The home hooks write their name and arguments as text, so one comparison of `calls`
        // checks which ran, with what, and in which order.
        Hooks().homeOnViewBtnClick = [this] { calls.push_back("OnViewBtnClick"); };
        Hooks().homeOnUpgradeBtnClick = [this] { calls.push_back("OnUpgradeBtnClick"); };
        Hooks().homeLookAtNpc = [this](int id, bool ev) {
            calls.push_back("LookAtNpc " + std::to_string(id) + (ev ? " event" : ""));
        };
        Hooks().homeLookAtUnlockMsg = [this](int type, int id) {
            calls.push_back("LookAtUnlockMsg " + std::to_string(type) + " " + std::to_string(id));
        };
    }
    // Jumps from the gacha page with a popup open, then lets the frames run.
    void Jump(const std::string& name, std::optional<Ints> value = std::nullopt) {
        // The popup is the witness: whether it is still open afterwards tells if the jump closed
        // popups. The jump starts from whatever page the pager shows at that moment.
        Open(VT::CommonTipsView);
        ViewManager::JumpToView(name, value);
        // Long enough for a page slide, which the pager tests wait out in 0.35 s, and for the
        // delayed switch to build mode after a room link.
        driver->Advance(0.4);
    }
    static bool PopupOpen() { return ViewManager::IsViewOpened(VT::CommonTipsView); }
    // The payload of the window's last open; fails the test when it never opened.
    static ViewData Payload(VT t) {
        // A null probe covers both a view that was never created and one that is not a Probe. The
        // failure is not fatal and an empty payload comes back, so a caller that indexes the
        // result has to assert its size first.
        Probe* p = ProbeOf(t);
        if (!p || p->opens.empty() || !ViewManager::IsViewOpened(t)) {
            ADD_FAILURE() << ViewTypeName(t) << " did not open";
            return {};
        }
        return p->opens.back();
    }
    static std::optional<Ints> IntsAt(const ViewData& d, size_t i) {
        // A missing entry, an empty box and a value of another type all give nullopt, so comparing
        // with an expected array fails cleanly instead of throwing.
        if (i >= d.size()) return std::nullopt;
        if (auto* v = std::any_cast<Ints>(&d[i])) return *v;
        return std::nullopt;
    }
    static std::string LastToast() { return Toasts().empty() ? "" : Toasts().back(); }

    std::vector<std::string> calls;
};

TEST_F(RouterTest, UnknownNamesAndTypesWithoutARowOnlyLog) {
    // The capture has to exist before the jumps. The first name matches no window type; the second
    // is a known type for which the router has no row. The two cases log different lines.
    engine::LogCapture log;
    Jump("NoSuchView", Ints{1});
    Jump("OnLineView");
    EXPECT_TRUE(log.Contains("\"NoSuchView\" is no window type"));
    EXPECT_TRUE(log.Contains("JumpTo OnLineView 功能待完善"));
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(Pager()->ViewIndex(), 2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RouterTest, MainViewClosesPopupsLeavesBuildModeAndLooksAtTheCharacter) {
    // Reports build mode as on, so the link to the home page has something to leave before it
    // moves the camera.
    Hooks().homeIsUpgradeModel = [] { return true; };
    Jump("MainView", Ints{0});
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(calls, (std::vector<std::string>{"OnViewBtnClick"})) << "a = 0 moves no camera";
    calls.clear();
    Jump("MainView", Ints{4});
    // The order matters: build mode is left first, then the camera goes to character 4. The
    // missing " event" suffix also shows that the second argument was false.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnViewBtnClick", "LookAtNpc 4"}));
    EXPECT_EQ(Bar()->selected(), 2);
}

// The three pages without checks, and the gacha once it is open: the page gets [link array].
TEST_F(RouterTest, PageLinksLeaveBuildModeAndHandThePageTheWholeArray) {
    Hooks().isLotteryUnlock = [] { return true; };
    // The slots run 1, 0, 4, 3 from a start on 2, so no jump targets the page already shown, which
    // the pager would ignore.
    const std::pair<const char*, int> pages[] = {{"WorkView", 1}, {"UpgradeView", 0}, {"MemoriesView", 4},
                                                 {"LotteryView", 3}};
    for (auto [name, slot] : pages) {
        calls.clear();
        Jump(name, Ints{7, 8, 9});
        EXPECT_FALSE(PopupOpen()) << name;
        EXPECT_EQ(Pager()->ViewIndex(), slot) << name;
        EXPECT_EQ(Bar()->selected(), slot) << name;
        EXPECT_EQ(calls, (std::vector<std::string>{"OnViewBtnClick"})) << name;
        // The array is one payload entry: entry 0 is {7, 8, 9}, not 7.
        EXPECT_EQ(IntsAt(PageProbe(slot)->opens.back(), 0), (Ints{7, 8, 9})) << name;
    }
    Jump("WorkView");  // no array: the page gets an empty box
    ASSERT_EQ(PageProbe(1)->opens.back().size(), 1u);
    EXPECT_FALSE(PageProbe(1)->opens.back()[0].has_value());
}

TEST_F(RouterTest, LockedTargetsShowTheirToastAndDoNothingElse) {
    struct Case {
        const char* name;
        Ints value;
        std::string toast;
    };
    // Lets the two dress-up rows get past the feature check, so that their toasts come from the
    // role, floor and room checks behind it.
    Hooks().decorateCheckActive = [] { return true; };
    // These rows rely on the locks from SetUp. For {2, 2, 4} floor 2 is reported before room 4 is
    // looked at; {3, 0} is refused because floor 3 is not the next one to unlock.
    const Case cases[] = {
        {"LotteryView", {}, "抽奖未开启!"},
        {"TravelSelectView", {}, "旅游未开启!"},
        {"TravelPreView", {}, "旅游未开启!"},
        {"PartyView", {}, "聚会未开启！"},
        {"DecorateView", {1, 3}, "未解锁！"},
        {"DecorateView", {2, 2, 4}, "2层未解锁！"},
        {"RoomUpgradeView", {101001}, "未开启！"},
        {"BuildingUnlockView", {3, 0}, "未开启！"},
        {"BuildingUnlockView", {2, 5}, "未开启！"},
        {"CarPopView", {}, "未开启！"},  // the garage is shut
        {"SecretaryView", {}, "秘书未开启！"},
        {"ActivityLotteryView", {}, "活动未开启！"},
    };
    for (const Case& c : cases) {
        Jump(c.name, c.value);
        EXPECT_TRUE(PopupOpen()) << c.name;
        EXPECT_EQ(Pager()->ViewIndex(), 2) << c.name;
        // A substring match on the newest toast: "未解锁！" would also match "2层未解锁！", so the floor
        // row spells out its longer text.
        EXPECT_NE(LastToast().find(c.toast), std::string::npos) << c.name << ": " << LastToast();
        EXPECT_TRUE(calls.empty()) << c.name;
    }
    // With the hook gone, the same link {1, 3} that was refused for its role is now refused for
    // the whole feature, so that check comes first.
    Hooks().decorateCheckActive = nullptr;
    Jump("DecorateView", Ints{1, 3});
    EXPECT_EQ(LastToast(), "换装功能未开启！");
}

// The photo wall a link names (none named: the album page, which lists them), the car window
// (buying until a car is owned), the settings.
TEST_F(RouterTest, PhotoWallCarAndSettingsLinksOpenTheirWindows) {
    Jump("PhotoWallView", Ints{1});
    EXPECT_EQ(ViewIntArg(Payload(VT::PhotoWallView), 0), 1);
    Jump("PhotoWallView", Ints{0});
    EXPECT_EQ(Pager()->ViewIndex(), 4);
    PlayerPrefsManager::userData.carUnlock = true;
    Jump("CarPopView");
    // The fallback is the opposite of the expected value, here and below, so a missing or mistyped
    // argument fails the test too.
    EXPECT_FALSE(ViewArg<bool>(Payload(VT::CarPopView), 0).value_or(true)) << "no car yet: the window sells one";
    PlayerPrefsManager::userData.carID = 1;
    Jump("CarPopView");
    EXPECT_TRUE(ViewArg<bool>(Payload(VT::CarPopView), 0).value_or(false)) << "a car: the window raises it";
    Jump("SettingView");
    // Called only for its built-in check that the window opened; the payload does not matter.
    Payload(VT::SettingView);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(RouterTest, RoomUpgradeOpensTheBuildWindowForThePartThenBuildModeAfterAThirdOfASecond) {
    SetRoom(1, LockEnum::Open);  // the room of part 101001
    Open(VT::CommonTipsView);
    // Calls the router directly because Jump would run 0.4 s and the delayed OnUpgradeBtnClick
    // would already be in `calls`. One step shows the window open and the log still empty; the
    // 0.35 s below then passes the delay.
    ViewManager::JumpToView("RoomUpgradeView", Ints{101001});
    driver->Step();
    ViewData d = Payload(VT::RoomUpgradeView);
    EXPECT_EQ(ViewIntArg(d, 0), 1);
    EXPECT_EQ(ViewIntArg(d, 1), 101001);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(calls.empty());
    driver->Advance(0.35);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnUpgradeBtnClick"}));
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::RoomUpgradeView)) << "the page switch does not close it";

    // For a part's room, UnlockCD is not enough: only the change from Open separates this refusal
    // from the jump above.
    SetRoom(1, LockEnum::UnlockCD);
    Jump("RoomUpgradeView", Ints{101001});
    EXPECT_NE(LastToast().find("未开启！"), std::string::npos);
}

TEST_F(RouterTest, BuildingUnlockOpensTheFloorWindowOrPointsAtTheRoom) {
    // With b = 0 the link {3, 0} means a floor, and it passes only because 3 is the next floor to
    // unlock.
    HouseProxy::NextUnlockFloor = 3;
    SetFloor(2, LockEnum::UnlockCD);  // only Lock fails the room form
    Jump("BuildingUnlockView", Ints{3, 0});
    ViewData d = Payload(VT::BuildingUnlockView);
    EXPECT_EQ(ViewIntArg(d, 0), 0);
    EXPECT_EQ(ViewIntArg(d, 1), 3);
    EXPECT_TRUE(PopupOpen()) << "the floor form keeps the popup it came from";
    EXPECT_EQ(Pager()->ViewIndex(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"LookAtUnlockMsg 0 3"}));
    calls.clear();
    // Closes the floor window as well; left open, it would fail the check that the room form opens
    // none.
    ViewManager::CloseAllWindows();

    Jump("BuildingUnlockView", Ints{2, 5});
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::BuildingUnlockView)) << "the room form opens no window";
    // Type 1 with id 5: the room is what gets pointed at, while floor 2 served only for the lock
    // check.
    EXPECT_EQ(calls, (std::vector<std::string>{"LookAtUnlockMsg 1 5"}));
    EXPECT_EQ(Bar()->selected(), 2);
}

TEST_F(RouterTest, WindowsOverTheHomePageGetTheirPayload) {
    Hooks().isLotteryUnlock = [] { return true; };
    Jump("LotteryView");  // leave the home page first: each of these switches back to it
    Jump("RoleView", Ints{3});
    EXPECT_EQ(IntsAt(Payload(VT::RoleView), 0), Ints{3});
    EXPECT_EQ(Pager()->ViewIndex(), 2);
    EXPECT_FALSE(PopupOpen());
    Jump("TaskView");
    ASSERT_EQ(Payload(VT::TaskView).size(), 1u);
    EXPECT_FALSE(Payload(VT::TaskView)[0].has_value());
    Jump("RandomEventListView", Ints{9});
    // The window gets a fixed 3; the link's own 9 is not passed on.
    EXPECT_EQ(ViewIntArg(Payload(VT::RandomEventListView), 0), 3);
    Jump("SignView", Ints{1});
    // The link's array is dropped: the payload has no entries at all, unlike the single empty box
    // TaskView gets.
    EXPECT_TRUE(Payload(VT::SignView).empty());
    Hooks().partyIsActive = [] { return true; };
    Jump("PartyView");
    EXPECT_TRUE(Payload(VT::PartyView).empty());
}

TEST_F(RouterTest, TravelOpensTheRunningTripOrThePreviewOverTheHomePage) {
    Hooks().travelUnlock = [] { return true; };
    Hooks().isLotteryUnlock = [] { return true; };
    Jump("LotteryView");
    PlayerPrefsManager::userData.newTravelData.isTraveling = true;
    Jump("TravelSelectView", Ints{2});
    // The running trip takes nothing from the link, so the 2 shows up only in the preview's
    // payload below.
    EXPECT_TRUE(Payload(VT::NewTravelingView).empty());
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::TravelPreView));
    EXPECT_EQ(Pager()->ViewIndex(), 3) << "the running trip does not switch the page";

    PlayerPrefsManager::userData.newTravelData.isTraveling = false;
    Jump("TravelSelectView", Ints{2});
    EXPECT_EQ(IntsAt(Payload(VT::TravelPreView), 0), Ints{2});
    EXPECT_EQ(Pager()->ViewIndex(), 2);
}

TEST_F(RouterTest, DressUpChecksOnlyTheLinkKindItIs) {
    Hooks().decorateCheckActive = [] { return true; };
    SetRoom(3, LockEnum::Open);  // role 2 unlocks with room 3
    // SetRoom writes just the room's LockState, so the roles have to be checked again before role
    // 2 counts as unlocked.
    RoleProxy::CheckRoleAct();
    Jump("DecorateView", Ints{1, 2});  // floor 2 is locked: a role link is not asked about it
    EXPECT_EQ(IntsAt(Payload(VT::DecorateView), 0), (Ints{1, 2}));

    // Floor 3 and room 7 are still locked from SetUp, and the window opens all the same.
    Jump("DecorateView", Ints{2, 3, 7});  // a room of floor 3: no check
    EXPECT_EQ(IntsAt(Payload(VT::DecorateView), 0), (Ints{2, 3, 7}));

    ViewManager::CloseAllWindows();
    SetFloor(2, LockEnum::Open);
    SetRoom(4, LockEnum::Open);
    // Floor 2 is open now, so the room decides: room 5 is still locked and refused, room 4 opens
    // the window.
    Jump("DecorateView", Ints{2, 2, 5});
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::DecorateView));
    EXPECT_NE(LastToast().find("未解锁！"), std::string::npos);
    Jump("DecorateView", Ints{2, 2, 4});
    EXPECT_EQ(IntsAt(Payload(VT::DecorateView), 0), (Ints{2, 2, 4}));

    ViewManager::CloseAllWindows();
    engine::LogCapture log;
    Jump("DecorateView", Ints{7, 1});  // neither a role nor a room link
    // Without an array the link kind reads as 0, which is neither 1 nor 2, so this logs the same
    // line and brings the count to two.
    Jump("DecorateView");
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::DecorateView));
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(log.Count("is no role or room link"), 2u);
}

TEST_F(RouterTest, ShortArraysReadTheMissingValuesAsZero) {
    HouseProxy::NextUnlockFloor = 2;
    Jump("BuildingUnlockView", Ints{2});  // b = 0: the floor form
    EXPECT_EQ(ViewIntArg(Payload(VT::BuildingUnlockView), 1), 2);
    ViewManager::CloseAllWindows();
    HouseProxy::NextUnlockFloor = 0;
    Jump("BuildingUnlockView");  // a = b = 0: floor 0 is the next one here
    EXPECT_EQ(ViewIntArg(Payload(VT::BuildingUnlockView), 1), 0);
}

TEST_F(RouterTest, AWindowAlreadyOpenKeepsThePopupsBeneathIt) {
    Open(VT::RoleView);  // on the home page: no page switch closes them either
    Open(VT::CommonTipsView);
    ViewManager::JumpToView("RoleView", Ints{5});
    EXPECT_TRUE(PopupOpen()) << "closing is skipped when the target is open";
    driver->Advance(0.4);
    // The open window is opened again rather than skipped: its first payload was empty, the latest
    // holds {5}.
    EXPECT_EQ(IntsAt(Payload(VT::RoleView), 0), Ints{5});
}

}  // namespace
}  // namespace mainscreen
