// The video facade: the 3 s gate on scaled time, the desktop success inside the call, the
// native message, the small helpers.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/events/ListenerManager.h"
#include "core/platform/NativeCallBack.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/render/Render.h"
#include "support/BootFixture.h"

namespace {

class PlatformTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        Platform::Init(nullptr);
    }
};

TEST_F(PlatformTest, DesktopVideoSucceedsInsideTheCallCountingAroundIt) {
    // A reference to the live record, so the callback below sees the counts as they stand in the
    // middle of the request.
    UserData& data = PlayerPrefsManager::userData;
    std::vector<std::string> tasks;
    // Joins the three arguments into one text, so a single comparison with "23 0 1" checks their
    // values and, through the list, that the event came once.
    ListenerManager::Add(GEventType::TaskCountAdd, {{this, "task"}, [&](const EventArgs& a) {
                             tasks.push_back(std::to_string(EventArg<int>(a, 0)) + " " +
                                             std::to_string(EventArg<int>(a, 1)) + " " +
                                             std::to_string(EventArg<int>(a, 2)));
                         }});
    engine::LogCapture log;
    bool called = false;
    // On the desktop the callback runs before this call returns, which is why it may use the
    // test's local variables by reference.
    Platform::CreateRewardVideo(
        [&](bool ok) {
            called = ok;
            // Inside the request: the secretary's count is raised, the others and the task not yet.
            EXPECT_EQ(data.secretaryData.ADCount, 1);
            EXPECT_EQ(data.advertisingTime, 0);
            EXPECT_EQ(data.clickAdvertisingTime, 0);
            EXPECT_TRUE(tasks.empty());
        },
        VideoPlacements::Work);
    EXPECT_TRUE(called);
    EXPECT_EQ(data.advertisingTime, 1);
    EXPECT_EQ(data.clickAdvertisingTime, 1);
    EXPECT_EQ(tasks, std::vector<std::string>{"23 0 1"});
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    EXPECT_TRUE(log.Contains("默认成功"));
}

TEST_F(PlatformTest, GateAcceptsOneRequestPerThreeSecondsOfScaledTime) {
    int calls = 0;
    auto request = [&] { Platform::CreateRewardVideo([&](bool) { ++calls; }, VideoPlacements::None); };
    request();
    request();  // dropped: no callback ever
    EXPECT_EQ(calls, 1);

    // Holding this reason stops game time, so the 50 frames below bring the gate no closer to
    // opening.
    TimeScaleReasons::Hold(TimeScaleReasons::NetTimeError);
    for (int i = 0; i < 50; ++i) Frame(0.1);  // 5 s of real time, none of game time
    request();
    EXPECT_EQ(calls, 1);

    TimeScaleReasons::Release(TimeScaleReasons::NetTimeError);
    // 29 frames of 0.1 s make 2.9 s, so the request is dropped. It does not restart the wait
    // either: the gate opens 0.1 s later, not after another 3 s.
    for (int i = 0; i < 29; ++i) Frame(0.1);
    request();
    EXPECT_EQ(calls, 1) << "reopened before 3 s";
    Frame(0.1);  // 3.0 s reached (with float rounding, at latest one frame later)
    Frame(0.01);
    request();
    EXPECT_EQ(calls, 2);
    // The accepted request closes the gate again and sets its elapsed time back to 0.
    EXPECT_FALSE(Platform::isCanClick);
    EXPECT_EQ(Platform::startTime, 0);
}

TEST_F(PlatformTest, NativeMessageParsesBooleansOnly) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    // Upper and lower case are treated alike and surrounding white space is ignored. Other text,
    // "1" and the empty string included, gives no value, which is kept apart from false.
    const Case cases[] = {{"true", true},      {" FALSE\n", false}, {"True", true},
                          {"1", std::nullopt}, {"", std::nullopt},  {"yes", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(NativeCallBack::ParseBool(c.text), c.value) << c.text;
    engine::LogCapture log;
    NativeCallBack::OnCreateRewardVideoCb("maybe");
    NativeCallBack::OnCreateRewardVideoCb("true");  // the desktop wrapper ignores results
    EXPECT_EQ(log.Count("not a boolean"), 1u);
}

TEST_F(PlatformTest, HelpersAndThePlacementCatalogue) {
    // The seven separators / ? = % # & ! are each replaced by a dash; letters stay.
    EXPECT_EQ(Platform::FormatString("a/b?c=d%e#f&g!h"), "a-b-c-d-e-f-g-h");
    // The height to width ratio decides: 1920/1080 is about 1.78 and not long, 2340/1080 is about
    // 2.17 and long.
    EXPECT_FALSE(Platform::isLongScreen(1080, 1920));
    EXPECT_TRUE(Platform::isLongScreen(1080, 2340));
    EXPECT_FALSE(Platform::isLongScreen());  // no renderer: the design size
    for (auto [w, h, longScreen] : {std::tuple{1080, 2340, true}, {1080, 1920, false}, {720, 1280, false}}) {
        ASSERT_TRUE(
            engine::Render::Init({.backend = engine::RenderBackend::Offscreen, .width = w, .height = h}));
        EXPECT_EQ(Platform::isLongScreen(), longScreen) << w << "x" << h;  // the picture's own aspect
    }
    // Takes the renderer down again, so the last 720x1280 picture does not decide isLongScreen for
    // later code.
    engine::Render::Reset();
    EXPECT_STREQ(VideoPlacements::TravelSpeedUp.sceneId, VideoPlacements::MemoryReward.sceneId);
    EXPECT_STREQ(VideoPlacements::PlacedReward.sceneId, "21");
    EXPECT_STREQ(VideoPlacements::SignReward.sceneId, "21");

    engine::LogCapture log;
    // An absent event name is logged as a parameter error and does not crash the call.
    Platform::ReportMontitor(std::nullopt, "{}");
    GameConfig::instance.isShowEventLog = true;
    Platform::ReportMontitor("evt", "{\"a\":1}");
    EXPECT_TRUE(log.Contains("ReportMontitor-----------参数错误"));
    EXPECT_TRUE(log.Contains("事件名：evt数据：{\"a\":1}"));
}

}  // namespace
