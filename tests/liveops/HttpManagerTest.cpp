// The activity service client against a fake service on 127.0.0.1: the registration's one-time
// resets and retries, the account, the request bodies (escaped, in order, with their headers), the
// answers' checks (an empty object succeeds; what does not parse or fit calls nothing back), the
// error paths of the operations and the registration scheduled after the SDK wrapper's start.
#include <regex>

#include "ActivityFixture.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/runtime/BootFeatures.h"
#include "engine/host/Host.h"
#include "engine/time/DeviceClock.h"
#include "state/ItemProxy.h"

namespace liveops {
namespace {

// These tests call HttpManager's static operations against the fixture's local fake service, then
// compare the requests it recorded, the saved user record and the log with what is expected.
// Requests are asynchronous: a test first sets the service's answer for a path, then makes the
// call, then runs Answers(), and checks results after that. The fixture state is shared by the
// hooks below, so a test can change a hook's reply between two calls. The registration scheduled
// at the wrapper's start has its own fixture further down, because there the order of address,
// start and clock is what is tested.
class HttpManagerTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        StartService();
        // Counts the event so that a test can tell a registration that brought a role id from one
        // that failed: the first test expects 0 after the HTTP 500 and 1 after role 42 arrives.
        ListenerManager::Add(GEventType::ShowRoleID, {{this, "HttpManagerTest"}, [this](const EventArgs&) { ++roleShown; }});
        // Both hooks are static and capture this fixture. The one for the draw window reads
        // lotteryOver when it is called, so setting the member later changes the next
        // registration.
        HttpManager::resetActivityProgress = [this] { ++resets; };
        HttpManager::lotteryTimeOver = [this] { return lotteryOver; };
    }
    int roleShown = 0, resets = 0;
    bool lotteryOver = true;
};

TEST_F(HttpManagerTest, AFailedFirstRegistrationResetsOnceAndTheNextLaunchRetriesWithoutResets) {
    ItemProxy::AddItem(HttpManager::kTicketItemId, 5);
    ItemProxy::AddItem(HttpManager::kCoinItemId, 1500);
    service.Answer("register", "oops", 500);
    HttpManager::PlayerRegister();
    Answers();
    EXPECT_EQ(service.Count("register"), 1u);
    // The flag is set although the request failed. It stands for the one-time resets being done,
    // not for a role id being held; roleId, still 0 here, tells the latter and lets the next
    // launch try again.
    EXPECT_TRUE(User().isFiveFestivalRegister);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ItemProxy::GetItemNum(HttpManager::kTicketItemId), 0);
    EXPECT_EQ(ItemProxy::GetItemNum(HttpManager::kCoinItemId), 500);
    // The field has three values: 0 is undecided, 2 is stored when the hook says the draw time is
    // over, and 1 when it says it is not.
    EXPECT_EQ(User().isBiggerThanLotteryTime, 2);
    EXPECT_EQ(User().roleId, 0);
    EXPECT_EQ(roleShown, 0);
    EXPECT_TRUE(Logged("activity service \"register\": the service answered with HTTP status 500"));

    // The next launch: a save of older times without the draw window decided.
    User().isBiggerThanLotteryTime = 0;
    // With the field back at 0 and the hook now answering false, the retry has to decide the
    // window by itself: the result must be 1, not the 2 of the first launch.
    lotteryOver = false;
    ItemProxy::AddItem(HttpManager::kTicketItemId, 3);
    service.Answer("register", R"({"status":0,"role_id":42})");
    HttpManager::PlayerRegister();
    EXPECT_TRUE(HttpManager::Registering());
    HttpManager::PlayerRegister();  // a second call while the first is under way sends nothing
    Answers();
    EXPECT_FALSE(HttpManager::Registering());
    // Hits add up over both launches: one from the failed launch and one from this one. Had the
    // repeated call gone out, the count would be 3.
    EXPECT_EQ(service.Count("register"), 2u);
    EXPECT_EQ(resets, 1);
    // The three tickets added after the first launch survive, which shows that the retry clears no
    // items.
    EXPECT_EQ(ItemProxy::GetItemNum(HttpManager::kTicketItemId), 3);
    EXPECT_EQ(User().isBiggerThanLotteryTime, 1);
    EXPECT_EQ(User().roleId, 42);
    EXPECT_EQ(roleShown, 1);

    // Registered: nothing more is sent.
    HttpManager::PlayerRegister();
    Answers();
    EXPECT_EQ(service.Count("register"), 2u);
    EXPECT_TRUE(Logged("roleId---------->42"));
}

TEST_F(HttpManagerTest, TheAccountIsTheDeviceIdElseFourteenDigitsOfSecondsAndRandom) {
    service.Answer("register", R"({"status":5,"error_msg":"busy"})");
    HttpManager::PlayerRegister();
    Answers();
    ASSERT_EQ(service.Count("register"), 1u);
    std::smatch m;
    std::string body = service.Bodies("register")[0];
    // regex_match has to cover the whole body, so the account is its sole member. The match refers
    // into body, which is why that is a named string that outlives m.
    ASSERT_TRUE(std::regex_match(body, m, std::regex(R"re(\{"account":"(\d{10})(\d{4})"\})re"))) << body;
    // Exact equality holds while the device clock still shows the second in which the request was
    // built.
    EXPECT_EQ(m[1].str(), std::to_string(engine::DeviceClock::Current().NowLocalSeconds()));
    // The random part starts at 1000, so it fills its four digits without padding and the account
    // stays fourteen digits long.
    EXPECT_GE(std::stoi(m[2].str()), 1000);
    EXPECT_EQ(User().roleId, 0);
    EXPECT_TRUE(Logged("\"register\" refused: busy"));

    // The refusal left roleId at 0, so the next call sends again, now with the device id. Its
    // quotes check the escaping: the expected raw string holds the backslashes as they travel in
    // the body.
    engine::Host::SetDeviceId("dev-\"1\"");
    HttpManager::PlayerRegister();
    Answers();
    ASSERT_EQ(service.Count("register"), 2u);
    EXPECT_EQ(service.Bodies("register")[1], R"({"account":"dev-\"1\""})");
}

TEST_F(HttpManagerTest, EachOperationPostsItsBodyInOrderWithItsHeaders) {
    User().roleId = 7;
    const std::string json = "application/json;charset=UTF-8";
    // send takes no arguments, so operations with different signatures fit one table. Null
    // callbacks will do, as the request is what is compared. In the expected bodies a line break
    // becomes a backslash and an n, while Chinese text stays as it is.
    struct Case {
        std::function<void()> send;
        std::string path, body, contentType, connection;
    } cases[] = {
        {[] { HttpManager::PlayerUnlock(); }, "unlock", R"({"role_id":7})", json, ""},
        {[] { HttpManager::CheckExchangeNumber("a\"b\\c", nullptr); }, "exchange_number",
         R"({"role_id":7,"exchange":"a\"b\\c"})", json, ""},
        {[] { HttpManager::CheckSpecialCode("q\"\\", nullptr); }, "exchange", R"({"code":"q\"\\"})", json, ""},
        {[] { HttpManager::PlayerDoLottery(nullptr); }, "do_reward", R"({"role_id":7})", json, ""},
        {[] { HttpManager::GetLotteryList(nullptr); }, "get_reward_list", R"({"role_id":7})", "application/json", "close"},
        {[] { HttpManager::SetAddress("王小明", "138", "北京\n1号", nullptr); }, "set_address",
         R"({"role_id":7,"address":"北京\n1号","name":"王小明","phone":"138"})", "application/json", "close"},
        {[] { HttpManager::GetAddress(nullptr); }, "get_address", R"({"role_id":7})", "application/json", "close"},
        {[] { HttpManager::GetPlayerInfo(nullptr); }, "get_info", R"({"role_id":7})", json, ""},
        {[] { HttpManager::GetLotteryTime(nullptr); }, "get_active_time", "", "", ""},
    };
    for (const Case& c : cases) {
        // Without clearing, hits of earlier rows would add up, and the size of 1 could not show
        // that this operation sent exactly one request.
        service.ClearHits();
        c.send();
        Answers();
        auto hits = service.Hits();
        ASSERT_EQ(hits.size(), 1u) << c.path;
        EXPECT_EQ(hits[0].path, c.path);
        EXPECT_EQ(hits[0].body, c.body) << c.path;
        EXPECT_EQ(hits[0].contentType, c.contentType) << c.path;
        EXPECT_EQ(hits[0].connection, c.connection) << c.path;
    }
}

TEST_F(HttpManagerTest, AnUnlockBeforeRegistrationCarriesRoleZeroAndAnErrorLeavesItLocked) {
    service.Answer("unlock", R"({"status":3,"error_msg":"未注册"})");
    HttpManager::PlayerUnlock();
    Answers();
    // The unlock does not wait for a role id: it goes out with 0 and leaves the refusal to the
    // service.
    EXPECT_EQ(service.Bodies("unlock"), std::vector<std::string>{R"({"role_id":0})"});
    EXPECT_FALSE(User().isPlayerUnlock);
    EXPECT_TRUE(Logged("msg---------------->未注册"));
    service.Answer("unlock", "{}");  // an empty object is a success
    HttpManager::PlayerUnlock();
    Answers();
    EXPECT_TRUE(User().isPlayerUnlock);
}

TEST_F(HttpManagerTest, AnEmptyObjectSucceedsWithEveryMemberZeroOrEmpty) {
    service.Answer("exchange_number", "{}");
    service.Answer("get_reward_list", "{}");
    // The expectations inside the callbacks would pass unnoticed if a callback did not run; the
    // count of 2 at the end rules that out.
    int calls = 0;
    HttpManager::CheckExchangeNumber("", [&](bool ok, const HttpBackData& a) {
        ++calls;
        EXPECT_TRUE(ok);
        EXPECT_EQ(a.status, 0);
        EXPECT_EQ(a.role_id, 0);
        EXPECT_TRUE(a.base_id.empty());
        EXPECT_TRUE(a.num.empty());
        EXPECT_TRUE(a.error_msg.empty());
    });
    HttpManager::GetLotteryList([&](const HttpBackData* a) {
        ++calls;
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->list.empty());
    });
    Answers();
    EXPECT_EQ(calls, 2);
}

// An unusable answer differs from a refused one: here the callback is not run at all, while a
// refused list request runs it with null.
TEST_F(HttpManagerTest, AnswersThatAreNotUsableCallNothingBackAndNameWhy) {
    // logged is a part of the expected line. Some rows sit just past a limit: 4294967296 is 2^32,
    // too large for 32 bits, and the long code has 4097 bytes against 4096. The last row has a
    // valid body, so its HTTP status alone must reject it.
    struct Case {
        std::string answer;
        int httpStatus;
        std::string logged;
    } cases[] = {
        {"<html>busy</html>", 200, "the answer is not usable: not a JSON object"},
        {"[1,2]", 200, "not a JSON object"},
        {R"({"status":"0"})", 200, "status must be a 32-bit integer, not \"0\""},
        {R"({"status":1.5})", 200, "status must be a 32-bit integer, not 1.5"},
        {R"({"status":0,"role_id":4294967296})", 200, "role_id must be a 32-bit integer"},
        {R"({"status":0,"base_id":300005})", 200, "base_id must be a text, not 300005"},
        {R"({"status":0,"list":{}})", 200, "list must be a list"},
        {R"({"status":0,"list":[{"id":"x"}]})", 200, "list[0].id must be a 32-bit integer"},
        {R"({"status":0,"list":[3]})", 200, "list[0] must be an object"},
        {R"({"status":0,"code":")" + std::string(HttpBackData::kMaxTextBytes + 1, 'x') + "\"}", 200,
         "code is longer than 4096 bytes"},
        {R"({"a":[[[[[1]]]]]})", 200, "nested deeper than 4 levels"},
        {R"({"status":0})", 503, "HTTP status 503"},
    };
    for (const Case& c : cases) {
        // Several rows expect similar text, so a line left from an earlier row could satisfy this
        // one.
        logs.clear();
        service.Answer("get_reward_list", c.answer, c.httpStatus);
        int calls = 0;
        HttpManager::GetLotteryList([&](const HttpBackData*) { ++calls; });
        Answers();
        EXPECT_EQ(calls, 0) << c.answer.substr(0, 60);
        EXPECT_TRUE(Logged("activity service \"get_reward_list\": ")) << c.answer.substr(0, 60);
        EXPECT_TRUE(Logged(c.logged)) << c.answer.substr(0, 60);
    }
}

TEST_F(HttpManagerTest, ErrorStatusesTakeTheirOperationsPaths) {
    const std::string refused = R"({"status":2,"error_msg":"活动已结束"})";
    for (const char* path : {"do_reward", "get_reward_list", "set_address", "get_address", "get_info", "get_active_time"})
        service.Answer(path, refused);
    // The starting values differ from the expected ones, so a callback that did not run shows up:
    // charge goes from -1 to 0, the two pointers from untouched to null, and saved from no value
    // to false.
    int draws = 0, times = 0, charge = -1;
    HttpBackData untouched;
    const HttpBackData* list = &untouched;
    const HttpBackData* address = &untouched;
    std::optional<bool> saved;
    HttpManager::PlayerDoLottery([&](const HttpBackData&) { ++draws; });
    HttpManager::GetLotteryList([&](const HttpBackData* a) { list = a; });
    HttpManager::SetAddress("n", "p", "a", [&](bool ok) { saved = ok; });
    HttpManager::GetAddress([&](const HttpBackData* a) { address = a; });
    HttpManager::GetPlayerInfo([&](int c) { charge = c; });
    HttpManager::GetLotteryTime([&](const HttpBackData&) { ++times; });
    Answers();
    EXPECT_EQ(draws, 0);
    // Six operations are refused with the same text, yet one toast is expected; the others report
    // through the log or their callbacks.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"活动已结束"});
    EXPECT_TRUE(Logged("msg--------->活动已结束"));
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(saved, std::optional<bool>(false));
    EXPECT_TRUE(Logged(" SetAddress ---- errormsg---------->活动已结束"));
    EXPECT_EQ(address, nullptr);
    EXPECT_TRUE(Logged("GetAddress-- errormsg---------->活动已结束"));
    // A refused info request still calls back, with a charge of 0, whereas the refused draw and
    // time requests do not call back.
    EXPECT_EQ(charge, 0);
    EXPECT_EQ(times, 0);
}

TEST_F(HttpManagerTest, SuccessfulAnswersCarryTheirMembers) {
    service.Answer("do_reward", R"({"status":0,"id":200003,"code":"CASH-1","code_time":1767225600})");
    service.Answer("get_reward_list",
                   R"({"status":0,"list":[{"id":200003,"num":1,"code":"C1","time":1767225600,"code_time":1767225601},{"id":5}]})");
    service.Answer("get_info", R"({"status":0,"charge":12})");
    HttpBackData draw, records;
    int charge = 0;
    HttpManager::PlayerDoLottery([&](const HttpBackData& a) { draw = a; });
    // The answer is copied inside the callback, so the checks after Answers() do not depend on how
    // long the pointer stays valid.
    HttpManager::GetLotteryList([&](const HttpBackData* a) { records = *a; });
    HttpManager::GetPlayerInfo([&](int c) { charge = c; });
    Answers();
    EXPECT_EQ(draw.id, 200003);
    EXPECT_EQ(draw.code, "CASH-1");
    EXPECT_EQ(draw.code_time, 1767225600);
    ASSERT_EQ(records.list.size(), 2u);
    EXPECT_EQ(records.list[0].code, "C1");
    EXPECT_EQ(records.list[0].code_time, 1767225601);
    EXPECT_EQ(records.list[1].id, 5);
    // The second entry has just an id; its missing time reads as 0 instead of making the answer
    // unusable.
    EXPECT_EQ(records.list[1].time, 0);
    EXPECT_EQ(charge, 12);
}

TEST_F(HttpManagerTest, WithoutAnAddressNothingIsSentAndNothingCalledBack) {
    HttpManager::SetBaseUrl("");
    int calls = 0;
    HttpManager::CheckSpecialCode("ABCDEFGHIJKLMN", [&](bool, const HttpBackData&) { ++calls; });
    HttpManager::PlayerRegister();
    Answers();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(service.Count(), 0u);
    // The flag must not stay set when nothing was sent, since a registration under way makes
    // further calls do nothing.
    EXPECT_FALSE(HttpManager::Registering());
    EXPECT_TRUE(Logged("activity service \"exchange\": no activity service address (activityUrl) in the settings"));
}

class RegisterScheduleTest : public ActivityTest {};

TEST_F(RegisterScheduleTest, TheWrapperStartSchedulesOneRegistrationTwentySecondsLaterOnlyWithAnAddress) {
    HttpManager::SetBaseUrl(service.Url());  // as the settings set it before the features register
    StartLoaded();
    ASSERT_TRUE(BootFeatures::calls.playerRegister);
    service.Answer("register", R"({"status":0,"role_id":9})");
    Platform::Init(nullptr);
    // 19.5 s and then 1 s more bracket the twenty seconds: nothing is sent at 19.5, and the
    // request is out by 20.5.
    driver->Advance(19.5);
    EXPECT_EQ(service.Count("register"), 0u);
    driver->Advance(1);
    Answers();
    EXPECT_EQ(service.Count("register"), 1u);
    EXPECT_EQ(User().roleId, 9);
    // This reaches 50.5 s, well past another twenty seconds, so a repeating timer would show as a
    // second request.
    driver->Advance(30);
    EXPECT_EQ(service.Count("register"), 1u);
}

TEST_F(RegisterScheduleTest, WithoutAnAddressNoRegistrationIsScheduled) {
    Start();
    EXPECT_FALSE(BootFeatures::calls.playerRegister);
}

TEST_F(RegisterScheduleTest, ASaveThatNeverLoadedIsNotRegistered) {
    HttpManager::SetBaseUrl(service.Url());
    Start();  // the placeholder record, as after tables that failed to load
    HttpManager::PlayerRegister();
    Answers();
    EXPECT_EQ(service.Count(), 0u);
    // The flag stays unset, so the one-time resets are not used up on the placeholder record.
    EXPECT_FALSE(User().isFiveFestivalRegister);
    EXPECT_TRUE(Logged("the save record is not loaded, not sent"));
}

}  // namespace
}  // namespace liveops
