// The prize wheel against a fake activity service on 127.0.0.1: a double tap draws once and the
// coin prize is granted once; a refused draw toasts and a failed one keeps the ticket, the wheel
// idle again after its wait; a cash prize's code and expiry; the fifth draw's free draw; a draw
// answered after the window closed; past draws and the mailing address.
#include "ActivityFixture.h"
#include "config/CfgManager.h"
#include "engine/host/Host.h"
#include "engine/testing/Driver.h"
#include "engine/ui/InputField.h"
#include "liveops/ActivityLotteryProxy.h"
#include "liveops/ActivityLotteryView.h"
#include "liveops/LotteryCtr.h"
#include "liveops/LotteryNodes.h"
#include "state/CommonRewardView.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"

namespace liveops {
namespace {

constexpr int64_t kNowLocal = 1798459200;  // 2026-12-28 12:00, inside the shipped draws
constexpr int kGarage = 999;       // the garage

class ActivityWheelTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        StartService();
        driver->clock().SetUtc(kNowLocal);
        ActivityLotteryProxy::Info().isFirstLottery = false;
    }
    LotteryCtr* Open() {
        ViewManager::OpenView(ViewType::ActivityLotteryView);
        driver->Advance(0.5);
        auto* v = dynamic_cast<ActivityLotteryView*>(ViewManager::GetView(ViewType::ActivityLotteryView));
        return v ? v->lotteryCtr : nullptr;
    }
    static int Tickets() { return ActivityLotteryProxy::GetLotteryCardCount(); }

    static int Total() { return ActivityLotteryProxy::GetLotteryTotalCount(); }
    bool ToastShown(const std::string& text) const {
        for (const std::string& t : Toasts())
            if (t == text) return true;
        return false;
    }
};

TEST_F(ActivityWheelTest, ADoubleTapDrawsOnceAndTheCoinPrizeIsGrantedOnce) {
    service.Answer("do_reward", R"({"status":0,"id":1})");  // 500 money
    ActivityLotteryProxy::AddLotteryCardCount(2);
    LotteryCtr* c = Open();
    ASSERT_NE(c, nullptr);
    double money = User().money;
    c->OnBtnLotteryClick();
    c->OnBtnLotteryClick();
    Answers();
    c->OnBtnLotteryClick();  // the wheel turns
    Answers();
    EXPECT_EQ(service.Count("do_reward"), 1u);
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Total(), 1);
    EXPECT_EQ(User().money, money + 500);
    EXPECT_EQ(engine::Driver::Text("#textRemainCount"), "剩余抽奖券：1");
    driver->Advance(LotteryCtr::kSpinSeconds + 0.1);
    auto* popup = dynamic_cast<CommonRewardView*>(ViewManager::GetView(ViewType::CommonRewardView));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->session()->Data().isItemSell);
    driver->Advance(2);  // the popup shows the coins and closes by itself
    EXPECT_EQ(User().money, money + 500);
    EXPECT_FALSE(c->isLotterying);
    EXPECT_FALSE(c->Waiting());
}

// The service's refusal (its message as a toast) and a request that fails send no answer: the
// ticket stays, and the wheel takes presses again once the wait is over.
TEST_F(ActivityWheelTest, ARefusedOrFailedDrawKeepsTheTicketAndTheWheelComesBack) {
    struct Case {
        const char* name;
        std::string body;
        int http;
    };
    for (const Case& k : {Case{"refused", R"({"status":3,"error_msg":"今日奖品已抽完"})", 200},
                          Case{"http error", "oops", 500}, Case{"not json", "<html>", 200}}) {
        SCOPED_TRACE(k.name);
        service.Answer("do_reward", k.body, k.http);
        service.ClearHits();
        ActivityLotteryProxy::AddLotteryCardCount(1 - Tickets());
        LotteryCtr* c = Open();
        c->OnBtnLotteryClick();
        Answers();
        EXPECT_EQ(service.Count("do_reward"), 1u);
        if (k.http == 200 && k.body[0] == '{') {
            EXPECT_TRUE(ToastShown("今日奖品已抽完"));
        }
        EXPECT_EQ(Tickets(), 1);
        EXPECT_EQ(Total(), 0);
        EXPECT_FALSE(c->Waiting());  // the wheel is back at once
        EXPECT_FALSE(c->isLotterying);
        c->OnBtnLotteryClick();
        c->OnBtnLotteryClick();  // waiting for this draw's answer: nothing more sent
        EXPECT_TRUE(c->Waiting());
        Answers();
        EXPECT_EQ(service.Count("do_reward"), 2u);
        driver->Advance(LotteryCtr::kAnswerWaitSeconds + 0.1);
        EXPECT_EQ(Tickets(), 1);
    }
}

TEST_F(ActivityWheelTest, ACashPrizeShowsItsCodeAndWhatIsLeftOfItsSevenDays) {
    int64_t issued = kNowLocal - 2 * 86400 - 3 * 3600 - 15 * 60;
    service.Answer("do_reward", R"({"status":0,"id":200003,"code":"HB-7731","code_time":)" + std::to_string(issued) + "}");
    ActivityLotteryProxy::AddLotteryCardCount(1);
    LotteryCtr* c = Open();
    c->OnBtnLotteryClick();
    Answers();
    double money = User().money;
    driver->Advance(LotteryCtr::kSpinSeconds + 0.1);
    EXPECT_EQ(User().money, money);  // nothing granted here: the code is the prize
    EXPECT_TRUE(engine::Driver::Shown("#redPacketNode"));
    EXPECT_EQ(engine::Driver::Text("#textRedCode"), "HB-7731");
    EXPECT_EQ(engine::Driver::Text("#redCodeTime"), "当前兑换码剩余有效时间：4天20时45分");
    c->OnBtnCopyClick();
    EXPECT_EQ(engine::Host::GetClipboard(), "HB-7731");
}

// The fifth draw's result, once closed, brings the celebration and then a free draw.
TEST_F(ActivityWheelTest, ClosingTheFifthResultStartsTheFreeDrawAndItTakesNoTicket) {
    service.Answer("do_reward", R"({"status":0,"id":200004})");  // goods: the address form
    for (int i = 0; i < 4; ++i) ActivityLotteryProxy::AddLotteryTotalCount();
    ActivityLotteryProxy::AddLotteryCardCount(1);
    LotteryCtr* c = Open();
    c->OnBtnLotteryClick();
    Answers();
    driver->Advance(LotteryCtr::kSpinSeconds + 0.1);
    ASSERT_TRUE(engine::Driver::Shown("#addressNode"));
    EXPECT_EQ(Tickets(), 0);
    c->CloseAddressNode();
    EXPECT_TRUE(c->isLotterying);  // the celebration
    EXPECT_TRUE(engine::Driver::Shown("#spineKaiJiang"));
    driver->Advance(LotteryCtr::kCelebrateSeconds + 0.1);
    Answers();
    EXPECT_EQ(service.Count("do_reward"), 2u);
    EXPECT_EQ(Total(), 6);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_FALSE(c->isFreeLottery);
    driver->Advance(LotteryCtr::kSpinSeconds + 0.1);
    c->CloseAddressNode();  // total 6: no second celebration
    EXPECT_FALSE(c->isLotterying);
}

// The prize is looked up among the slots shown when the draw was sent, not by the clock of the
// answer: a draw answered once the draws have ended still pays its coins.
TEST_F(ActivityWheelTest, ADrawAnsweredAfterTheDrawsEndedPaysThePrizeItWasSentFor) {
    service.Answer("do_reward", R"({"status":0,"id":1})");  // 500 money
    ActivityLotteryProxy::AddLotteryCardCount(1);
    double money = User().money;
    LotteryCtr* c = Open();
    c->OnBtnLotteryClick();
    driver->clock().SetUtc(1808092800);  // 2027-04-19 00:00: the draws are over
    Answers();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Total(), 1);
    EXPECT_EQ(User().money, money + 500);
}

TEST_F(ActivityWheelTest, ADrawAnsweredAfterTheWindowClosedStillCountsOnce) {
    service.Answer("do_reward", R"({"status":0,"id":2})");  // 20 diamonds
    ActivityLotteryProxy::AddLotteryCardCount(1);
    LotteryCtr* c = Open();
    double diamond = User().diamond;
    c->OnBtnLotteryClick();
    ViewManager::CloseView(ViewType::ActivityLotteryView, true);
    Answers();
    driver->Advance(LotteryCtr::kSpinSeconds + 1);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Total(), 1);
    EXPECT_EQ(User().diamond, diamond + 20);
}

TEST_F(ActivityWheelTest, PastDrawsListTheirPrizesAndTheAddressIsReadAndWritten) {
    service.Answer("get_reward_list",
                   R"({"status":0,"list":[{"id":200004,"num":1,"time":1798362300},)"
                   R"({"id":200003,"num":1,"code":"HB-1","time":1798362000,"code_time":1798362000},)"
                   R"({"id":1,"num":500,"time":1798000000}]})");
    service.Answer("get_address", R"({"status":0,"name":"小明","phone":"13800000000","address":"北京市"})");
    service.Answer("set_address", R"({"status":0})");
    LotteryCtr* c = Open();
    c->ShowRecordNode();
    Answers();
    EXPECT_TRUE(engine::Driver::Shown("#recordNode/scrollObj"));
    EXPECT_FALSE(engine::Driver::Shown("#recordNode/noRecordObj"));
    EXPECT_EQ(engine::Driver::Text("#RecordItem1/textTime"), "2026/12/27  09:05");
    EXPECT_EQ(engine::Driver::Text("#RecordItem1/textName"), "定制抱枕");
    EXPECT_EQ(engine::Driver::Text("#RecordItem1/btnObj/textBtn"), "填写");
    EXPECT_EQ(engine::Driver::Text("#RecordItem2/btnObj/textBtn"), "查看");
    EXPECT_FALSE(engine::Driver::Shown("#RecordItem3/btnObj"));  // coins: nothing to do
    c->recordNode->FindBreadthFirst("RecordItem2")->GetComponent<RecordItem>()->OnBtnClick();
    EXPECT_EQ(engine::Driver::Text("#textRedCode"), "HB-1");
    c->CloseRedCoverNode();
    c->recordNode->FindBreadthFirst("RecordItem1")->GetComponent<RecordItem>()->OnBtnClick();
    Answers();
    auto* form = c->addressNode->GetComponent<FillAddressNode>();
    EXPECT_EQ(form->textName->text(), "小明");
    EXPECT_EQ(form->textAddrress->text(), "北京市");
    form->textPhoneNum->SetText("13900000000");
    form->OnBtnCommitCLick();
    Answers();
    ASSERT_EQ(service.Count("set_address"), 1u);
    EXPECT_NE(service.Bodies("set_address")[0].find("\"phone\":\"13900000000\""), std::string::npos);
    EXPECT_TRUE(ToastShown("保存成功"));
}

// The house's room unlocks report the activity's unlock once its limit (the WC open) passes.
TEST_F(ActivityWheelTest, TheFirstRoomUnlockAfterTheLimitReportsTheUnlockOnce) {
    service.Answer("unlock", R"({"status":0})");
    HouseProxy::UnlockRoom(HouseProxy::WCRoomId, true);  // its countdown runs: not open yet
    Answers();
    EXPECT_FALSE(ActivityLotteryProxy::Info().isUnlock);
    HouseProxy::GetRoomInfo(HouseProxy::WCRoomId)->LockState = static_cast<int>(LockEnum::Open);
    HouseProxy::UnlockRoom(kGarage, true);
    Answers();
    EXPECT_TRUE(ActivityLotteryProxy::Info().isUnlock);
    EXPECT_TRUE(User().isPlayerUnlock);
    ActivityLotteryProxy::PlayerUnlock();  // a later room: already reported
    Answers();
    EXPECT_EQ(service.Count("unlock"), 1u);
}

}  // namespace
}  // namespace liveops
