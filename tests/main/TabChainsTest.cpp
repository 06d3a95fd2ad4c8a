// The bottom bar's tab effects run on event chains: each selection plays the tab's animator on its
// icon, a press of the memories tab plays the tab's runner.
#include "MainScreenFixture.h"
#include "engine/core/Transform.h"
#include "ui/uiec/UIECAnimator.h"
#include "ui/uiec/UIECRunner.h"

namespace mainscreen {
namespace {

TEST_F(MainScreenTest, TabSelectionsAndTheMemoriesPressPlayTheirChains) {
    AddProbe(ViewType::MemoriesView);
    OpenMainScreen();
    for (auto* a : Bar()->spineHelper) ASSERT_NE(a, nullptr);
    ASSERT_NE(Bar()->memoryBtnRunner, nullptr);

    ListenerManager::Trigger(GEventType::BNavigationBarChange, {ViewType::LotteryView});
    driver->Step();
    EXPECT_TRUE(Bar()->spineHelper[3]->IsRunning());
    EXPECT_FALSE(Bar()->spineHelper[2]->IsRunning());
    driver->Advance(0.4);
    EXPECT_FALSE(Bar()->spineHelper[3]->IsRunning());
    EXPECT_FLOAT_EQ(Bar()->BtnList[3]->Icon->transform()->localScale().x, Bar()->BtnList[3]->_selScale.x);

    ASSERT_TRUE(driver->Tap("#NBarBtn4"));
    EXPECT_TRUE(Bar()->memoryBtnRunner->IsRunning());
    driver->Advance(0.4);
    EXPECT_FALSE(Bar()->memoryBtnRunner->IsRunning());
    EXPECT_FLOAT_EQ(Bar()->memoryBtnRunner->transform()->localScale().x, 1);
}

}  // namespace
}  // namespace mainscreen
