// The check of a stored travel record at load: each value out of range is mended with an error line
// naming it; a broken offer is dropped, the running trip never is, and a sound record is untouched.
#include <cmath>
#include <functional>

#include "TravelFixture.h"
#include "engine/core/Log.h"

namespace travel {
namespace {

class RecordCheck : public TravelTest {
protected:
    // Loads the record through its stored text, runs the check and returns its error lines.
    std::vector<std::string> Check() {
        PlayerPrefsManager::userData = *UserData::FromJson(PlayerPrefsManager::userData.ToJson());
        std::vector<std::string> lines;
        int sink = engine::Log::AddSink([&](engine::LogLevel l, std::string_view s) {
            if (l == engine::LogLevel::Error) lines.emplace_back(s);
        });
        TravelCellDataProxy::CheckRecord();
        engine::Log::RemoveSink(sink);
        return lines;
    }
};

struct TripCase {
    const char* name;
    std::function<void(TravelCellData&)> spoil;
    std::function<void(const TravelCellData&)> expect;
};

TEST_F(RecordCheck, ATripOutOfRangeIsMendedAndKeptRunning) {
    const TripCase cases[] = {
        {"time left below 0", [](TravelCellData& t) { t.useTime = -5; }, [](const TravelCellData& t) { EXPECT_EQ(t.useTime, 0); }},
        {"time left above the trip", [](TravelCellData& t) { t.useTime = 9000; },
         [](const TravelCellData& t) { EXPECT_EQ(t.useTime, 600); }},
        {"speed 0", [](TravelCellData& t) { t.speedMultiply = 0; },
         [](const TravelCellData& t) { EXPECT_EQ(t.speedMultiply, 1); }},
        {"stops that do not line up", [](TravelCellData& t) { t.endterStopPointIndex = {7}; },
         [](const TravelCellData& t) {
             EXPECT_TRUE(t.waitTimeSpace.empty());
             EXPECT_EQ(t.mapUseTime, -1);
         }},
        {"stop index past the spans", [](TravelCellData& t) { t.lastWaitSpaceIndex = 9; },
         [](const TravelCellData& t) { EXPECT_EQ(t.lastWaitSpaceIndex, 0); }},  // the one stop passed
        {"a party without the player", [](TravelCellData& t) { t.teamID = {2, 3}; },
         [](const TravelCellData& t) { EXPECT_EQ(t.teamID, (std::vector<int>{1, 2, 3})); }},
        {"a role listed twice", [](TravelCellData& t) { t.teamID = {1, 3, 3}; },
         [](const TravelCellData& t) { EXPECT_EQ(t.teamID, (std::vector<int>{1, 3})); }},
    };
    for (const TripCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        TravelCellData& t = Trip(600, {{50, 70}, {100, 130}});
        t.useTime = 400;
        t.mapUseTime = 300;
        t.passItemID = {101};
        c.spoil(t);
        std::vector<std::string> errors = Check();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("TravelCellDataProxy: stored trip"), std::string::npos) << errors[0];
        ASSERT_TRUE(D().travelingData);
        EXPECT_TRUE(D().travelingData->isStart);
        c.expect(*D().travelingData);
    }
}

TEST_F(RecordCheck, BrokenOffersAreDroppedBadStampsClearedAndTheCarBroughtIntoItsLevels) {
    Start();
    D().travelCellData = {Offer(100), Offer(100), Offer(100)};
    D().travelCellData[1].mapID = 77;
    D().travelCellData[2].teamID = {1};
    Trip(600).mapID = 77;  // a trip on a map gone from the tables runs on
    D().lastUpdataTravelTime = "yesterday";
    D().carID = 40;
    std::vector<std::string> errors = Check();
    EXPECT_EQ(errors.size(), 5u);
    EXPECT_EQ(D().travelCellData.size(), 1u);
    EXPECT_TRUE(D().travelingData && D().travelingData->isStart);
    EXPECT_TRUE(D().lastUpdataTravelTime.empty());
    EXPECT_EQ(D().carID, 6);
    // Below the table: the first car while the trip runs (it needed one; none would hide its
    // button), none once it has ended.
    for (int bad : {0, -7}) {
        D().carID = bad;
        Check();
        EXPECT_EQ(D().carID, 1);
    }
    D().travelingData.reset();
    for (int bad : {0, -7}) {
        D().carID = bad;
        Check();
        EXPECT_EQ(D().carID, -1);
    }
}

TEST_F(RecordCheck, OffersPiledUpBeyondTheListAreCutToTheNewest) {
    Start();
    for (int i = 0; i < 30; ++i) D().travelCellData.push_back(Offer(static_cast<float>(100 + i)));
    std::vector<std::string> errors = Check();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("30 stored offers"), std::string::npos) << errors[0];
    ASSERT_EQ(D().travelCellData.size(), static_cast<size_t>(TravelCellDataProxy::kMaxOffers));
    EXPECT_EQ(D().travelCellData.front().timeLeft, 120);
    EXPECT_EQ(D().travelCellData.back().timeLeft, 129);
    D().travelCellData.resize(TravelCellDataProxy::kMaxOffers);
    EXPECT_TRUE(Check().empty()) << "a full store is sound";
}

TEST_F(RecordCheck, ASoundRecordIsLeftAsItIs) {
    Start();
    D().travelCellData = {Offer(100)};
    TravelCellData& t = Trip(600, {{50, 70}});
    t.mapUseTime = 530;
    D().carID = 2;
    D().lastUpdataTravelTime = TimeHelper::GetNowTimeString();
    std::string before = D().ToJson();
    EXPECT_TRUE(Check().empty());
    EXPECT_EQ(D().ToJson(), before);
}

}  // namespace
}  // namespace travel
