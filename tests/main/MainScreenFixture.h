#pragma once
// A headless engine with the shipped tables, the main canvas and the main screen registered; probe
// windows record what they are given, so pages and router targets can be checked without their
// features.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/GameConfig.h"
#include "core/platform/Platform.h"
#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "main/BottomNavigationBar.h"
#include "main/MainFeature.h"
#include "main/MainFuncView.h"
#include "main/MainHooks.h"
#include "state/HouseProxy.h"
#include "state/StateFeature.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/MainFuncChangeEventData.h"
#include "ui/frame/UIHooks.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/UIRedPoint.h"
#include "support/GameFixture.h"

namespace mainscreen {

// A window (or page) that keeps every payload and counts its top calls.
class Probe : public BaseView {
public:
    std::vector<ViewData> opens;
    int tops = 0, offTops = 0;
    void OnOpen(const ViewData& d) override {
        BaseView::OnOpen(d);
        opens.push_back(d);
    }
    void OnTop() override { ++tops; }
    void OffTop() override { ++offTops; }
};

class MainScreenTest : public hmtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(CfgManager::LoadFromRoot(HM_ASSETS_DIR));
        StartDriver();
        MainFeature::Register();
        MainCanvas::Create();
        driver->Step();
    }

    // A probe layout under `type`: a window of `layer`; pages ignore the layer.
    static void AddProbe(ViewType type, bool canHide = true, ViewLayer layer = ViewLayer::Window) {
        ViewLayouts::Add(type, [canHide, layer](engine::Node& root) {
            root.AddComponent<engine::RectTransform>()->StretchToParent();
            root.AddComponent<engine::Image>()->SetColor({0.2f, 0.3f, 0.6f, 1});
            auto* v = root.AddComponent<Probe>();
            v->CanHide = canHide;
            v->viewLayer = layer;
            v->IsWindowOpenAni = false;
        });
    }
    static Probe* ProbeOf(ViewType type) { return dynamic_cast<Probe*>(ViewManager::GetView(type)); }
    static Probe* PageProbe(int slot) {
        return dynamic_cast<Probe*>(MainFuncView::instance->ViewList[static_cast<size_t>(slot)]);
    }

    // The player-state models on a new save, as the boot runs their Inits (the clock valid).
    void InitState() {
        TimeHelper::netTimeStamp = 1798351200;  // 2026-12-27 06:00
        StateFeature::Register();
        GameHooks::RunInits();
        driver->Step();
    }
    static void SetRoom(int id, LockEnum s) { HouseProxy::GetRoomInfo(id)->LockState = ToInt(s); }
    static void SetFloor(int id, LockEnum s) { HouseProxy::GetFloorInfo(id)->LockState = ToInt(s); }

    // The pager and the bottom bar, as the boot opens them.
    void OpenMainScreen() {
        ViewManager::OpenView(ViewType::MainFuncView);
        ViewManager::OpenView(ViewType::BottomNavigationBar);
        driver->Step(2);
        driver->Advance(0.4);  // past the bar's first cool-down
    }
    void Open(ViewType type, const ViewData& data = {}) {
        ViewManager::OpenView(type, data);
        driver->Step();
    }

    static MainFuncView* Pager() { return MainFuncView::instance; }
    static BottomNavigationBar* Bar() { return BottomNavigationBar::instance; }
    static MainHooks& Hooks() { return MainHooks::instance(); }
    static bool PageActive(int slot) {
        BaseView* p = Pager()->ViewList[static_cast<size_t>(slot)];
        return p && p->node()->activeSelf();
    }
    static float MainX() { return Pager()->MainTF->rectTransform()->anchoredPosition().x; }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (ToastItemCtl* t : ToastManager::Items()) out.push_back(t->TipsText ? t->TipsText->text() : "");
        return out;
    }
    static void Raise(ViewType page, std::optional<std::vector<int>> data = std::nullopt) {
        ListenerManager::Trigger(GEventType::ChangeMainFunc, {MainFuncChangeEventData(page, std::move(data))});
    }

};

}  // namespace mainscreen
