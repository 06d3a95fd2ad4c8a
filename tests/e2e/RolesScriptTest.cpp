// A partner's favour and idle reward in whole-game runs: the role window from the top bar, a gift
// to a partner and its new favour; two hours later (by the network clock) a restart, and the
// start-of-play prompt's claim list pays the partner's bank once.
#include "ScriptFixture.h"

namespace {

class RolesScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
    }
};

constexpr const char* kStart =
    "advance 4\n"
    "tap #StartBtnObj\n"
    "advance 1\n";

TEST_F(RolesScript, AGiftRaisesAPartnersFavourAndTwoHoursLaterThePromptPaysItsBankOnce) {
    std::string err;
    int code = RunScript(std::string(kStart) +
                       "tap #SkipBtnObj\n"  // the opening comic of a new save
                       "advance 1\n"
                       "tap #SwitchBtn\n"  // the debug panel: every room open (the partners move in), a gift of each kind
                       "advance 1\n"
                       "tap #UnlockHouse\n"
                       "tap #AddAllItem\n"
                       "tap #SwitchBtn\n"
                       "advance 2\n" +
                       e2e::kCloseSignBoard +
                       "tap #btnRole\n"
                       "advance 0.5\n"
                       "expect-shown #RoleView/Bg/AmuAttNode\n"
                       "tap #RoleItem2\n"
                       "advance 0.5\n"
                       "expect-text #RoleView/Bg/OtherAttNode/FriendText 0/\n"
                       "tap #GiftBtnObj\n"
                       "advance 0.5\n"
                       "tap #btnGiveOne\n"
                       "advance 1\n"
                       "expect-text #GiftView/Bg/TipsNode/NumText +20\n"
                       "tap #GiftView/Bg/btnClose\n"
                       "advance 0.5\n"
                       "expect-text #RoleView/Bg/OtherAttNode/FriendText 20/\n"
                       "expect-text #MoneyCtl/NumText 1\n",  // the debug panel's one coin
                   Url(), err);
    ASSERT_EQ(code, 0) << err;

    // Two hours (and a minute) later by the time page: a partner's bank holds 12 multiples of 20.
    httplib::Server later;
    later.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", "Sun, 27 Dec 2026 08:01:00 GMT");
        res.set_content("ok", "text/plain");
    });
    int port2 = later.bind_to_any_port("127.0.0.1");
    std::thread serve([&later] { later.listen_after_bind(); });
    code = RunScript(std::string(kStart) +
                   "expect-shown #RoleRewardTipsView/Bg/roleContent/RoleItem1\n"  // role 2, after the lead
                   "expect-text #RoleItem1/textGold 240\n"
                   "tap #RoleItem1/btnGot\n"
                   "tap #RoleItem1/btnGot\n"  // paid once
                   "advance 0.5\n"
                   "expect-text #MoneyCtl/NumText 241\n"
                   "expect-hidden #RoleItem1\n"
                   "expect-shown #RoleItem0\n",
               "http://127.0.0.1:" + std::to_string(port2) + "/", err);
    later.stop();
    serve.join();
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
