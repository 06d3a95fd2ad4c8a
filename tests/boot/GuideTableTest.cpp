// The tutorial's step table against the whole game's registration: every hook it names is set by a
// feature and every focus step of a window in the build has a declared marker: a new save with the
// tutorial on logs no table error.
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
    EXPECT_EQ(GuideView::CheckShippedTable(), std::vector<std::string>{});
}

}  // namespace
