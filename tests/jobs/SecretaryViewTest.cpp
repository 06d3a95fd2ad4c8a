// The secretary windows: the skill rows after 1, 5 and 10 videos, the hire button, and the chat
// box's queue (one line each 0.5 s, folded 3 s after the last).
#include "JobWindowsFixture.h"

#include "jobs/SecretaryTextBox.h"
#include "jobs/SecretaryView.h"
#include "jobs/SecretaryWorkView.h"

namespace jobstest {
namespace {

using SecretaryViewTest = JobWindowsTest;
using State = SecretaryWorkView::State;

// Skills open at 3, 6, 9 and 12 videos; only the next one to open shows its progress.
TEST_F(SecretaryViewTest, SkillRowsAfterVideos) {
    const struct {
        int videos;
        State states[4];
        const char* progress;  // of the next skill
        int next;
    } cases[] = {{1, {State::Locked, State::Locked, State::Locked, State::Locked}, "", 0},
                 {5, {State::Unlocked, State::Next, State::Locked, State::Locked}, "5/6", 2},
                 {10, {State::Unlocked, State::Unlocked, State::Unlocked, State::Next}, "10/12", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.videos);
        SecretaryProxy::Data().ADCount = c.videos;
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(SecretaryWorkView::StateOf(static_cast<SecretaryType>(t)), c.states[t - 1]) << t;
        if (c.next) {
            EXPECT_EQ(SecretaryWorkView::ProgressText(static_cast<SecretaryType>(c.next)), c.progress);
        }
    }
    EXPECT_FLOAT_EQ(SecretaryWorkView::ProgressValue(SecretaryType::IncreaseWorkingIncome), 10.f / 12);

    ViewManager::OpenView(ViewType::SecretaryView, {});
    driver->Advance(0.5);
    BaseView* view = ViewManager::GetView(ViewType::SecretaryView);
    ASSERT_NE(view, nullptr);
    auto* row4 = view->node()->Find("Bg/SecretaryWork4")->GetComponent<SecretaryWorkView>();
    EXPECT_EQ(row4->targetText->text(), "10/12");
    EXPECT_TRUE(row4->slider->node()->activeSelf());
    auto* row1 = view->node()->Find("Bg/SecretaryWork1")->GetComponent<SecretaryWorkView>();
    EXPECT_TRUE(row1->unlockIMG->activeSelf());
    EXPECT_FALSE(row1->info->node()->activeSelf());
}

// The hire button hires after the video, or adds the hire time while hired, and tells the box.
TEST_F(SecretaryViewTest, HireAndReHire) {
    engine::Node* home = UILayout::Rect("Home", ViewManager::GetLayerGameObject(ViewLayer::Content), {0, 0}, {400, 400});
    SecretaryTextBox* box = SecretaryTextBox::Build(home);
    ViewManager::OpenView(ViewType::SecretaryView, {});
    driver->Advance(0.5);
    auto* view = static_cast<SecretaryView*>(ViewManager::GetView(ViewType::SecretaryView));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->openTime->activeSelf());
    view->OnOpenSecretary();
    EXPECT_TRUE(SecretaryProxy::Data().isOpen);
    EXPECT_TRUE(view->openTime->activeSelf());
    float left = SecretaryProxy::Data().timeLeft;
    view->OnOpenSecretary();
    EXPECT_FLOAT_EQ(SecretaryProxy::Data().timeLeft, left + SecretaryProxy::GetEffectiveTime());
    EXPECT_EQ(box->strlist.size(), 2u);
    EXPECT_EQ(box->strlist.back(), SecretaryProxy::kWorkingLine);
}

// Three lines in one frame show 0.5 s apart, each replacing the one before; the box folds after 3 s
// with no line waiting, and its lines go with the fold.
TEST_F(SecretaryViewTest, ChatBoxQueue) {
    engine::Node* home = UILayout::Rect("Home", ViewManager::GetLayerGameObject(ViewLayer::Content), {0, 0}, {400, 400});
    SecretaryTextBox* box = SecretaryTextBox::Build(home);
    driver->Step();
    for (const char* line : {"一", "二", "三"}) ListenerManager::Trigger(GEventType::SecretaryTalk, {std::string(line)});
    driver->Step();
    EXPECT_EQ(box->NewestLine(), "一");
    driver->Advance(0.4);
    EXPECT_EQ(box->NewestLine(), "一");
    EXPECT_TRUE(box->IsOpen());
    driver->Advance(0.15);
    EXPECT_EQ(box->NewestLine(), "二");
    driver->Advance(0.5);
    EXPECT_EQ(box->NewestLine(), "三");
    driver->Advance(0.3);
    EXPECT_EQ(box->LineCount(), 1);
    driver->Advance(2.5);
    EXPECT_TRUE(box->IsOpen());
    driver->Advance(0.9);
    EXPECT_TRUE(box->IsFolded());
    driver->Step();
    EXPECT_EQ(box->LineCount(), 0);
}

}  // namespace
}  // namespace jobstest
