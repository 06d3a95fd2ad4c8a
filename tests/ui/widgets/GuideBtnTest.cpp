// The tutorial's button marker: when it marks, which step, and what cancels a pending mark.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "support/UiFrameFixture.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"

namespace {

using engine::Node;

class GuideBtnTest : public uiframe::UiFrameTest {
protected:
    void SetUp() override {
        UiFrameTest::SetUp();
        GuideBtn::markGuideBtn = [this](int step, engine::Transform& t) { marks.emplace_back(step, t.node()); };
    }
    Node* Button(const char* name) { return UILayout::Rect(name, canvas, {0, 0}, {100, 60}); }
    std::vector<std::pair<int, Node*>> marks;
};

TEST_F(GuideBtnTest, AutoMarkMarksEveryListedStepInOrderAfterTheDelay) {
    Node* b = Button("Btn");
    GuideBtn::Attach(*b, {30100, 41500});
    driver->Advance(0.4);
    EXPECT_TRUE(marks.empty());
    driver->Advance(0.2);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], std::make_pair(30100, b));
    EXPECT_EQ(marks[1], std::make_pair(41500, b));
    driver->Advance(2);
    EXPECT_EQ(marks.size(), 2u);  // once, at the first start
}

TEST_F(GuideBtnTest, ExplicitMarksUseTheListOnlyAsAGate) {
    Node* b = Button("Card");
    GuideBtn* g = GuideBtn::Attach(*b, {30300, 41600}, false);
    driver->Advance(1);
    EXPECT_TRUE(marks.empty());  // no auto mark
    g->DoMark(0);                // None: the first listed step
    g->DoMark(44600);            // a step the list does not name is still marked
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].first, 30300);
    EXPECT_EQ(marks[1].first, 44600);

    GuideBtn* empty = GuideBtn::Attach(*Button("Empty"), {}, false);
    empty->DoMark(30300);
    empty->DoMark(0);
    EXPECT_EQ(marks.size(), 2u);  // an empty list marks nothing, even for a step

    GuideBtn::markGuideBtn = nullptr;  // no tutorial window
    g->DoMark(30300);
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(GuideBtnTest, DisablingCancelsBothPendingMarks) {
    Node* b = Button("Btn");
    GuideBtn* g = GuideBtn::Attach(*b, {70900});
    g->IsEnableMark = true;
    driver->Step();  // started: the start mark and the enable mark wait
    EXPECT_NE(g->_scheduleId1, 0);
    b->SetActive(false);
    EXPECT_EQ(g->_scheduleId1, 0);
    EXPECT_EQ(g->_scheduleId2, 0);
    driver->Advance(1);
    EXPECT_TRUE(marks.empty());

    b->SetActive(true);  // enabled again: only the enable mark comes back
    driver->Advance(0.6);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0], std::make_pair(70900, b));
}

TEST_F(GuideBtnTest, AnEnableMarksAgainOnlyWithIsEnableMark) {
    Node* b = Button("Btn");
    GuideBtn::Attach(*b, {72300});
    driver->Advance(0.6);
    ASSERT_EQ(marks.size(), 1u);
    b->SetActive(false);
    b->SetActive(true);
    driver->Advance(0.6);
    EXPECT_EQ(marks.size(), 1u);
}

TEST_F(GuideBtnTest, ADelayedMarkOfADestroyedButtonDoesNothing) {
    Node* b = Button("Cell");
    GuideBtn::Attach(*b, {43200}, false)->DoMarkLater(43200, 0.5f);
    Node::Destroy(b);
    driver->Advance(1);
    EXPECT_TRUE(marks.empty());

    Node* kept = Button("Kept");
    GuideBtn::Attach(*kept, {43200}, false)->DoMarkLater(43200, 0.5f);
    driver->Advance(0.4);
    EXPECT_TRUE(marks.empty());
    driver->Advance(0.2);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0], std::make_pair(43200, kept));
}

TEST_F(GuideBtnTest, DeclaredOwnersAnswerWhichWindowMarksAStep) {
    GuideBtn::Declare(30300, "WorkNode.toWorkBT");
    EXPECT_EQ(GuideBtn::DeclaredOwner(30300), "WorkNode.toWorkBT");
    EXPECT_EQ(GuideBtn::DeclaredOwner(30400), "");
    GuideBtn::Reset();
    EXPECT_TRUE(GuideBtn::Declared().empty());
    EXPECT_FALSE(GuideBtn::markGuideBtn);
}

}  // namespace
