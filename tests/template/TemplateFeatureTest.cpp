// The template feature through its registration file: its tick slot counts, its window opens with
// the count and closes, and the game's reset takes both away again.
#include "boot/GameReset.h"
#include "core/runtime/GameHooks.h"
#include "engine/testing/Driver.h"
#include "support/UiFrameFixture.h"
#include "template/TemplateFeature.h"
#include "template/TemplateProxy.h"
#include "ui/frame/ViewLayouts.h"

namespace uiframe {
namespace {

using TemplateFeatureTest = UiFrameTest;

TEST_F(TemplateFeatureTest, RegistersItsTickAndItsWindowAndTheResetTakesThemAway) {
    TemplateFeature::Register();
    for (int i = 0; i < 3; ++i) GameHooks::RunSecond();
    EXPECT_EQ(TemplateProxy::Seconds(), 3);

    Open(ViewType::TemplateView);
    driver->Advance(0.4);
    EXPECT_EQ(engine::Driver::Text("#SecondsText"), "3");
    ASSERT_TRUE(driver->Tap("#btnClose"));
    driver->Advance(0.4);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::TemplateView));

    GameReset::Run();
    EXPECT_EQ(TemplateProxy::Seconds(), 0);
    EXPECT_EQ(ViewLayouts::All().count(ViewType::TemplateView), 0u);
    GameHooks::RunSecond();
    EXPECT_EQ(TemplateProxy::Seconds(), 0);  // the slot went with the reset
}

}  // namespace
}  // namespace uiframe
