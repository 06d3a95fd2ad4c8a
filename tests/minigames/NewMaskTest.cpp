// The travel-event games' overlay: its countdown on unscaled time while the game stands still, the
// continue button, and the time scale given back however early the player continues.
#include "MiniGamesFixture.h"
#include "engine/ui/Text.h"
#include "minigames/NewMask.h"
#include "ui/frame/UILayout.h"

namespace minigames {
namespace {

class NewMaskTest : public MiniGamesTest {
protected:
    NewMask* Make() {
        NewMask* m = NewMask::Build(engine::Driver::Find("#MainCanvas"));
        driver->Step();
        return m;
    }
};

TEST_F(NewMaskTest, TheOpeningCountsDownOnUnscaledTimeWhileTheGameStandsStill) {
    NewMask* m = Make();
    EXPECT_FALSE(m->node()->activeSelf());  // hidden until shown
    int began = 0;
    m->Show(NewMask::MaskType::FIRSTTIME, [&] { ++began; });
    std::vector<std::string> texts{m->timeText->text()};
    for (int i = 0; i < 240 && !m->beginBT->activeSelf(); ++i) {
        driver->Step();
        if (texts.back() != m->timeText->text()) texts.push_back(m->timeText->text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FLOAT_EQ(Scale(), 0.f);  // frozen once the backdrop faded in
    EXPECT_FALSE(m->timeMask->activeSelf());
    m->OnBegin();
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_EQ(began, 0);
    driver->Advance(0.4);
    EXPECT_EQ(began, 1);
    EXPECT_FALSE(m->node()->activeSelf());
    m->OnBegin();  // hidden: nothing
    EXPECT_EQ(began, 1);
}

TEST_F(NewMaskTest, PauseOffersContinueAtOnceAndAnEarlyContinueLeavesTheTimeRunning) {
    NewMask* m = Make();
    m->Show(NewMask::MaskType::PAUSE, nullptr);
    EXPECT_TRUE(m->continueBT->activeSelf());
    EXPECT_FALSE(m->beginBT->activeSelf());
    EXPECT_FALSE(m->timeMask->activeSelf());
    driver->Advance(0.3);
    m->OnBegin();  // before the backdrop has faded in
    driver->Advance(1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_FALSE(m->node()->activeSelf());

    m->Show(NewMask::MaskType::PAUSE, nullptr);
    driver->Advance(1);
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    m->node()->SetActive(false);  // the game window went away
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

}  // namespace
}  // namespace minigames
