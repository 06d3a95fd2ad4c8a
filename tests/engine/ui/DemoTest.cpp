// The demo window driven through the headless driver, as a script would drive it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Node.h"
#include "engine/testing/Demos.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiDemo.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

std::vector<int> Rows() {
    auto* list = Driver::Find("#List")->GetComponent<RecycleList>();
    std::vector<int> out;
    for (auto& [i, n] : list->VisibleCells()) out.push_back(i);
    return out;
}

}  // namespace

TEST(UiDemo, ButtonsListAndProgressWorkThroughTheDriver) {
    Ui::Reset();
    Driver d;
    ASSERT_TRUE(d.ok());
    UiDemo::Register();
    ASSERT_TRUE(Demos::Build("ui"));
    d.Step(2);

    EXPECT_TRUE(Driver::Shown("#Title"));
    EXPECT_NE(Driver::Text("#Title")->find("体力值上限"), std::string::npos);
    EXPECT_EQ(Driver::Text("#ProgressLabel"), "进度 30%");
    ASSERT_TRUE(d.Tap("#AddButton"));
    EXPECT_EQ(Driver::Text("#ProgressLabel"), "进度 40%");
    EXPECT_FLOAT_EQ(Driver::Find("#Progress")->GetComponent<Image>()->fillAmount(), 0.4f);

    // 700 units of 80-unit rows: rows 0..8 exist, and only those.
    EXPECT_EQ(Rows().front(), 0);
    EXPECT_EQ(Rows().back(), 8);
    ASSERT_TRUE(d.Tap("#JumpButton"));
    EXPECT_EQ(Rows().front(), 100);
    ASSERT_TRUE(d.Tap("#List"));  // the middle of the list: row 104 (100 + 350 / 80)
    EXPECT_EQ(Driver::Text("#Status"), "选中：第104行");

    ASSERT_TRUE(d.Drag("#List", 0, -400));
    d.Advance(1.0);
    EXPECT_GT(Rows().front(), 104);
    EXPECT_LT(Rows().size(), 12u);
    ASSERT_TRUE(d.Tap("#TopButton"));
    d.Advance(0.5);
    EXPECT_EQ(Rows().front(), 0);

    // The progress fill on screen: green up to 40% of its 640 pixels, dark after.
    auto filled = d.Pixel(40 + 200, 265);
    auto empty = d.Pixel(40 + 400, 265);
    ASSERT_TRUE(filled && empty);
    EXPECT_EQ(*filled, (Color32{80, 200, 90, 255}));
    EXPECT_EQ(*empty, (Color32{20, 20, 30, 255}));
    hmtest::TempDir tmp("ui-demo");
    EXPECT_TRUE(d.Screenshot((tmp / "ui_demo.png").string()));
    Ui::Reset();
}
