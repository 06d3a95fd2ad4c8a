#pragma once
// The job windows on a headless engine: the shipped tables, a new save, the main canvas, the work
// page built asleep and woken as the pager does, and the running-job windows opened through the
// window manager. Reward popups go to the recording sink, so their payloads can be read and paid.

#include <memory>

#include "JobsFixture.h"
#include "engine/core/Node.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "jobs/WorkNode.h"
#include "jobs/WorkView.h"
#include "jobs/WorkingPopView.h"
#include "jobs/WorkingView.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/ProgressBar.h"
#include "support/PagerPage.h"

namespace jobstest {

class JobWindowsTest : public JobsTest {
protected:
    void SetUp() override {
        JobsTest::SetUp();
        engine::Tweens::Reset();
        engine::Ui::Reset();
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
        Boot();
        WorkNodeProxy::StartHangUpDataCalculate();
        MainCanvas::Create();
        driver->Step();
    }
    void TearDown() override {
        driver.reset();
        engine::Tweens::Reset();
        JobsTest::TearDown();
    }
    // The work page as the pager shows it.
    WorkView* OpenPage() {
        auto* view = hmtest::BuildPagerPage<WorkView>("WorkView");
        view->OnOpen({});
        driver->Step();
        return view;
    }
    // The running-job window of a run of job `id` started now.
    WorkingView* StartAndOpen(int id) {
        StartJob(id);
        ViewManager::OpenView(ViewType::WorkingView, {});
        driver->Advance(0.5);
        return static_cast<WorkingView*>(ViewManager::GetView(ViewType::WorkingView));
    }
    // A popup of the window layer over everything shown there.
    engine::Node* Cover() {
        return UILayout::Rect("Cover", ViewManager::GetLayerGameObject(ViewLayer::Window), {0, 0}, {10, 10});
    }
    int Rewards() const {
        int n = 0;
        for (const auto& v : sink.views) n += v.type == "CommonRewardView";
        return n;
    }

    std::unique_ptr<engine::Driver> driver;
};

}  // namespace jobstest
