// The sign-in board on the shipped rows: a new save's board, a claim granted once through the
// reward popup (and doubled by its video), a second tap, the board after the claim and the switch
// to the later round's rows after day 7.
#include "LiveopsFixture.h"
#include "core/events/ListenerManager.h"
#include "core/platform/GameConfig.h"
#include "engine/testing/Driver.h"
#include "liveops/SignItem.h"
#include "liveops/SignProxy.h"
#include "liveops/SignView.h"
#include "state/CommonRewardView.h"
#include "state/ItemProxy.h"

namespace liveops {
namespace {

class SignViewTest : public LiveopsTest {
protected:
    void SetUp() override {
        LiveopsTest::SetUp();
        Start();
        ListenerManager::Add(GEventType::ShowSignBtn, {{this, "SignViewTest"}, [this](const EventArgs& a) {
            shown.push_back(EventArg<bool>(a, 0));
        }});
    }
    SignView* Open() {
        ViewManager::OpenView(ViewType::SignView);
        driver->Step();
        return dynamic_cast<SignView*>(ViewManager::GetView(ViewType::SignView));
    }
    static CommonRewardView* Reward() {
        return dynamic_cast<CommonRewardView*>(ViewManager::GetView(ViewType::CommonRewardView));
    }
    static bool Shown(int day, const std::string& child) {
        return engine::Driver::Shown("#SignItem" + std::to_string(day) + "/" + child);
    }
    static double Diamonds() { return PlayerPrefsManager::userData.diamond; }
    static std::string Name(int itemId) { return CfgManager::GetLanguage(CfgManager::GetCfg<ItemCfg>(itemId)->name); }
    std::vector<bool> shown;  // ShowSignBtn payloads
};

TEST_F(SignViewTest, ANewSaveSelectsDayOneWithItsDotAndShowsCoinsWithTheirAmount) {
    SignView* v = Open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->listSignItem.size(), static_cast<size_t>(GameConfig::maxSignDay));
    EXPECT_TRUE(Shown(1, "SelectMask"));
    EXPECT_TRUE(Shown(1, "redPoint"));
    for (int day = 1; day <= GameConfig::maxSignDay; ++day) {
        EXPECT_FALSE(Shown(day, "HaveSignMask")) << day;
        if (day > 1) {
            EXPECT_FALSE(Shown(day, "SelectMask")) << day;
        }
    }
    EXPECT_EQ(engine::Driver::Text("#SignItem1/CountText"), "10" + Name(2));  // pool 8101: 10 diamonds
    EXPECT_TRUE(engine::Driver::Shown("#SignView/Bg/GetBtn"));
    EXPECT_FALSE(engine::Driver::Shown("#SignView/Bg/imageTips"));
}

TEST_F(SignViewTest, AClaimPaysOnceDoubledByTheVideoAndASecondTapDoesNothing) {
    SignView* v = Open();
    double before = Diamonds();
    v->OnGetBtnClick();
    v->OnGetBtnClick();
    driver->Step();
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_TRUE(SignProxy::HaveSign());
    EXPECT_EQ(SignProxy::data().dayCount, 2);
    EXPECT_EQ(shown, std::vector<bool>{false});  // the home button refreshes, the board stays
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->session()->Data().ad_type, "签到奖励");
    Reward()->OnVideoClick();
    Reward()->OnVideoClick();
    driver->Advance(1);
    EXPECT_EQ(Diamonds(), before + 20);  // the video doubles it, once
    // The claimed day is done, none is selected until the day reset, and the tips show.
    EXPECT_TRUE(Shown(1, "HaveSignMask"));
    for (int day = 1; day <= GameConfig::maxSignDay; ++day) EXPECT_FALSE(Shown(day, "SelectMask")) << day;
    EXPECT_TRUE(engine::Driver::Shown("#SignView/Bg/imageTips"));
    EXPECT_FALSE(engine::Driver::Shown("#SignView/Bg/GetBtn"));

    GameHooks::RunDayReset();
    v->RefreshBoard();
    EXPECT_TRUE(Shown(2, "SelectMask"));
    EXPECT_TRUE(Shown(1, "HaveSignMask"));
}

TEST_F(SignViewTest, ClaimingTheFirstRoundsLastDayShowsTheLaterRoundWithNoDayDone) {
    SignProxy::data().dayCount = GameConfig::maxSignDay;
    SignView* v = Open();
    int heldBefore = ItemProxy::GetItemNum(300005);
    v->OnGetBtnClick();
    driver->Step();
    EXPECT_EQ(ItemProxy::GetItemNum(300005), heldBefore + 1);  // day 7: 50 diamonds and the item
    EXPECT_FALSE(SignProxy::data().isFirstRound);
    for (int day = 1; day <= GameConfig::maxSignDay; ++day) {
        EXPECT_FALSE(Shown(day, "HaveSignMask")) << day;
        EXPECT_FALSE(Shown(day, "SelectMask")) << day;
    }
    EXPECT_TRUE(engine::Driver::Shown("#SignView/Bg/imageTips"));
}

}  // namespace
}  // namespace liveops
