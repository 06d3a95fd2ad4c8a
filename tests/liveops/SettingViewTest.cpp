// The settings window against a fake activity service: the redemption box's routing by length, the
// local refusal of a used code, the grant of an accepted code with its reward lines, answers whose
// lists do not fit, a refused and a failed check, the double tap; the sound switch; the finger of
// the questionnaire event; and the information pages.
#include "ActivityFixture.h"
#include "core/audio/AudioManager.h"
#include "core/skeleton/SpineHelper.h"
#include "engine/host/Host.h"
#include "engine/testing/Driver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "liveops/SettingInfoView.h"
#include "liveops/SettingView.h"
#include "progress/RandomEventProxy.h"
#include "state/CommonRewardView.h"
#include "state/ItemProxy.h"
#include "state/RewardSession.h"
#include "state/RoleProxy.h"

namespace liveops {
namespace {

// Drives the settings window through its own handlers while a fake service answers its requests,
// then checks the requests sent, the saved user record, the toasts, the log and the reward popup.
// A test sets a reply with service.Answer, submits a code with Redeem and calls Answers before
// judging the outcome, since the check stays pending until then. Checks on the reward popup take
// one more driver step, which builds its window. The role id is fixed at 7 so that request bodies
// can be compared as exact strings.
class SettingViewTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        StartService();
        User().roleId = 7;
    }
    // The data goes to the window unchanged; {true} is the form that brings up the questionnaire
    // finger. The result is null if no settings window is there after the step.
    SettingView* Open(const ViewData& data = {}) {
        ViewManager::OpenView(ViewType::SettingView, data);
        driver->Step();
        return dynamic_cast<SettingView*>(ViewManager::GetView(ViewType::SettingView));
    }
    // Types `code` into the box and taps the redeem button.
    void Redeem(SettingView& v, const std::string& code) {
        // Calls the handler directly and returns without waiting for the reply, so a caller can
        // look at the pending state or tap again before Answers.
        v.textActivationCode->SetText(code);
        v.OnBtnActivationCodeClick();
    }
    // A popup whose node is inactive counts as none, so a null result means that no reward is on
    // screen, not that none was ever built.
    static CommonRewardView* Reward() {
        auto* r = dynamic_cast<CommonRewardView*>(ViewManager::GetView(ViewType::CommonRewardView));
        return r && r->node()->activeSelf() ? r : nullptr;
    }
};

TEST_F(SettingViewTest, CodesUpToThirteenCharactersGoWithTheRoleIdLongerOnesAlone) {
    SettingView* v = Open();
    ASSERT_NE(v, nullptr);
    // Both routes give the same refusal, so only the recorded path and body tell which one a code
    // took.
    const std::string refused = R"({"status":1,"error_msg":"兑换码无效"})";
    service.Answer("exchange_number", refused);
    service.Answer("exchange", refused);
    // The limit lies between the first two rows: 13 letters go with the role id, 14 go alone. An
    // empty box is still sent. The last row is 13 characters but 39 bytes in UTF-8, so it takes
    // the first route only if characters are counted, not bytes.
    struct Case {
        std::string code, path, body;
    } cases[] = {
        {"ABCDEFGHIJKLM", "exchange_number", R"({"role_id":7,"exchange":"ABCDEFGHIJKLM"})"},
        {"ABCDEFGHIJKLMN", "exchange", R"({"code":"ABCDEFGHIJKLMN"})"},
        {"", "exchange_number", R"({"role_id":7,"exchange":""})"},
        {"一二三四五六七八九十一二三", "exchange_number", R"({"role_id":7,"exchange":"一二三四五六七八九十一二三"})"},
    };
    for (const Case& c : cases) {
        // Without this the hits of earlier cases would add up and the count of one would fail from
        // the second case on.
        service.ClearHits();
        Redeem(*v, c.code);
        Answers();
        auto hits = service.Hits();
        ASSERT_EQ(hits.size(), 1u) << c.code;
        EXPECT_EQ(hits[0].path, c.path) << c.code;
        EXPECT_EQ(hits[0].body, c.body) << c.code;
        EXPECT_EQ(Toasts().back(), "兑换码无效");
        EXPECT_EQ(v->textActivationCode->text(), "") << "a refused code clears the input";
    }
    // A refused code must not enter the used list, or a later try would be turned down without
    // asking the service.
    EXPECT_TRUE(User().codeGet.empty());
}

TEST_F(SettingViewTest, AnAcceptedCodeGrantsEachPairShowsItsLinesAndIsThenRefusedLocally) {
    SettingView* v = Open();
    // The two strings are parallel lists split at '|': item 300005 pairs with 1 and item 200002
    // with 10.
    service.Answer("exchange_number", R"({"status":0,"base_id":"300005|200002","num":"1|10"})");
    Redeem(*v, "GIFT2026");
    Answers();
    driver->Step();  // the popup's window is built
    EXPECT_EQ(ItemProxy::GetItemNum(300005), 1);
    EXPECT_EQ(ItemProxy::GetItemNum(200002), 10);
    EXPECT_EQ(User().codeGet, std::vector<std::string>{"GIFT2026"});
    EXPECT_EQ(v->textActivationCode->text(), "GIFT2026") << "an accepted code stays in the box";
    ASSERT_NE(Reward(), nullptr);
    // An entry holds a kind, an id and a count, and items are kind 3. The order follows the reply.
    EXPECT_EQ(Reward()->session()->TextLines(), (std::vector<RewardEntry>{{3, 300005, 1}, {3, 200002, 10}}));
    EXPECT_EQ(Reward()->lineContent->childCount(), 2);
    driver->Advance(1.5);  // the popup closes by itself

    Redeem(*v, "GIFT2026");
    Answers();
    EXPECT_EQ(service.Count("exchange_number"), 1u) << "a used code is not sent";
    EXPECT_EQ(Toasts().back(), SettingView::kUsedCodeToast);
    EXPECT_EQ(v->textActivationCode->text(), "");
    EXPECT_EQ(ItemProxy::GetItemNum(200002), 10);
}

TEST_F(SettingViewTest, CoinsAndAttributesGoThroughTheirOwnGrants) {
    SettingView* v = Open();
    double money = User().money;
    int work = RoleProxy::GetAtt(AttType::AttWork);
    // The code has 17 characters, so it takes the route without the role id. Id 1 pays 50 into
    // money and id 101 adds 3 to AttWork; in the popup they become kind 1 and kind 2, the
    // attribute with id 1 instead of 101.
    service.Answer("exchange", R"({"status":0,"base_id":"1|101","num":"50|3"})");
    Redeem(*v, "SPECIAL-CODE-0001");
    Answers();
    driver->Step();
    EXPECT_EQ(User().money, money + 50);
    EXPECT_EQ(RoleProxy::GetAtt(AttType::AttWork), work + 3);
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->session()->TextLines(), (std::vector<RewardEntry>{{1, 1, 50}, {2, 1, 3}}));
}

TEST_F(SettingViewTest, AnswersWhoseListsDoNotFitGrantNothingAndKeepTheCodeUnused) {
    SettingView* v = Open();
    // Each row breaks one rule. Several begin with a valid pair, such as 300005 with 1, and still
    // grant nothing, so the whole reply has to be checked before the first grant. A trailing '|'
    // leaves an empty last element, which is refused and not skipped.
    struct Case {
        std::string base_id, num, logged;
    } cases[] = {
        {"300005|200002", "1", "lists different numbers of ids and counts"},
        {"300005|x", "1|2", "base_id that is not a '|'-separated list of integers"},
        {"300005", "1.5", "num that is not"},
        {"300005|", "1|", "base_id that is not"},
        {"", "", "base_id that is not"},
        {"999999", "1", "names the item 999999, which has no row"},
        {"200002", "-5", "has a count below 0"},
    };
    for (const Case& c : cases) {
        // Old lines would otherwise let a case pass on the message of an earlier one.
        logs.clear();
        service.Answer("exchange_number", R"({"status":0,"base_id":")" + c.base_id + R"(","num":")" + c.num + R"("})");
        // The same code serves every case. That works only while a rejected reply leaves it out of
        // the used list; otherwise the second case would be refused locally and never reach the
        // service.
        Redeem(*v, "BAD");
        Answers();
        driver->Step();
        EXPECT_TRUE(Logged(c.logged)) << c.base_id << " / " << c.num;
        EXPECT_TRUE(Logged("nothing granted")) << c.base_id;
        EXPECT_EQ(ItemProxy::GetItemNum(300005), 0) << c.base_id;
        EXPECT_EQ(ItemProxy::GetItemNum(200002), 0) << c.base_id;
        EXPECT_EQ(Reward(), nullptr) << c.base_id;
        EXPECT_TRUE(User().codeGet.empty()) << c.base_id;
    }
}

TEST_F(SettingViewTest, ADoubleTapSendsOnceAndGrantsOnceAndAFailedCheckKeepsTheInput) {
    SettingView* v = Open();
    service.Answer("exchange_number", R"({"status":0,"base_id":"200002","num":"10"})");
    Redeem(*v, "TWICE");
    EXPECT_TRUE(v->Checking());
    // The reply has not been handled yet, so this tap falls into the pending check and is dropped.
    // The single request and the 10 items below show it.
    v->OnBtnActivationCodeClick();
    Answers();
    EXPECT_FALSE(v->Checking());
    EXPECT_EQ(service.Count("exchange_number"), 1u);
    EXPECT_EQ(ItemProxy::GetItemNum(200002), 10);
    EXPECT_EQ(User().codeGet.size(), 1u);

    // The third argument is the HTTP status. A failed check differs from a refusal: no toast, the
    // input stays, and the code is not recorded.
    service.Answer("exchange_number", "busy", 502);
    size_t toasts = Toasts().size();
    Redeem(*v, "LATER");
    Answers();
    EXPECT_FALSE(v->Checking()) << "a failed check lets the next tap through";
    EXPECT_EQ(Toasts().size(), toasts);
    EXPECT_EQ(v->textActivationCode->text(), "LATER");
    EXPECT_EQ(User().codeGet.size(), 1u);
    Redeem(*v, "LATER");
    Answers();
    // One request for TWICE and two for LATER, since a code whose check failed may be sent again.
    EXPECT_EQ(service.Count("exchange_number"), 3u);
}

TEST_F(SettingViewTest, TheSoundSwitchMutesAndUnmutesBothVolumesAndShowsTheSavedState) {
    // The saved flag is the inverse of the switch: muted means off. It is set before opening
    // because the window takes the switch's state from it.
    User().isMuteAudio = true;
    SettingView* v = Open();
    EXPECT_FALSE(v->toggle->isOn());
    v->toggle->SetIsOn(true);
    EXPECT_FALSE(User().isMuteAudio);
    EXPECT_EQ(AudioManager::instance().musicVolume, 1);
    EXPECT_EQ(AudioManager::instance().soundVolume, 1);
    v->toggle->SetIsOn(false);
    EXPECT_TRUE(User().isMuteAudio);
    EXPECT_EQ(AudioManager::instance().musicVolume, 0);
    EXPECT_EQ(AudioManager::instance().soundVolume, 0);
}

TEST_F(SettingViewTest, TheQuestionnaireEventShowsTheFingerCompletesTheEventAndHidesItLater) {
    RandomEventData event;
    event.ID = SettingView::kQuestionEventId;
    event.sceneType = static_cast<int>(ScenesType::Home);
    event.eventType = static_cast<int>(RandomEvent::VIEW_JUMP);
    // The list is changed through the proxy's own pointer before the window opens, so the event's
    // absence afterwards proves that opening completed it.
    RandomEventProxy::GetRandomEventDataList(ScenesType::Home)->push_back(event);
    SettingView* v = Open({true});
    engine::Node* finger = v->questionFingerSpine->node();
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_FALSE(RandomEventProxy::FindEventIDInRandomEventData(SettingView::kQuestionEventId));
    // The two advances bracket the hiding time: still shown after 3.3 s, gone after 3.7 s.
    driver->Advance(3.3);
    EXPECT_TRUE(finger->activeSelf());
    driver->Advance(0.4);
    EXPECT_FALSE(finger->activeSelf());

    v->OnClose();
    driver->Advance(1);
    // The finger pointer from the first opening is used again below, so the test relies on the
    // window keeping its nodes across a close.
    Open({true});
    v->OnBtnQuestionClick();  // no address: a log line, and the finger goes
    EXPECT_FALSE(finger->activeSelf());
    EXPECT_TRUE(Logged("no questionnaire address (questionnaireUrl)"));
    // An address that is set but is not http(s) gets its own log line, distinct from the one for
    // an empty address.
    SettingView::questionnaireUrl = "file:///etc/passwd";
    v->OnBtnQuestionClick();
    EXPECT_TRUE(Logged("questionnaireUrl) is not an http(s) address"));
}

TEST_F(SettingViewTest, TheInfoPagesShowTheirPageAndThePrivacySwitchSaves) {
    // The two counters differ so that swapping them on the page would fail the test.
    User().advertisingTime = 4;
    User().clickAdvertisingTime = 6;
    User().deviceID = "device-42";
    SettingView* v = Open();
    v->SwitchToInfo(0);
    driver->Step();
    EXPECT_EQ(engine::Driver::Text("#SettingInfoView/Bg/Toptext"), SettingInfoView::kPrivacyTitle);
    EXPECT_TRUE(engine::Driver::Shown("#SettingInfoView/Bg/YSSZ"));
    EXPECT_FALSE(engine::Driver::Shown("#SettingInfoView/Bg/YHXY"));
    EXPECT_EQ(engine::Driver::Text("#YSSZ/VTime"), "累积观看广告次数: 4");
    EXPECT_EQ(engine::Driver::Text("#YSSZ/CTime"), "累积点击广告次数: 6");
    EXPECT_EQ(engine::Driver::Text("#YSSZ/DeviceID"), "device-42");
    auto* ads = engine::Driver::Find("#SettingInfoView/Bg/YSSZ/ExpressToggle")->GetComponent<engine::Toggle>();
    EXPECT_FALSE(ads->isOn());
    // Changing the switch has to run its handler, which writes the flag to the user record at
    // once, with no confirm step.
    ads->SetIsOn(true);
    EXPECT_TRUE(User().isExpressAD);
    dynamic_cast<SettingInfoView*>(ViewManager::GetView(ViewType::SettingInfoView))->OnClose();
    driver->Advance(1);

    v->SwitchToInfo(1);
    driver->Step();
    EXPECT_EQ(engine::Driver::Text("#SettingInfoView/Bg/Toptext"), SettingInfoView::kAgreementTitle);
    EXPECT_FALSE(engine::Driver::Shown("#SettingInfoView/Bg/YSSZ"));
    EXPECT_TRUE(engine::Driver::Shown("#SettingInfoView/Bg/YHXY"));
    // The switch is looked up while its page is hidden, after a close and a reopen, and still
    // shows the saved choice.
    EXPECT_TRUE(engine::Driver::Find("#SettingInfoView/Bg/YSSZ/ExpressToggle")->GetComponent<engine::Toggle>()->isOn());
}

}  // namespace
}  // namespace liveops
