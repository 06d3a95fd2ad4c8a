// The settings window in whole-game runs on a new save against a fake activity service on
// 127.0.0.1: the registration 20 s after the start stores the player's id, a code typed into the
// redemption box is checked with that id, its reward lines show and the items are in the bag; after
// a restart nothing registers again and the same code is refused without asking the service.
#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/save/PlayerPrefsManager.h"
#include "state/ItemProxy.h"
#include "support/FakeActivityService.h"

namespace {

class SettingsScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        moreSettings = "\"activityUrl\": \"" + service.Url() + "\"";
        // "item-count ID N": the bag holds N of item ID.
        ScriptRunner::Register("item-count", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 2) return "needs an item id and a count";
            int held = ItemProxy::GetItemNum(std::atoi(a.words[0].c_str()));
            if (held != std::atoi(a.words[1].c_str())) return "holds " + std::to_string(held);
            return {};
        });
    }
    void TearDown() override {
        ScriptRunner::Unregister("item-count");
        ScriptTest::TearDown();
    }
    FakeActivityService service;
};

constexpr const char* kOpenSettings =
    "tap #MainView/RightBtnNode/SettingBtn\nadvance 1\n"
    "tap #SettingView/Bg/textActivationCode\n"
    "type GIFT2026\n"
    "tap #SettingView/Bg/btnActivationCode\n";

TEST_F(SettingsScript, ARedeemedCodeFillsTheBagOnceAndIsRefusedAfterARestart) {
    service.Answer("register", R"({"status":0,"role_id":5})");
    service.Answer("exchange_number", R"({"status":0,"base_id":"300005|200002","num":"1|10"})");
    std::string err;
    std::string first = std::string(e2e::kFirstRunStart) +
        "advance 15\n"  // past the registration, 20 s after the start
        + kOpenSettings +
        "advance 0.3\n"
        "expect-text #CommonRewardView/Bg/Text/Lines/Line0/desc 玫瑰花束\n"
        "expect-text #CommonRewardView/Bg/Text/Lines/Line0/itemNum +1\n"
        "expect-text #CommonRewardView/Bg/Text/Lines/Line1/desc 抽奖券\n"
        "expect-text #CommonRewardView/Bg/Text/Lines/Line1/itemNum +10\n"
        "advance 1.5\n"
        "expect-hidden #CommonRewardView/Bg\n"
        "item-count 300005 1\n"
        "item-count 200002 10\n"
        "expect-text #SettingView/Bg/textActivationCode GIFT2026\n"
        "tap #SettingView/Bg/btnClose\nadvance 1\n";
    ASSERT_EQ(RunScript(first, Url(), err), 0) << err;
    EXPECT_EQ(service.Bodies("exchange_number"), std::vector<std::string>{R"({"role_id":5,"exchange":"GIFT2026"})"});
    EXPECT_EQ(service.Count("register"), 1u);

    std::string second =
        "advance 4\ntap #StartBtnObj\nadvance 1\n"
        "advance 25\n"  // registered: nothing is sent
        + std::string(kOpenSettings) +
        "advance 0.3\n"
        "expect-text \"#ToastLayout/ToastItem(Clone)/ToastTipsText\" 该兑换码已使用过,不能重复兑换\n"
        "expect-hidden #CommonRewardView/Bg\n"
        "item-count 300005 1\n"
        "item-count 200002 10\n";
    ASSERT_EQ(RunScript(second, Url(), err), 0) << err;
    EXPECT_EQ(service.Count("exchange_number"), 1u);
    EXPECT_EQ(service.Count("register"), 1u);
}

}  // namespace
