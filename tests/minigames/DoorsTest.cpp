// Game 1, the doors: the stage grades by the time to the right tap, a wrong tap or an open door
// capping the game at B, taps outside a stage's choices, and the result it always ends with.
#include "MiniGamesFixture.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGamePopView.h"

namespace minigames {
namespace {

class DoorsTest : public MiniGamesTest {
protected:
    enum Answer { kRight, kWrong, kNone };
    struct Stage {
        Answer answer;
        float after;  // seconds of timing before the tap
    };

    // Plays the three stages from a later play's start and returns the result popup's grade.
    int Play(const std::vector<Stage>& stages) {
        SeenTeaching();
        MiniGameView* v = OpenDoors();
        if (!v) return -9;
        v->data->scoreTimeline = {1.0f, 2.0f, 0};
        for (const Stage& s : stages) {
            ToChoices(v);
            if (s.answer == kNone) {
                driver->Advance(v->data->doorOpenSeconds);
                continue;
            }
            driver->Advance(s.after);
            v->OnSelece(s.answer == kRight);
        }
        driver->Advance(3);
        auto* pop = dynamic_cast<MiniGamePopView*>(ViewManager::GetView(ViewType::MiniGamePopView));
        return pop && Open(ViewType::MiniGamePopView) && pop->isWin && pop->gameId == 1 ? pop->scoreLv : -9;
    }
};

TEST_F(DoorsTest, TheGameTakesTheLowestStageGradeAndAlwaysWins) {
    struct Case {
        std::vector<Stage> stages;
        int grade;
    };
    const Case cases[] = {
        {{{kRight, 0.3f}, {kRight, 0.5f}, {kRight, 0.8f}}, 2},
        {{{kRight, 0.3f}, {kRight, 1.5f}, {kRight, 0.2f}}, 1},
        {{{kRight, 2.2f}, {kRight, 0.2f}, {kRight, 0.2f}}, 0},
        {{{kRight, 0.2f}, {kWrong, 0.2f}, {kRight, 0.2f}}, 0},
        {{{kRight, 0.2f}, {kNone, 0}, {kRight, 0.2f}}, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Play(cases[i].stages), cases[i].grade) << "case " << i;
        ViewManager::CloseView(ViewType::MiniGamePopView, true);
        driver->Step(2);
    }
}

TEST_F(DoorsTest, AStageGradeAtTheBoundaries) {
    struct Case {
        float useTime;
        const char* badge;
        int game;
    };
    for (const Case& c : {Case{1.0f, "S", 2}, Case{1.01f, "A", 1}, Case{1.99f, "A", 1}, Case{2.0f, "B", 0}}) {
        SeenTeaching();
        MiniGameView* v = OpenDoors();
        ASSERT_NE(v, nullptr);
        v->data->scoreTimeline = {1.0f, 2.0f, 0};
        v->useTime = c.useTime;
        v->CheckScoreLevel();
        EXPECT_EQ(engine::Driver::TextOf(*v->scoreLeveSpine[0]->node()).value_or(""), c.badge) << c.useTime;
        EXPECT_EQ(v->scoreLevel, c.game) << c.useTime;
        ViewManager::CloseView(ViewType::MiniGameView, true);
        driver->Step(2);
    }
}

TEST_F(DoorsTest, AnOpenDoorMarksTheStageAndTapsOutsideTheChoicesDoNothing) {
    SeenTeaching();
    MiniGameView* v = OpenDoors();
    ASSERT_NE(v, nullptr);
    v->OnSelece(true);  // before the first stage is set up
    EXPECT_FALSE(v->isBegin);
    ToChoices(v);
    engine::Node* panel = v->levelBottomRect[0];
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(v->doorAnim(), "dooropen");
    driver->Advance(v->data->doorOpenSeconds);
    EXPECT_EQ(v->doorAnim(), "dead");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(v->infoImg->activeSelf());
    EXPECT_EQ(engine::Driver::TextOf(*v->scoreLeveSpine[0]->node()).value_or(""), "×");  // the cross of a wrong or late choice
    EXPECT_EQ(v->scoreLevel, 0);
    v->OnSelece(true);  // the door's end, then the second stage's intro: nothing
    driver->Advance(1.1);
    EXPECT_EQ(v->curLevel, 2);
    v->OnSelece(true);
    EXPECT_EQ(engine::Driver::TextOf(*v->scoreLeveSpine[1]->node()).value_or(""), "");

    // A right tap plays the panel's own pass animation.
    ToChoices(v);
    int index = v->levelBottomRect[1]->GetComponent<LevelIndex>()->index;
    v->OnSelece(true);
    EXPECT_EQ(v->doorAnim(), "t" + std::to_string(index) + "pass");
    v->OnSelece(false);  // a second tap on the same stage
    EXPECT_EQ(v->doorAnim(), "t" + std::to_string(index) + "pass");
}

TEST_F(DoorsTest, ThePauseFreezesTheDoorAndTheTiming) {
    SeenTeaching();
    MiniGameView* v = OpenDoors();
    ASSERT_NE(v, nullptr);
    ToChoices(v);
    driver->Advance(0.5);
    v->OnPause();
    driver->Step(2);  // the popup opens and pauses
    float used = v->useTime;
    driver->Advance(10);
    EXPECT_FLOAT_EQ(v->useTime, used);
    EXPECT_EQ(v->doorAnim(), "dooropen");
    ASSERT_TRUE(driver->Tap("#btnContinue"));
    driver->Advance(0.1);
    EXPECT_GT(v->useTime, used);
}

}  // namespace
}  // namespace minigames
