#pragma once
// A headless game with the shipped tables (test rows laid over them), a new save at kNow on a valid
// clock and the travel feature registered (with any further features a case needs). Tick moves the
// clock and runs the travel tick's seconds; Away starts the tick after some seconds away.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/CfgFile.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "support/GameFixture.h"
#include "travel/TravelCellDataProxy.h"
#include "travel/TravelFeature.h"

namespace travel {

class TravelTest : public hmtest::GameTest {
protected:
    void Start(const std::map<std::string, std::string>& extra = {}, std::initializer_list<void (*)()> more = {}) {
        std::vector<void (*)()> features = {&TravelFeature::Register};
        features.insert(features.end(), more.begin(), more.end());
        ASSERT_TRUE(hmtest::LoadShippedOver(extra));
        StartWith(features);
        TimeHelper::IsTimeOK = true;
    }
    static UserData& D() { return PlayerPrefsManager::userData; }
    // The shipped generated table `file` with the row of `id` replaced by `row` (appended when new).
    static std::string Shipped(const std::string& file, const std::map<int, std::string>& rows) {
        std::string text = CfgFile::Read(std::filesystem::path(HM_ASSETS_DIR) / "Cfg" / "Auto" / file).value_or("");
        std::string out;
        std::map<int, std::string> left = rows;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? text.size() : end + 1;
            auto it = left.find(std::atoi(line.c_str()));
            if (!line.empty() && it != left.end()) {
                line = it->second;
                left.erase(it);
            }
            out += line + "\n";
        }
        for (const auto& [id, row] : left) out += row + "\n";
        return out;
    }
    static void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            TimeHelper::netTimeStamp += 1;
            GameHooks::RunTravelSecond();
        }
    }
    // The last tick was `seconds` ago; the tick starts again now (its catch-up slots).
    static void Away(int seconds) {
        D().lastUpdataTravelTime = TimeHelper::StampText(TimeHelper::netTimeStamp - seconds);
        GameHooks::RunTravelStart();
    }
    // Counts the raises of `e` from now on.
    int* Count(GEventType e) {
        counters_.push_back(std::make_unique<int>(0));
        int* n = counters_.back().get();
        ListenerManager::Add(e, {{n, "TravelTest::Count"}, [n](const EventArgs&) { ++*n; }}, n);
        return n;
    }
    // A running trip of `seconds` on map 1 with the given wait spans, each at one of ornaments 101...
    static TravelCellData& Trip(float seconds, std::vector<TravelWaitSpan> spans = {}) {
        TravelCellData t;
        t.isStart = true;
        t.mapID = 1;
        t.mapBackground = "map_1";
        t.useTime = t.originalTime = seconds;
        t.teamID = {1, 2};
        t.waitTime = {20, 20, 30, 30};
        for (size_t i = 0; i < spans.size(); ++i) {
            t.travelItemID.push_back(101 + static_cast<int>(i));
            t.endterStopPointIndex.push_back(static_cast<int>(i));
        }
        t.waitTimeSpace = std::move(spans);
        D().travelingData = t;
        return *D().travelingData;
    }
    static TravelCellData Offer(float timeLeft) {
        TravelCellData o;
        o.mapID = 1;
        o.timeLeft = o.originalTimeLeft = timeLeft;
        o.teamID = {1, 2};
        return o;
    }

private:
    void StartWith(const std::vector<void (*)()>& features) {
        StartDriver();
        StateFeature::Register();
        for (auto reg : features) reg();
        MainFeature::Register();
        MainCanvas::Create();
        TimeHelper::netTimeStamp = kNow;
        GameHooks::RunInits();
        driver->Step();
    }
    std::vector<std::unique_ptr<int>> counters_;
};

}  // namespace travel
