// The tutorial's progress: finishing steps once with one report and save each, the resume point of
// the novice list after a restart, the whole-tutorial test and the later sequences' predicates.
#include <gtest/gtest.h>

#include <algorithm>

#include "ProgressFixture.h"
#include "core/save/PlayerPrefsManager.h"
#include "progress/GuideConfig.h"
#include "progress/GuideProxy.h"
#include "progress/GuideSeam.h"
#include "progress/TaskProxy.h"
#include "state/HouseProxy.h"

namespace progress {
namespace {

// The finished steps in the save data, by reference. Writing here sets progress directly, without
// the report and the save request that StepEnd makes.
std::vector<int>& Done() {
    return PlayerPrefsManager::userData.Guide;
}

class GuideProxyTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Start();
        GuideProxy::Init();
        // Cleared after the setup, so a true value later on comes from the test's own call.
        PlayerPrefsManager::needSave = false;
    }
    // Counts by the text that report lines share, whatever step or group they name.
    static size_t Reports(const engine::LogCapture& log) { return log.Count("新手引导上报"); }
    // Everything of `list` before `step` finished.
    static void FinishBefore(int step) {
        // Appends to what is finished already, in list order. A step that is not in the list never
        // stops the loop, so passing -1 finishes the whole list.
        for (int s : GuideProxy::NoviceList()) {
            if (s == step) break;
            Done().push_back(s);
        }
    }
};

TEST_F(GuideProxyTest, AStepEndsOnceWithOneReportOfItsGroupAndOneSave) {
    engine::LogCapture log;
    GuideProxy::StepEnd(30400);
    EXPECT_TRUE(GuideProxy::IsEnd(30400));
    // The group is the step without its last two digits: 30400 is reported as 304, together with
    // the group's name.
    EXPECT_TRUE(log.Contains("新手引导上报-------304----新手2-4（加速说明）"));
    EXPECT_TRUE(PlayerPrefsManager::needSave);

    PlayerPrefsManager::needSave = false;
    GuideProxy::StepEnd(30400);  // finished already: neither reports nor saves
    EXPECT_EQ(Reports(log), 1u);
    EXPECT_FALSE(PlayerPrefsManager::needSave);
    // The list holds no duplicates, even after the step is ended twice.
    EXPECT_EQ(std::count(Done().begin(), Done().end(), 30400), 1);

    GuideProxy::StepEnd(430100);  // group 4301
    EXPECT_TRUE(log.Contains("-------4301----新手3-301"));
    GuideProxy::StepEnd(43500);  // a group without a name sends empty text
    EXPECT_EQ(GuideProxy::GetGuidDesc(435), "新手3-35");
    // An unknown group gives empty text, not an error.
    EXPECT_EQ(GuideProxy::GetGuidDesc(999), "");
}

TEST_F(GuideProxyTest, TheReportNamesCoverTheirGroups) {
    EXPECT_EQ(GuideProxy::GetGuidDesc(101), "漫画1");
    EXPECT_EQ(GuideProxy::GetGuidDesc(408), "新手3-8（建造指引）");
    EXPECT_EQ(GuideProxy::GetGuidDesc(410), "新手3-10（奖励说明）");
    EXPECT_EQ(GuideProxy::GetGuidDesc(418), "新手3-18");
    EXPECT_EQ(GuideProxy::GetGuidDesc(4302), "新手3-302");
    EXPECT_EQ(GuideProxy::GetGuidDesc(713), "新手6-13（放置奖励）");
    EXPECT_EQ(GuideProxy::GetGuidDesc(731), "新手6-31（换装）");
    EXPECT_EQ(GuideProxy::GetGuidDesc(804), "新手7-4（第一章结束）");
}

TEST_F(GuideProxyTest, FinishingAllMarksEveryValueNoneAndEndIncluded) {
    engine::LogCapture log;
    GuideProxy::FinishAll();
    EXPECT_EQ(Done().size(), kGuideStepValues.size());
    EXPECT_EQ(Done().front(), 0);
    EXPECT_EQ(Done().back(), 99999);
    // Finishing everything goes through the same reporting as single steps, with one line for each
    // value.
    EXPECT_EQ(Reports(log), kGuideStepValues.size());
    EXPECT_TRUE(GuideProxy::IsAllEnd());
    // 99999 is the answer when no step is left to resume, as in the tests below.
    EXPECT_EQ(GuideProxy::GetNoviciateCurStep(), 99999);
}

// The resume table, after a restart at each step of the novice list.
TEST_F(GuideProxyTest, ARestartAtEachNoviceStepResumesByTheTable) {
    // The key is the step at which the player quit and the value the step that starts next time.
    // Most entries go back to where a scene can be set up again, such as 41600 to 41500. 42500
    // goes forward to 42600.
    const std::map<int, int> expected = {
        {41000, 41100}, {41100, 41100}, {41200, 41100}, {41300, 41300}, {41400, 41300}, {41500, 41500},
        {41600, 41500}, {41700, 41500}, {41800, 41500}, {42100, 42100}, {42200, 42100}, {42300, 42100},
        {42400, 42100}, {42500, 42600}, {42600, 42600}, {42700, 42700}, {42800, 42700}, {42900, 42800},
        {43000, 43000}, {430100, 43000}};
    for (int step : GuideProxy::NoviceList()) {
        Done().clear();
        FinishBefore(step);
        // Steps outside the table go back to the start of their ten-thousand: 30400 / 10000 *
        // 10000 + 100 = 30100. For 430100 this would give the step itself, which is why it has an
        // entry.
        int want = expected.count(step) ? expected.at(step) : step / 10000 * 10000 + 100;
        EXPECT_EQ(GuideProxy::GetNoviciateCurStep(), want) << "restart at " << step;
        // Asking for the resume step can finish steps on its way. FinishBefore leaves the quit
        // step itself open, so after a quit at 41000 or 42500 the mark can only come from that
        // call.
        bool marks41000 = step >= 41000 && step <= 41200, marks42500 = step == 42500 || step == 42600;
        EXPECT_EQ(GuideProxy::IsEnd(41000), step > 41000 || marks41000) << step;
        if (step <= 42600) {
            EXPECT_EQ(GuideProxy::IsEnd(42500), step > 42500 || marks42500) << step;
        }
    }
    // With nothing finished the novice list starts at 20100, while the collection sequence has
    // nothing to resume.
    Done().clear();
    EXPECT_EQ(GuideProxy::GetNoviciateCurStep(), 20100) << "a fresh save";
    EXPECT_EQ(GuideProxy::GetCollectionCurStep(), 99999);
}

TEST_F(GuideProxyTest, TheWholeTutorialIsItsSixEndSteps) {
    FinishBefore(-1);  // the whole novice list
    EXPECT_EQ(GuideProxy::GetNoviciateCurStep(), 99999) << "later sequences do not count";
    // The other needed steps go in first, so 72100 alone decides between the two checks of
    // IsAllEnd.
    for (int s = 72200; s <= 72900; s += 100) Done().push_back(s);
    for (int s : {50500, 60600, 70300, 80400}) Done().push_back(s);
    EXPECT_FALSE(GuideProxy::IsAllEnd()) << "72100 is unfinished";
    Done().push_back(72100);
    EXPECT_TRUE(GuideProxy::IsAllEnd()) << "73000, 73100 and 70400 to 71300 are not needed";
}

// One finished step opens a sequence and a later one shuts it: 70600 allows 70800 until 71100 is
// done, and 71100 allows 71200 until 71300 is done.
TEST_F(GuideProxyTest, ThePredicatesNeedTheWindow) {
    Done() = {70300, 70600, 71100};
    EXPECT_FALSE(GuideProxy::CheckGuide70800Start());
    EXPECT_FALSE(GuideProxy::CheckGuide71200Start());
    EXPECT_FALSE(GuideProxy::CheckGuide80100Start());
    // From here on the tutorial window counts as present. The checks above ran without it and all
    // three gave false.
    GuideSeam::viewExists = [] { return true; };
    Done() = {70600};
    EXPECT_TRUE(GuideProxy::CheckGuide70800Start());
    EXPECT_FALSE(GuideProxy::CheckGuide71200Start());
    Done() = {70600, 71100};
    EXPECT_FALSE(GuideProxy::CheckGuide70800Start());
    EXPECT_TRUE(GuideProxy::CheckGuide71200Start());
    Done().push_back(71300);
    EXPECT_FALSE(GuideProxy::CheckGuide71200Start());
}

TEST_F(GuideProxyTest, The80100StartInALaterChapterMarksTheFourEndStepsOnce) {
    GuideSeam::viewExists = [] { return true; };
    TaskProxy::Init();
    EXPECT_FALSE(GuideProxy::CheckGuide80100Start()) << "chapter 1 with its rewards untaken";
    PlayerPrefsManager::userData.Task.MainChapterId = 2;
    engine::LogCapture log;
    // The answer is false because the sequence is not to start, but the call also finishes its
    // four steps. Without that the whole tutorial could never end for a player already past
    // chapter 1.
    EXPECT_FALSE(GuideProxy::CheckGuide80100Start());
    EXPECT_EQ(Done(), (std::vector<int>{80100, 80200, 80300, 80400}));
    EXPECT_EQ(Reports(log), 4u);
    // Asking again finds the steps finished and sends no further report.
    EXPECT_FALSE(GuideProxy::CheckGuide80100Start());
    EXPECT_EQ(Reports(log), 4u);
}

// Saves cut inside the sequences whose first step no longer starts them: each resumes, or ends
// what a restart made pointless, so the whole tutorial can still end.
TEST_F(GuideProxyTest, AQuitInsideAnEndStepsSequenceStillLeadsToItsEnd) {
    HouseProxy::Init();
    RoomInfo* wc = HouseProxy::GetRoomInfo(HouseProxy::WCRoomId);
    ASSERT_NE(wc, nullptr);
    // Replaces the progress and the room's lock state, then asks where to resume. That call may
    // itself end steps, so the IsEnd checks below look at what it left in the same list.
    auto with = [&](std::vector<int> done, LockEnum state) {
        Done() = std::move(done);
        wc->LockState = static_cast<int>(state);
        return GuideProxy::GetChapterResumeStep();
    };
    EXPECT_EQ(with({50100, 50200, 50300, 50400}, LockEnum::Lock), 50400) << "brings the unlock button on the screen";
    // One step less than above changes the answer: before 50400 is done nothing is resumed from
    // here.
    EXPECT_EQ(with({50100, 50200, 50300}, LockEnum::Lock), 99999) << "the chapter's own start resumes 50100";
    // With the room open already, the call closes the sequence by ending 50500 itself.
    EXPECT_EQ(with({50100, 50200, 50300, 50400}, LockEnum::Open), 99999);
    EXPECT_TRUE(GuideProxy::IsEnd(50500)) << "no unlock button is left to point at";
    EXPECT_EQ(with({70100}, LockEnum::UnlockCD), 99999);
    EXPECT_TRUE(GuideProxy::IsEnd(70200) && GuideProxy::IsEnd(70300)) << "the WC's window closed with the restart";
    // A sequence that was never begun is left alone: the room is in the same state as above, but
    // 70300 stays open.
    with({}, LockEnum::UnlockCD);
    EXPECT_FALSE(GuideProxy::IsEnd(70300));

    // 80100 to 80400: the sequence starts over until its last step has ended.
    GuideSeam::viewExists = [] { return true; };
    TaskProxy::Init();
    // The list already holds the first of the four steps. The call adds the three that are missing
    // and does not enter 80100 twice.
    Done() = {80100};
    PlayerPrefsManager::userData.Task.MainChapterId = 2;
    EXPECT_FALSE(GuideProxy::CheckGuide80100Start());
    EXPECT_EQ(Done(), (std::vector<int>{80100, 80200, 80300, 80400})) << "in the next chapter its steps are over";
}

TEST_F(GuideProxyTest, TheShippedConfigurationHasEveryTipAndTalk) {
    // Check returns one text for each problem it finds, so an empty list means the configuration
    // is complete, and a failure prints what is missing.
    EXPECT_EQ(GuideConfig::instance.Check(), std::vector<std::string>{});
    EXPECT_EQ(GuideConfig::instance.GuideTips_Y.size(), 63u);
    EXPECT_EQ(GuideConfig::instance.Guide_705_ItemId, 300005);
    EXPECT_EQ(GuideConfig::instance.GuideTriggerNum_721, 15);
    EXPECT_FALSE(GuideConfig::instance.Tips(302).empty());
}

}  // namespace
}  // namespace progress
