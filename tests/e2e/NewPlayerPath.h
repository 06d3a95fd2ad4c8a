#pragma once
// A new player's way to the car with the debug panel off, for the whole-game runs that need a car
// and a companion: the first chapter's tasks claimed and its progress boxes opened (their money),
// the desk built and raised, the WC paid and its minute waited out (the first two partners move
// in, the sign-in board opens), the garage paid and its five minutes waited out, the first car
// bought, a cookie given to partner 2 (favour 20, enough to travel along) and the day's free money
// taken (NewPlayerToCar). Ends on the home page with the garage in view.
#include <string>

namespace e2e {

inline constexpr const char* kNewPlayerToGarage =
    "advance 4\ntap #StartBtnObj\nadvance 1\ntap #SkipBtnObj\nadvance 1.5\n"
    "claim 5\n"
    "tap #TaskBtn\nadvance 1\n"
    "tap #TaskView/Bg/ScrollbarCtl/BoxNode/Box0\nadvance 1\ntap #GotBtn\nadvance 1\n"
    "tap #TaskView/Bg/ScrollbarCtl/BoxNode/Box1\nadvance 1\ntap #GotBtn\nadvance 1\n"
    "tap #TaskView/Bg/ScrollbarCtl/BoxNode/Box2\nadvance 1\ntap #GotBtn\nadvance 1\n"
    "tap #TaskView/Bg/ScrollbarCtl/BoxNode/Box3\nadvance 1\ntap #GotBtn\nadvance 1\n"
    "try tap #TaskView/Bg/btnClose\nadvance 1\n"
    // build mode: the build tip opens the desk; the WC's tab its unlock
    "tap #MainView/UpgradeBtnObj\nadvance 0.5\n"
    "tap #MainView/BTipsMsgCtl/MainNode\nadvance 0.6\n"
    "tap #RoomUpgradeView/MainNode/Bg/UnlockBtnObj\nadvance 0.3\n"
    "tap #RoomUpgradeView/MainNode/Bg/UplvBtnObj\nadvance 0.3\n"
    "tap #RoomUpgradeView/MainNode/Bg/Room2/LockBg\nadvance 0.5\n"
    "tap #BuildingUnlockView/Bg/LimitObj/UnlockBtn\nadvance 0.3\n"
    "tap #BuildingUnlockView/Bg/btnClose\nadvance 0.5\n"
    "tap #RoomUpgradeView/MainNode/Bg/btnClose\nadvance 0.5\n"
    "tap #MainView/ViewBtnObj\nadvance 62\n"
    "tap #SignView/Bg/btnClose\nadvance 1\n"
    // the garage, right of the desk
    "drag #Part_101005 -1400 0\nadvance 0.3\n"
    "tap #MainView/carBtn/carLock/carLockBt\nadvance 0.5\n"
    "tap #BuildingUnlockView/Bg/LimitObj/UnlockBtn\nadvance 0.3\n"
    "tap #BuildingUnlockView/Bg/btnClose\nadvance 302\n";

// Buys the first car from the home page with the garage in view.
inline constexpr const char* kBuyCarFromHome =
    "tap #MainView/carBtn/carUnlock/buyCarBtn\nadvance 1\n"
    "tap #CarPopView/Bg/unlockBtn\nadvance 1\n"
    "expect-shown #MainView/carBtn/carUnlock/levelupCarBtn/openTraveViewBtn\n";

// Partner 2's favour from a gift, and the day's free money.
inline constexpr const char* kFavourAndFreeMoney =
    "tap #btnRole\nadvance 0.5\ntap #RoleItem2\nadvance 0.5\n"
    "tap #GiftBtnObj\nadvance 0.5\ntap #btnGiveOne\nadvance 1\n"
    "tap #GiftView/Bg/btnClose\nadvance 0.5\ntap #RoleView/Bg/btnClose\nadvance 0.5\n"
    "tap #MoneyCtl/AddBtn\nadvance 0.5\ntap #FreeBtnObj\nadvance 0.5\n";

// After NewPlayerToCar or kNewPlayerToGarage: the first chapter's last claim, the second chapter
// opened and claimed (its money), every part of the first floor built and raised once in the
// build window (its progress past 30%), the second floor paid and its quarter hour waited out
// (partner 3 moves in, the party opens).
inline std::string SecondFloor() {
    std::string s =
        "claim 1\n"
        "tap #TaskBtn\nadvance 1\n"
        "tap #TaskView/Bg/NextChapterNode/NextChapterBtn\nadvance 1\n"
        "try tap #TaskView/Bg/btnClose\nadvance 1\n"
        "claim 5\n"
        "tap #MainView/UpgradeBtnObj\nadvance 0.5\n"
        "tap #MainView/BTipsMsgCtl/MainNode\nadvance 0.6\n";
    const std::string bg = "#RoomUpgradeView/MainNode/Bg/";
    for (int room = 0; room < 3; ++room) {
        s += "try tap " + bg + "Room" + std::to_string(room) + "/Bg\nadvance 0.3\n";
        for (int part = 0; part < 5; ++part)  // the WC has four parts: its fifth tab is not shown
            s += "try tap " + bg + "Part" + std::to_string(part) + "\nadvance 0.2\n" +  //
                 "try tap " + bg + "UnlockBtnObj\nadvance 0.2\n" +                     //
                 "try tap " + bg + "UplvBtnObj\nadvance 0.2\n";
    }
    return s + "tap " + bg + "btnClose\nadvance 0.5\n"
               "tap #MainView/ViewBtnObj\nadvance 0.5\n"
               // the camera stands at the WC; the second floor's sign is left of it
               "drag #Part_103001 400 0\nadvance 0.3\n"
               "tap #FloorUnlockMsg/MainNode/LockNode/UnlockBtnObj\nadvance 0.5\n"
               "tap #BuildingUnlockView/Bg/LimitObj/UnlockBtn\nadvance 0.3\n"
               "expect-shown #BuildingUnlockView/Bg/CDObj\n"
               "tap #BuildingUnlockView/Bg/btnClose\nadvance 902\n";
}

inline std::string NewPlayerToCar() {
    return std::string(kNewPlayerToGarage) + kBuyCarFromHome + kFavourAndFreeMoney;
}

}  // namespace e2e
