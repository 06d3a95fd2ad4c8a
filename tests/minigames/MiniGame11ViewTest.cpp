// The peek window (game 12) and the banners: the intro opens with the window and goes after 3 s;
// a banner's callback runs once however it goes; a caught peek ends in one loss [false, 12, B];
// the right answer wins with the grade of five seconds after the success banner; a quit while the
// outro shows records nothing.
#include "MiniGamesFixture.h"
#include "engine/input/Input.h"
#include "minigames/MiniGame11View.h"
#include "minigames/TipsViews.h"

namespace minigames {
namespace {

class MiniGame11ViewTest : public MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        MiniGame11View::clock = [this] { return now; };
    }
    void TearDown() override {
        MiniGame11View::clock = nullptr;
        MiniGamesTest::TearDown();
    }
    MiniGame11View* OpenGame() {
        ViewManager::OpenView(ViewType::MiniGame11View);
        driver->Step(2);
        return dynamic_cast<MiniGame11View*>(ViewManager::GetView(ViewType::MiniGame11View));
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            now += 1.0 / 60;
            driver->Step();
        }
    }
    // A press on the peek control dragged past its limit, held, then released.
    void Peek(double seconds) {
        engine::Node* n = engine::Driver::Find("#MiniGame11View/part1/pressCtr");
        ASSERT_NE(n, nullptr);
        engine::Vec2 c = *engine::Driver::Centre(*n);
        engine::Input::InjectPointerDown(0, c);
        driver->Step();
        for (int i = 1; i <= 5; ++i) {
            engine::Input::InjectPointerMove(0, {c.x - 24.f * i, c.y});
            driver->Step();
        }
        Run(seconds);
        engine::Input::InjectPointerUp(0, {c.x - 120, c.y});
        driver->Step();
    }
    double now = 0;
};

TEST_F(MiniGame11ViewTest, ABannersCallbackRunsOnceHoweverItGoes) {
    int runs = 0;
    auto cb = std::make_shared<FailCallBack>();
    cb->callBack = [&] { ++runs; };
    ViewManager::OpenView(ViewType::EndTipsView, {std::string("x"), false, cb});
    driver->Step(2);
    EXPECT_TRUE(engine::Driver::Shown("#EndTipsView/band/failContent"));
    EXPECT_FALSE(engine::Driver::Shown("#EndTipsView/band/successContent"));
    EXPECT_EQ(engine::Driver::Text("#textTipsFail"), "x");
    ViewManager::CloseView(ViewType::EndTipsView, false, true);  // closed by another before its 3 s
    driver->Step(2);
    EXPECT_EQ(runs, 1);
    driver->Advance(4);
    EXPECT_EQ(runs, 1);
    ViewManager::OpenView(ViewType::EndTipsView, {std::string("y"), true, cb});
    driver->Advance(3.5);  // its own close
    EXPECT_FALSE(Open(ViewType::EndTipsView));
    EXPECT_EQ(runs, 2);
    ViewManager::OpenView(ViewType::StartTipsView, {std::string("t"), std::string("d")});
    driver->Advance(3.5);  // no callback: nothing runs
    EXPECT_FALSE(Open(ViewType::StartTipsView));
}

TEST_F(MiniGame11ViewTest, ACaughtPeekEndsInOneLossAndTheAnswersAreRefused) {
    auto* v = OpenGame();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Open(ViewType::StartTipsView));
    Run(3.5);
    EXPECT_FALSE(Open(ViewType::StartTipsView));
    Peek(3);  // held through the watcher's check
    ASSERT_TRUE(v->pressCtr()->isFail);
    Run(1.6);
    EXPECT_TRUE(Open(ViewType::EndTipsView));
    v->OnBtnAClick();  // a caught player cannot answer
    Run(3.5);
    EXPECT_TRUE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(12), 0);
    EXPECT_TRUE(engine::Driver::Shown("#MiniGamePopView/Bg/FialNode"));
}

TEST_F(MiniGame11ViewTest, TheRightAnswerWinsWithTheGradeOfFiveSeconds) {
    auto* v = OpenGame();
    ASSERT_NE(v, nullptr);
    Run(3.5);
    for (int i = 0; i < 3; ++i) {
        Peek(2);
        Run(1);
    }
    Run(1.5);
    ASSERT_TRUE(engine::Driver::Shown("#MiniGame11View/part2/btnA"));
    ASSERT_TRUE(driver->Tap("#MiniGame11View/part2/btnA"));
    driver->Tap("#MiniGame11View/part2/btnB");  // the second answer is refused
    Run(3.5);
    EXPECT_TRUE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(12), 2);  // lines 2 and 4: five seconds grade S
}

TEST_F(MiniGame11ViewTest, AQuitWhileTheOutroShowsRecordsNothing) {
    auto* v = OpenGame();
    ASSERT_NE(v, nullptr);
    Run(3.5);
    Peek(3);
    Run(1.6);
    ASSERT_TRUE(Open(ViewType::EndTipsView));
    v->OnCloseClick();
    driver->Step(2);
    ASSERT_TRUE(driver->Tap("#btnQuit"));
    Run(4);
    EXPECT_FALSE(Open(ViewType::MiniGame11View));
    EXPECT_FALSE(Open(ViewType::MiniGamePopView));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(12), -1);
}

}  // namespace
}  // namespace minigames
