// The car in whole-game runs on a new save: the debug panel opens the house and fills the purse;
// the player opens the garage, buys the car from the home page, sees it there, raises it one level,
// and after a restart the car is still at that level. A timed trip of an older save shows from the
// home page's travelling button, runs out on the travel tick and pays once through the reward popup.
#include <sstream>

#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"

namespace {

class CarScript : public e2e::ScriptTest {
protected:
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
        // "car" prints "car LEVEL MONEY".
        ScriptRunner::Register("car", [](engine::Driver&, const ScriptRunner::Args&, std::ostream& out) -> std::string {
            out << "car " << PlayerPrefsManager::userData.carID << " "
                << static_cast<long long>(PlayerPrefsManager::userData.money) << "\n";
            return {};
        });
        // "old-trip SECONDS": a timed trip of an older save runs on map 1 (ornaments 101 to 103).
        ScriptRunner::Register("old-trip", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 1) return "needs the trip's seconds";
            TravelCellData t;
            t.isStart = true;
            t.mapID = 1;
            t.mapBackground = "map_1";
            t.useTime = t.originalTime = static_cast<float>(std::atoi(a.words[0].c_str()));
            t.teamID = {1, 2};
            t.initiator = 2;
            t.travelItemID = {101, 102, 103};
            t.transportationID = 1;
            t.reward = 7401;
            t.travelTitle = 7400301;
            PlayerPrefsManager::userData.travelingData = t;
            PlayerPrefsManager::Save();
            ListenerManager::Trigger(GEventType::CarStateChange, {});
            return {};
        });
    }
    void TearDown() override {
        ScriptRunner::Unregister("old-trip");
        ScriptRunner::Unregister("car");
        e2e::ScriptTest::TearDown();
    }
    e2e::GameCommands commands;
};

constexpr const char* kCar = "#MainView/carBtn/carUnlock/";

TEST_F(CarScript, TheCarIsBoughtAndRaisedFromTheHomePageAndKeptAfterARestart) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart
      << "expect-shown #MainView/carBtn/carLock\n"
      << "expect-hidden #MainView/carBtn/carUnlock\n"
      // the debug panel opens the house (the garage with it) and fills the purse
      << "tap #SwitchBtn\nadvance 1\ntap #UnlockHouse\ntap #AddMoney\ntap #SwitchBtn\nadvance 2\n"
      << e2e::kCloseSignBoard
      << "expect-hidden #MainView/carBtn/carLock\n"
      << "expect-shown " << kCar << "buyCarBtn\n"
      << "expect-hidden " << kCar << "carImage\n"
      << "car\n"
      // the garage is right of the first view: the finger moves left, the house with it
      << "drag #Part_101005 -900 0\nadvance 0.3\n"
      << "tap " << kCar << "buyCarBtn\nadvance 1\n"
      << "expect-text #CarPopView/Bg/buyRect/buyCarName 小绿车\n"
      << "expect-text #CarPopView/Bg/goldText 2000\n"
      << "tap #CarPopView/Bg/unlockBtn\nadvance 1\n"
      << "expect-hidden #CarPopView/Bg\n"
      << "car\n"
      << "expect-shown " << kCar << "carImage\n"
      << "expect-hidden " << kCar << "buyCarBtn\n"
      << "expect-shown " << kCar << "levelupCarBtn/openTraveViewBtn\n"
      // the travel button opens the map preview
      << "tap " << kCar << "levelupCarBtn/openTraveViewBtn\nadvance 1\n"
      << "expect-shown #TravelPreView/Bg/cellRoot/cell1\n"
      << "tap #TravelPreView/Bg/btnClose\nadvance 1\n"
      << "expect-hidden #TravelPreView/Bg\n"
      << "tap " << kCar << "levelupCarBtn/openLevelUpViewBtn\nadvance 1\n"
      << "expect-text #CarPopView/Bg/levelUpRect/levelUpLeftCarName 小绿车\n"
      << "expect-text #CarPopView/Bg/levelUpRect/levelUpRightCarName 家用轿车\n"
      << "expect-text #CarPopView/Bg/levelUpRect/levelUpNewTravel 海边小镇\n"
      << "tap #CarPopView/Bg/levelUpBtn\nadvance 1\n"
      << "expect-hidden #CarPopView/Bg\n"
      << "car\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    size_t before = out.find("car -1 ");
    ASSERT_NE(before, std::string::npos) << out;
    long long money = std::stoll(out.substr(before + 7));
    EXPECT_NE(out.find("car 1 " + std::to_string(money - 2000) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("car 2 " + std::to_string(money - 12000) + "\n"), std::string::npos) << out;

    std::string second = std::string("advance 4\ntap #StartBtnObj\nadvance 1\n") + e2e::kCloseSignBoard +
                         "car\n"
                         "drag #Part_101005 -900 0\nadvance 0.3\n"
                         "expect-shown " + kCar + "carImage\n"
                         "expect-hidden " + kCar + "buyCarBtn\n"
                         "tap " + kCar + "levelupCarBtn/openLevelUpViewBtn\nadvance 1\n"
                         "expect-text #CarPopView/Bg/levelUpRect/levelUpLeftCarName 家用轿车\n";
    code = RunCapturing(second, Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    EXPECT_NE(out.find("car 2 " + std::to_string(money - 12000) + "\n"), std::string::npos) << out;
}

TEST_F(CarScript, ATimedTripOfAnOlderSaveShowsFromTheTravellingButtonAndPaysOnce) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart
      << "tap #SwitchBtn\nadvance 1\ntap #UnlockHouse\ntap #AddMoney\ntap #SwitchBtn\nadvance 2\n"
      << e2e::kCloseSignBoard
      << "drag #Part_101005 -900 0\nadvance 0.3\n"
      << "tap " << kCar << "buyCarBtn\nadvance 1\ntap #CarPopView/Bg/unlockBtn\nadvance 1\n"
      << "old-trip 30\nadvance 0.5\n"
      << "expect-shown " << kCar << "TrevelingBtn\n"
      << "expect-hidden " << kCar << "levelupCarBtn\n"
      << "tap " << kCar << "TrevelingBtn\nadvance 1\n"
      << "expect-shown #TravelingView/Bg/btnClose\n"
      << "expect-hidden #TravelingView/Bg/endBT\n"
      << "advance 31\n"  // the travel tick runs the trip out
      << "expect-shown #TravelingView/Bg/endBT\n"
      << "car\n"
      << "tap #TravelingView/Bg/endBT\nadvance 1\n"
      << "expect-text #CommonRewardView/Bg/Business/TitleText 旅行收益\n"
      << "car\n"
      << "tap #CommonRewardView/Bg/Business/GotBtn\nadvance 1\n"
      << "expect-hidden #TravelingView/Bg\n"
      << "expect-hidden " << kCar << "TrevelingBtn\n"
      << "expect-shown " << kCar << "levelupCarBtn/openTraveViewBtn\n";
    std::string out;
    int code = RunCapturing(s.str(), Url(), err, out);
    ASSERT_EQ(code, 0) << err << out;
    size_t ended = out.find("car 1 ");
    ASSERT_NE(ended, std::string::npos) << out;
    long long before = std::stoll(out.substr(ended + 6));
    // car 1 with a factor of 1.0 and ornament 102's 0.5: 1000 x 1.5
    EXPECT_NE(out.find("car 1 " + std::to_string(before + 1500) + "\n"), std::string::npos) << out;

    // after a restart the trip stays settled
    code = RunScript(std::string("advance 4\ntap #StartBtnObj\nadvance 1\n") + e2e::kCloseSignBoard +
                         "drag #Part_101005 -900 0\nadvance 0.3\n"
                         "expect-hidden " + kCar + "TrevelingBtn\n"
                         "expect-shown " + kCar + "levelupCarBtn/openTraveViewBtn\n",
                     Url(), err);
    ASSERT_EQ(code, 0) << err;
}

}  // namespace
