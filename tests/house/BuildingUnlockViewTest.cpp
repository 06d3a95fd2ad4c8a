// The unlock window: the shortening amount, condition and time rows, paying into the countdown,
// the shortening buttons (video, or free for the WC at its tutorial step) and closing once the
// entry is open or its countdown has run out.
#include "BuildingFixture.h"
#include "house/BuildingUnlockView.h"

namespace housetest {
namespace {

using VT = ViewType;
const std::string kBg = "#BuildingUnlockView/Bg/";

class BuildingUnlockViewTest : public BuildingTest {
protected:
    void OpenRoom(int id) { Open(VT::BuildingUnlockView, {1, id}); }
    bool Tap(const std::string& path) {
        bool ok = driver->Tap(kBg + path);
        driver->Step();
        return ok;
    }
    static LockEnum RoomState(int id) { return static_cast<LockEnum>(HouseProxy::GetRoomInfo(id)->LockState); }
};

TEST_F(BuildingUnlockViewTest, OneShorteningTakesAFifthOfTheCountdownAndAtLeastTenMinutes) {
    for (auto [seconds, minutes] : std::vector<std::pair<int, int>>{{3600, 12}, {1800, 10}, {3000, 10}, {4000, 13}, {0, 10}})
        EXPECT_EQ(BuildingUnlockView::ReduceMinutes(seconds), minutes) << seconds;
    OpenRoom(3);
    EXPECT_EQ(Text(kBg + "CDObj/ReduceTimeText"), "(-12分钟)");
}

TEST_F(BuildingUnlockViewTest, TheTimeRowFollowsTheLastConditionRow) {
    OpenRoom(3);  // one condition
    EXPECT_EQ(Text(kBg + "TipsText"), "解锁条件");
    EXPECT_TRUE(Shown(kBg + "LimitObj/Limit0"));
    EXPECT_EQ(Text(kBg + "LimitObj/Limit1"), "解锁时间:3600秒");
    EXPECT_FALSE(Shown(kBg + "LimitObj/Limit2"));
    engine::Node* cond = engine::Driver::Find(kBg + "LimitObj/Limit0");
    EXPECT_EQ(cond->GetComponent<engine::Text>()->color(), UIHelper::LimitTextColor[1]);  // part 103 is at 1

    SetLevel(103, 2);
    SetLevel(201, 16);
    HouseProxy::UnlockFloor(2, false);
    OpenRoom(5);  // three conditions: the time row is the fourth
    std::vector<std::string> texts = CfgManager::GetLanguagesByLimitId(94);
    ASSERT_EQ(texts.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(kBg + "LimitObj/Limit" + std::to_string(i)), texts[i]);
    EXPECT_EQ(Text(kBg + "LimitObj/Limit3"), "解锁时间:4000秒");
    // Costs: 40 diamonds, red while fewer are held.
    EXPECT_TRUE(Shown(kBg + "LimitObj/Cost0"));
    EXPECT_FALSE(Shown(kBg + "LimitObj/Cost1"));
    EXPECT_EQ(Text(kBg + "LimitObj/Cost0/NumText"), "40");
}

TEST_F(BuildingUnlockViewTest, UnlockPaysEveryEntryStartsTheCountdownAndClosesPastZero) {
    Data().money = 1000;
    Data().diamond = 10;
    OpenRoom(3);
    ASSERT_TRUE(Tap("LimitObj/UnlockBtn"));  // the condition fails
    EXPECT_EQ(LastToast(), "解锁条件未达成！");
    EXPECT_EQ(RoomState(3), LockEnum::Lock);
    EXPECT_EQ(Data().money, 1000);

    SetLevel(103, 2);
    OpenRoom(3);
    ASSERT_TRUE(Tap("LimitObj/UnlockBtn"));
    EXPECT_FALSE(driver->Tap(kBg + "LimitObj/UnlockBtn"));  // redrawn in place: nothing to pay twice
    EXPECT_EQ(RoomState(3), LockEnum::UnlockCD);
    EXPECT_EQ(Data().money, 700);
    EXPECT_EQ(Data().diamond, 5);
    EXPECT_TRUE(TakeSave());
    EXPECT_TRUE(Shown(kBg + "CDObj"));
    EXPECT_FALSE(Shown(kBg + "LimitObj"));
    EXPECT_EQ(Text(kBg + "TipsText"), "解锁中");
    EXPECT_EQ(Text(kBg + "CDObj/CDText"), "01:00:00");
    EXPECT_TRUE(Shown(kBg + "CDObj/VideoNode"));
    EXPECT_FALSE(Shown(kBg + "CDObj/FreeNode"));

    TimeHelper::netTimeStamp += 10;
    driver->Advance(1.1);
    EXPECT_EQ(Text(kBg + "CDObj/CDText"), "00:59:50");
    // A failed video takes nothing off; a watched one takes 12 minutes.
    sdk->watched = false;
    double start = HouseProxy::GetRoomInfo(3)->UnlockStartTime;
    ASSERT_TRUE(Tap("CDObj/VideoNode"));
    EXPECT_EQ(HouseProxy::GetRoomInfo(3)->UnlockStartTime, start);
    EXPECT_EQ(sdk->videos, std::vector<std::string>{"建筑加速/17"});
    TimeHelper::netTimeStamp = start + 3600 - 5;
    driver->Advance(1.1);
    EXPECT_TRUE(ViewManager::IsViewOpened(VT::BuildingUnlockView));
    TimeHelper::netTimeStamp = start + 3601;
    driver->Advance(1.5);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::BuildingUnlockView));
    EXPECT_EQ(RoomState(3), LockEnum::UnlockCD);  // the model's tick opens it
    HouseProxy::SecondUpdate();
    EXPECT_EQ(RoomState(3), LockEnum::Open);
    // An open entry closes the window at once.
    OpenRoom(3);
    EXPECT_FALSE(ViewManager::IsViewOpened(VT::BuildingUnlockView));
}

TEST_F(BuildingUnlockViewTest, OnlyTheWCAtItsTutorialStepShortensForFree) {
    SetLevel(103, 2);
    HouseProxy::UnlockRoom(3, true);
    double start = HouseProxy::GetRoomInfo(3)->UnlockStartTime;
    StateHooks::guideViewExists = [] { return true; };
    StateHooks::guideCurStep = [] { return 70100; };
    OpenRoom(3);
    EXPECT_TRUE(Shown(kBg + "CDObj/FreeNode"));
    EXPECT_FALSE(Shown(kBg + "CDObj/VideoNode"));
    ASSERT_TRUE(Tap("CDObj/FreeNode"));
    EXPECT_EQ(HouseProxy::GetRoomInfo(3)->UnlockStartTime, start - 12 * 60);
    EXPECT_TRUE(sdk->videos.empty());

    // Another step, or a floor: the video.
    StateHooks::guideCurStep = [] { return 70200; };
    OpenRoom(3);
    EXPECT_FALSE(Shown(kBg + "CDObj/FreeNode"));
    EXPECT_TRUE(Shown(kBg + "CDObj/VideoNode"));
    Platform::isCanClick = true;
    ASSERT_TRUE(Tap("CDObj/VideoNode"));
    EXPECT_EQ(HouseProxy::GetRoomInfo(3)->UnlockStartTime, start - 24 * 60);
    StateHooks::guideCurStep = [] { return 70100; };
    SetLevel(201, 16);
    HouseProxy::UnlockFloor(2, true);
    Open(VT::BuildingUnlockView, {0, 2});
    EXPECT_EQ(Text(kBg + "TitleText").find("解锁") != std::string::npos, true);
    EXPECT_FALSE(Shown(kBg + "CDObj/FreeNode"));
    EXPECT_TRUE(Shown(kBg + "CDObj/VideoNode"));
}

}  // namespace
}  // namespace housetest
