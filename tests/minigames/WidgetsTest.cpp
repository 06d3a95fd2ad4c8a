// The score bar's badges, the top bar's texts and the rank row's marks and final grade.
#include "MiniGamesFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameRankManager.h"
#include "minigames/MiniGameScoreBar.h"
#include "ui/frame/UILayout.h"

namespace minigames {
namespace {

using Rank = MiniGameRankManager::RankData;

// Parent for widgets that are built directly on a canvas, so the tests drive them without opening
// a minigame view.
class WidgetsTest : public MiniGamesTest {
protected:
    engine::Node* Root() { return UILayout::Rect("WidgetRoot", engine::Driver::Find("#MainCanvas"), {0, 0}, {720, 1280}); }
};

// Levels are badge indexes, not counts: level 2 lights the third badge alone and leaves the first
// two dark.
TEST_F(WidgetsTest, TheScoreBarLightsEachBadgeOnceAndNeverPutsOneOut) {
    MiniGameScoreBar* bar = MiniGameScoreBar::Build(Root(), {0, 0});
    // Reads the badges in scoreLevel order as one digit each, so "101" means the first and third
    // are lit and the second is not.
    auto lit = [&] {
        std::string s;
        for (engine::Node* b : bar->scoreLevel) s += b->activeSelf() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(lit(), "000");
    bar->SetLevel(2);
    EXPECT_EQ(lit(), "001");
    bar->SetLevel(0);
    EXPECT_EQ(lit(), "101");
    // Levels outside the three badges, above or below, leave the row as it was.
    bar->SetLevel(5);
    bar->SetLevel(-3);
    EXPECT_EQ(lit(), "101");
    bar->SetLevel(1);
    EXPECT_EQ(lit(), "111");
    bar->SetScore(120);
    bar->SetTime(7);
    EXPECT_EQ(bar->scoreText->text(), "120");
    EXPECT_EQ(bar->timeText->text(), "7");
}

TEST_F(WidgetsTest, TheTopBarFollowsTheScoreAndTimeEventsWhileItLives) {
    MiniGameTopBar1View* top = MiniGameTopBar1View::Build(Root(), {0, 0});
    driver->Step();
    ListenerManager::Trigger(GEventType::MiniGameRefleshScore, {35});
    // The fraction is dropped, not rounded: 125.7 s counts as 125, which is 2 * 60 + 5 and shows
    // as 02:05.
    ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {125.7f});
    EXPECT_EQ(top->scoreText->text(), "积分:35");
    EXPECT_EQ(top->timeText->text(), "02:05");
    // Cleared first so that the name found below comes from the bad event and not from an earlier
    // entry.
    driver->log().Clear();
    // A time event with text in place of a number is logged under the event's name and the last
    // good time stays on show.
    ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {std::string("x")});
    EXPECT_TRUE(driver->log().Contains("MiniGameRefleshTime"));
    EXPECT_EQ(top->timeText->text(), "02:05");
    // The view has to drop its listeners when its node dies, or a later score event would reach a
    // destroyed object. The handlers are looked for after a further step.
    engine::Node::Destroy(top->node());
    driver->Step();
    EXPECT_FALSE(ListenerManager::HasHandlers(GEventType::MiniGameRefleshScore));
}

// The grade is a number from the worst rank of the row: S gives 2 and A gives 1, while X gives 0
// and shows as B at the head. S, A, S is therefore graded 1 with head A. An empty row also returns
// 0, but lights no head mark.
TEST_F(WidgetsTest, TheRankRowGrowsPerStageAndItsLowestRankIsTheGrade) {
    struct Case {
        std::vector<Rank> ranks;
        const char* head;
        int grade;
    };
    for (const Case& c : {Case{{Rank::S, Rank::A, Rank::S}, "A", 1}, Case{{Rank::S, Rank::X, Rank::S}, "B", 0},
                          Case{{Rank::S, Rank::S}, "S", 2}, Case{{}, "", 0}}) {
        engine::Node* root = Root();
        auto* row = root->AddComponent<MiniGameRankManager>();
        engine::Node* grid = UILayout::Rect("Grid", root, {0, 0}, {600, 80});
        row->rankNodeRoot = grid->AddComponent<engine::GridLayoutGroup>();
        row->rankNodeRoot->cellSize = {60, 60};
        row->rankNodeRoot->spacing = {10, 0};
        row->contentTF = grid;
        row->HeadRank = MiniGameRankManager::MakeMark("Head", root);
        int made = 0;
        // AddNode takes its marks from this function. They start under the root, so the child
        // count of the grid below also proves that they were moved into it.
        row->rankNodePool = [&] { return MiniGameRankManager::MakeMark("Mark" + std::to_string(made++), root); };
        for (Rank r : c.ranks) row->AddNode(r);
        EXPECT_EQ(row->GetChangeMinRankData(), c.grade);
        EXPECT_EQ(grid->childCount(), static_cast<int>(c.ranks.size()));
        if (!c.ranks.empty()) {
            // A mark takes 60 of cell and 10 of spacing, the last one included: three marks make
            // the row 210 wide, not 200.
            EXPECT_FLOAT_EQ(grid->rectTransform()->sizeDelta().x, 70.f * c.ranks.size());
        }
        // The names of the lit marks are joined, so two grades lit at once would give two letters
        // and fail the comparison.
        std::string head;
        for (engine::Node* child : row->HeadRank->children())
            if (child->activeSelf()) head += child->name();
        EXPECT_EQ(head, c.head);
        if (!c.ranks.empty()) {  // the second mark shows its own rank alone
            // The remainder keeps the index inside the row: with two or three marks it is 1, with
            // a single mark it would be 0.
            engine::Node* mark = grid->GetChild(1 % grid->childCount());
            int shown = 0;
            for (engine::Node* child : mark->children()) shown += child->activeSelf();
            EXPECT_EQ(shown, 1);
        }
        engine::Node::Destroy(root);
        driver->Step();
    }
}

}  // namespace
}  // namespace minigames
