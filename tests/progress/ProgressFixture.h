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
#include "config/CfgFile.h"
#include "config/CfgManager.h"
#include "core/platform/GameConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "progress/ProgressFeature.h"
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

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ResetStatics();
        engine::Assets::SetRoot(HM_ASSETS_DIR);
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
    }
    void TearDown() override {
        driver.reset();
        ResetStatics();
        engine::Log::SetEcho(true);
    }
    static void ResetStatics() {
        engine::Tweens::Reset();
        GameReset::Run();
        engine::Ui::Reset();
    }

    // Loads the tables (with `replaced` files in place of the shipped ones), registers the feature and
    // builds the main canvas.
    void Start(const std::map<std::string, std::string>& replaced = {}) {
        std::filesystem::path dir = std::filesystem::path(HM_ASSETS_DIR) / "Cfg" / "Auto";
        std::vector<std::string> errors;
        bool ok = CfgManager::LoadFromTexts(
            [&](const CfgTableDef& def) -> std::optional<std::string> {
                auto it = replaced.find(def.file);
                return it != replaced.end() ? std::optional(it->second) : CfgFile::Read(dir / def.file);
            },
            &errors);
        ASSERT_TRUE(ok) << (errors.empty() ? "" : errors[0]);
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

    std::unique_ptr<engine::Driver> driver;
};

}  // namespace progress
