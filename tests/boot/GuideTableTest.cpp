// The tutorial's step table against the whole game's registration: every hook it names is set by a
// feature and every focus step of a window in the build has a declared marker, except the dress-up
// window's steps that wait for their markers.
#include <gtest/gtest.h>

#include "BootFlowFixture.h"
#include "boot/GameFeatures.h"
#include "progress/GuideView.h"
#include "support/TableOverlay.h"

namespace {

using GuideTable = BootDriverTest;

TEST_F(GuideTable, TheShippedTableMeetsTheBuiltFeatures) {
    ASSERT_TRUE(hmtest::LoadShippedOver({}));
    GameFeatures::RegisterAll();
    std::vector<std::string> expected;
    for (int step : {72500, 72600, 72800, 72900, 73000, 73100})
        expected.push_back("tutorial step " + std::to_string(step) + ": no button of DecorateView is marked for it");
    EXPECT_EQ(GuideView::CheckShippedTable(), expected);
}

}  // namespace
