// The opening comic: its clip's events end the first five tutorial steps, skip ends it early, and
// its end marks it seen, starts the ticks, raises GameInitLoadingOk, plays the clouds and closes.
#include "ProgressFixture.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/BootFeatures.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/skeleton/SpineHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "progress/OpenCartoonView.h"
#include "support/TempDir.h"

namespace progress {
namespace {

// Records step ends and events in one journal, so a single comparison checks both what happened
// and in which order. The step-end call is replaced by a recorder, so no tutorial window is
// needed.
class OpenCartoonViewTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Start();
        BootFeatures::calls.guideStepEnd = [this](int step) { journal.push_back(std::to_string(step)); };
        ListenerManager::Add(
            GEventType::FeatureTicksStart,
            {{this, "ticks"}, [this](const EventArgs&) {
                 // The flags are read while the event is being raised, so the text proves that the
                 // comic was marked seen and a save requested before the ticks started.
                 journal.push_back(std::string("ticks, seen ") +
                                   (PlayerPrefsManager::userData.IsOpenCartoonEnd ? "yes" : "no") +
                                   (PlayerPrefsManager::needSave ? ", saving" : ""));
             }});
        ListenerManager::Add(
            GEventType::GameInitLoadingOk,
            {{this, "ok"}, [this](const EventArgs&) { journal.push_back("loading ok, clip " + Clip()); }});
    }
    // Opens the window as the boot does and waits for its clip data.
    void OpenComic() {
        ViewManager::OpenView(ViewType::OpenCartoonView);
        driver->Step(3);
        ASSERT_NE(OpenCartoonView::instance, nullptr);
        EXPECT_TRUE(BootFeatures::calls.cartoonWindowExists());
        EXPECT_FALSE(engine::Driver::Shown("#OpenCartoonView/Spine"));
        EXPECT_FALSE(engine::Driver::Shown("#SkipBtnObj"));
    }
    // Gives an empty name when the window, its player or its skeleton is absent, so the journal
    // can be written even without clip data.
    static std::string Clip() {
        OpenCartoonView* v = OpenCartoonView::instance;
        return v && v->spine && v->spine->skeleton() ? v->spine->skeleton()->CurrentAnimationName() : "";
    }
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(OpenCartoonViewTest, TheComicsEventsEndItsStepsThenItsEndRunsInOrderAndCloses) {
    OpenComic();
    BootFeatures::calls.playCartoon();
    EXPECT_TRUE(engine::Driver::Shown("#OpenCartoonView/Spine"));
    EXPECT_TRUE(engine::Driver::Shown("#SkipBtnObj"));
    EXPECT_EQ(Clip(), "donghua");
    driver->Advance(3);
    EXPECT_EQ(journal, (Journal{"10100"}));
    // Brings the total to 14.9 s, with all five steps ended but the comic not yet seen. The next
    // 0.2 s reaches 15.1 s and crosses the end of the clip.
    driver->Advance(11.9);
    EXPECT_EQ(journal, (Journal{"10100", "10200", "10300", "10400", "10500"}));
    EXPECT_FALSE(PlayerPrefsManager::userData.IsOpenCartoonEnd);
    driver->Advance(0.2);
    EXPECT_EQ(journal, (Journal{"10100", "10200", "10300", "10400", "10500", "ticks, seen yes, saving",
                                "loading ok, clip donghua"}));
    // The journal has "donghua" for the loading event while the current clip is now "yun", so the
    // event is raised before the clouds start.
    EXPECT_EQ(Clip(), "yun");
    driver->Advance(1.3);
    EXPECT_EQ(OpenCartoonView::instance, nullptr);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::OpenCartoonView));
    EXPECT_EQ(journal.size(), 7u);
}

TEST_F(OpenCartoonViewTest, SkipEndsTheComicOnceAndAllItsSteps) {
    OpenComic();
    OpenCartoonView::instance->PlayAni();
    driver->Advance(3);  // the first page's step has ended by itself
    ASSERT_TRUE(driver->Tap("#SkipBtnObj"));
    // Skipping reports all five steps whatever has already ended, so 10100 appears twice. The
    // steps also come after the two events here, whereas an unskipped comic ends them first.
    EXPECT_EQ(journal, (Journal{"10100", "ticks, seen yes, saving", "loading ok, clip donghua", "10100",
                                "10200", "10300", "10400", "10500"}));
    EXPECT_FALSE(engine::Driver::Shown("#SkipBtnObj"));
    EXPECT_EQ(Clip(), "yun");
    OpenCartoonView::instance->OnSkipBtnClick();  // a second press changes nothing
    OpenCartoonView::instance->PlayAni();
    // Longer than the whole comic, so a restarted clip would have added entries. The count stays
    // at 8: one step before the skip, two events and five steps after it.
    driver->Advance(20);
    EXPECT_EQ(journal.size(), 8u);
    EXPECT_EQ(OpenCartoonView::instance, nullptr);
}

TEST_F(OpenCartoonViewTest, WithoutClipDataTheComicCountsAsSeenAtOnce) {
    hmtest::TempDir empty;
    std::filesystem::create_directories(empty.path());
    // The root is switched after the setup has loaded the tables, so only files read from now on,
    // such as the clip, are missing.
    engine::Assets::SetRoot(empty.path());
    engine::LogCapture log;
    OpenComic();
    OpenCartoonView::instance->PlayAni();
    EXPECT_TRUE(log.Contains("no clip data for the comic"));
    // No step numbers appear, because without a clip there are no clip events to end them; the
    // clip name after "loading ok" is empty for the same reason.
    EXPECT_EQ(journal, (Journal{"ticks, seen yes, saving", "loading ok, clip "}));
    // One frame is enough for the window to close, as there are no clouds to wait for.
    driver->Step();
    EXPECT_EQ(OpenCartoonView::instance, nullptr);
}

}  // namespace
}  // namespace progress
