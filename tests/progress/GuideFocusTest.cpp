// The tutorial window's focus end to end: buttons mark themselves, the focus points at the latest
// mark of the current step, a tap there reaches the button and ends the step, a tap elsewhere is a
// wrong tap that neither reaches a button nor ends anything.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "core/events/ListenerManager.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "progress/FocusCtl.h"
#include "progress/GuideProxy.h"
#include "progress/GuideView.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"

namespace progress {
namespace {

class GuideFocusTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Start();
        GuideProxy::Init();
        ViewManager::OpenView(ViewType::GuideView);
        driver->Step(2);
        view = GuideView::instance;
        ASSERT_NE(view, nullptr);
        ListenerManager::Add(GEventType::GuideErrorClick, {{this, "err"}, [this](const EventArgs&) { ++errors; }});
    }
    // A card button on the window layer whose marker serves `step` only when told to.
    GuideBtn* Card(const char* name, engine::Vec2 pos, int& clicks) {
        engine::Button* b =
            UILayout::MakeButton(name, ViewManager::GetLayerGameObject(ViewLayer::Window), pos, {200, 90}, UILayout::kConfirm);
        b->onClick.AddListener([&clicks] { ++clicks; });
        return GuideBtn::Attach(*b->node(), {kStep}, false);
    }
    void TapAt(engine::Vec2 p) {
        engine::Input::InjectPointerDown(0, p);
        driver->Step();
        engine::Input::InjectPointerUp(0, p);
        driver->Step();
    }
    static engine::Vec2 CentreOf(const GuideBtn* b) { return b->node()->rectTransform()->ScreenRect().center(); }

    static constexpr int kStep = 41600;  // a step with a tip and a focus on a job card
    GuideView* view = nullptr;
    int errors = 0;
};

TEST_F(GuideFocusTest, TheLatestMarkTakesTheFocusAndATapThereReachesTheButtonAndEndsTheStep) {
    int firstClicks = 0, secondClicks = 0;
    GuideBtn* first = Card("First", {0, 200}, firstClicks);
    GuideBtn* second = Card("Second", {0, -200}, secondClicks);
    driver->Step();
    first->DoMark(kStep);
    second->DoMark(kStep);  // a later mark of the step replaces the earlier button
    view->Show(kStep);
    driver->Advance(0.2);
    FocusCtl* focus = view->MyFocusCtl;
    ASSERT_TRUE(focus->IsShown());
    EXPECT_EQ(focus->TargetRTF(), second->node()->rectTransform());

    TapAt(CentreOf(first));  // a wrong tap
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(GuideProxy::IsEnd(kStep));

    TapAt(CentreOf(second));
    EXPECT_EQ(secondClicks, 1);
    EXPECT_TRUE(GuideProxy::IsEnd(kStep));
    EXPECT_EQ(errors, 1);
}

TEST_F(GuideFocusTest, AMarkOfTheCurrentStepPointsTheFocusAtOnce) {
    int clicks = 0;
    view->Show(kStep);
    driver->Advance(0.2);
    EXPECT_FALSE(view->MyFocusCtl->IsShown());  // no button marked yet
    GuideBtn* card = Card("Late", {0, 0}, clicks);
    card->DoMarkLater(kStep, 0.5f);
    driver->Advance(0.6);
    ASSERT_TRUE(view->MyFocusCtl->IsShown());
    EXPECT_EQ(view->MyFocusCtl->TargetRTF(), card->node()->rectTransform());
}

}  // namespace
}  // namespace progress
