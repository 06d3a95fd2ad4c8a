// The house behind the home page in a whole-game run: a drag pans the camera, Ctrl+wheel zooms it,
// the tap that ends a drag clicks nothing, and in build mode a tap on a part opens the
// build window.
#include "ScriptFixture.h"

namespace {

using HouseScript = e2e::ScriptTest;

TEST_F(HouseScript, DragPansWheelZoomsAndATapReachesAPart) {
    std::string err;
    std::string home = (dir / "house.png").string();
    int code = RunScript(
        "advance 4\n"
        "tap #StartBtnObj\n"
        "advance 1\n"
        "tap #SkipBtnObj\n"  // the opening comic of a new save
        "advance 1.5\n"
        "expect-shown #MainFuncView/MainTF/MainView\n"
        "expect-shown #Room_2/MainObj\n"
        "expect-shown #Room_3/LockNode\n"
        "expect-text #HouseCamera \"x=-3.00 y=-6.00 size=7.00\"\n"
        "screenshot " + home + "\n"
        // the finger moves right: the camera goes left, to the bedroom, and the drag's end clicks nothing
        "drag #Part_101005 400 0\n"
        "expect-text #HouseCamera \"size=7.00\"\n"
        "expect-hidden #RoomUpgradeView\n"
        "advance 0.3\n"
        "wheel #Part_101002 -10 ctrl\n"
        "advance 0.3\n"
        "expect-text #HouseCamera size=8.23\n"
        // in build mode a tap on a part opens the build window on it
        "tap #MainView/UpgradeBtnObj\n"
        "advance 0.5\n"
        "tap #Part_101002\n"
        "advance 0.6\n"
        "expect-shown #RoomUpgradeView/MainNode\n",
        Url(), err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_GT(std::filesystem::file_size(home), 1000u);
}

}  // namespace
