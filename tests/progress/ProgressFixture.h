#pragma once
// A headless engine with the shipped tables (some replaced by test texts), the main canvas and the
// progress feature registered; a probe stands in for the random-event options window.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "core/platform/GameConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "progress/ProgressFeature.h"
#include "support/GameFixture.h"
#include "support/TableOverlay.h"
#include "ui/frame/BaseView.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"

namespace progress {

class OptionsProbe : public BaseView {
public:
    std::vector<ViewData> opens;
    void OnOpen(const ViewData& d) override {
        BaseView::OnOpen(d);
        opens.push_back(d);
    }
};

class ProgressTest : public hmtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Assets::SetRoot(HM_ASSETS_DIR);
        StartDriver();
    }

    // Loads the tables (with `replaced` files in place of the shipped ones), registers the feature and
    // builds the main canvas.
    void Start(const std::map<std::string, std::string>& replaced = {}) {
        ASSERT_TRUE(hmtest::LoadShippedOver(replaced));
        ProgressFeature::Register();
        ViewLayouts::Add(ViewType::RandomEventsOptionsView, [](engine::Node& root) {
            root.AddComponent<engine::RectTransform>()->StretchToParent();
            root.AddComponent<OptionsProbe>()->IsWindowOpenAni = false;
        });
        MainCanvas::Create();
        driver->Step();
    }
    static OptionsProbe* Options() {
        return dynamic_cast<OptionsProbe*>(ViewManager::GetView(ViewType::RandomEventsOptionsView));
    }

};

}  // namespace progress
