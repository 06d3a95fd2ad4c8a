#pragma once
// A headless engine with the main canvas, fresh UI-frame state per test, and a probe window class
// whose layouts tests register under any ViewType with the flags they need.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/GameConfig.h"
#include "core/time/ScheduleHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/BaseView.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/UIHooks.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"
#include "support/GameFixture.h"

namespace uiframe {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes "<ViewType>:<call>" for each call the window manager makes.
class ProbeView : public BaseView {
public:
    std::vector<ViewData> opens;
    int openAniEnds = 0, closeAniEnds = 0;

    void OnOpen(const ViewData& d) override {
        BaseView::OnOpen(d);
        opens.push_back(d);
        Note("OnOpen");
    }
    void OnTop() override { Note("OnTop"); }
    void OffTop() override { Note("OffTop"); }
    void OnWindowOpenAniEnd() override {
        ++openAniEnds;
        Note("OpenAniEnd");
    }
    void OnWindowCloseAniEnd() override {
        ++closeAniEnds;
        Note("CloseAniEnd");
    }
    float scale() const { return node()->transform()->localScale().x; }

private:
    void Note(const char* what) { Journal().push_back(std::string(ViewTypeName(viewType)) + ":" + what); }
};

struct ProbeFlags {
    ViewLayer layer = ViewLayer::Window;
    bool isMask = false;
    bool touchMaskClose = true;
    bool ani = false;
    bool canHide = true;
    bool unscaled = false;
    bool covers = false;  // coversScreen
};

class UiFrameTest : public hmtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Journal().clear();
        StartDriver();
        canvas = MainCanvas::Create();
        driver->Step();
    }

    // A probe window layout under `type`: a full-screen root with its own image.
    static void AddProbe(ViewType type, ProbeFlags f = {}) {
        ViewLayouts::Add(type, [f](engine::Node& root) {
            root.AddComponent<engine::RectTransform>()->StretchToParent();
            root.AddComponent<engine::Image>()->SetColor({0.2f, 0.3f, 0.6f, 0.5f});
            auto* v = root.AddComponent<ProbeView>();
            v->viewLayer = f.layer;
            v->isMask = f.isMask;
            v->touchMaskClose = f.touchMaskClose;
            v->IsWindowOpenAni = f.ani;
            v->CanHide = f.canHide;
            v->unscaledAni = f.unscaled;
            v->coversScreen = f.covers;
        });
    }
    static ProbeView* Probe(ViewType type) { return dynamic_cast<ProbeView*>(ViewManager::GetView(type)); }
    // Opens and runs the frame that delivers the layout and sorts the layer.
    void Open(ViewType type, const ViewData& data = {}) {
        ViewManager::OpenView(type, data);
        driver->Step();
    }
    static engine::Node* Layer(ViewLayer l) { return ViewManager::GetLayerGameObject(l); }
    static engine::Node* Mask() { return ViewManager::instance()->windowsMask; }
    static int Index(ViewType t) { return ViewManager::GetView(t)->node()->GetSiblingIndex(); }

    engine::Node* canvas = nullptr;
};

}  // namespace uiframe
