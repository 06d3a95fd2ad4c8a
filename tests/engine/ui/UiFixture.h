#pragma once
// A fresh engine and UI per test, a 720x1280 canvas, rect nodes placed from the canvas's top-left
// corner in screen pixels (y down), and taps and drags through the real input path.

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "support/EngineFixture.h"

namespace uitest {

class UiTest : public hmtest::EngineTest {
protected:
    void SetUp() override {
        hmtest::EngineTest::SetUp();
        engine::Ui::Reset();
        engine::Input::Reset();
        engine::Render::Reset();
        canvas = engine::Canvas::Create("Canvas");
    }
    void TearDown() override {
        engine::Loop::ResetAll();
        engine::Ui::Reset();
        engine::Input::Reset();
        engine::Render::Reset();
        hmtest::EngineTest::TearDown();
    }

    // A node under `parent` (the canvas when null) at x, y from the parent's top-left, w x h.
    engine::Node* Rect(const std::string& name, float x, float y, float w, float h,
                       engine::Node* parent = nullptr) {
        engine::Node* n = engine::Node::CreateUI(name, parent ? parent : canvas->node());
        engine::RectTransform* rt = n->rectTransform();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetAnchoredPosition({x, -y});
        rt->SetSizeDelta({w, h});
        return n;
    }

    static void Tap(float x, float y, int id = 0) {
        engine::Input::InjectPointerDown(id, {x, y});
        engine::Input::InjectPointerUp(id, {x, y});
        Frames(1);
    }
    // Press, move in `steps` frames by (dx, dy) in total, release.
    static void Drag(float x, float y, float dx, float dy, int steps = 5, bool release = true, int id = 0) {
        engine::Input::InjectPointerDown(id, {x, y});
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectPointerMove(id, {x + dx * i / steps, y + dy * i / steps});
            Frames(1);
        }
        if (release) {
            engine::Input::InjectPointerUp(id, {x + dx, y + dy});
            Frames(1);
        }
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
