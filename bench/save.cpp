// Cost of saving a late-game record: serialising the whole save record to JSON, reading it back,
// and one full save pass (serialise + one store write) through the save manager.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/save/PlayerPrefsManager.h"
#include "core/save/UserData.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// A record about the size of a player's after months of play.
UserData LateGameRecord() {
    // Everything below is computed from loop counters and constants, so each call gives the same
    // record and both JSON benchmarks work on equal data.
    UserData d;
    d.SaveFlag = 1;
    d.money = 123456789;
    d.diamond = 45678;
    for (int i = 0; i < 30; ++i) d.roleAttDic.push_back({i, i * 10});
    for (int i = 0; i < 6; ++i) d.roleDecorateList.push_back({i + 1, 170000 + i});
    for (int f = 1; f <= 8; ++f) d.house.FloorList.push_back({f, 2, 1766841962.0 + f, {0, 1, 2, 3}});
    for (int r = 1; r <= 48; ++r)
        d.house.RoomList.push_back({r, 2, 1766841962.0 + r, 150000 + r, 160000 + r});
    // The second value cycles through 0 to 9: part 9 gets 9, part 10 gets 0, so 40 of the 400
    // entries hold 0.
    for (int p = 1; p <= 400; ++p) d.house.PartList.push_back({p, p % 10});
    for (int e = 0; e < 200; ++e) d.house.EventFirst.push_back(3000 + e);
    // The modulo plus one keeps the second value between 1 and 50, never 0.
    for (int i = 0; i < 600; ++i) d.itemList.push_back({100000 + i, i % 50 + 1});
    // One push to each of the four lists per pass keeps them at the same length, 300, with entries
    // of one pass at the same position.
    for (int i = 0; i < 300; ++i) {
        d.fixRandomEventPassIndex.push_back(5000 + i);
        d.fixRandomEventPassBool.push_back(i % 2 == 0);
        d.randomEventPassIndex.push_back(6000 + i);
        d.randomEventPassValue.push_back(i);
    }
    // Runs from 10100 to 20300 in steps of 100.
    for (int i = 0; i < 103; ++i) d.Guide.push_back(10100 + i * 100);
    for (int i = 0; i < 40; ++i) {
        WorkHangUpData rec;
        rec.workID = i + 1;
        rec.isUnlock = true;
        rec.lastGetRewardTime = rec.lastRefreshTime = "1766841962";
        d.workHangUpData.push_back(rec);
    }
    for (int i = 0; i < 50; ++i) d.codeGet.push_back("CODE" + std::to_string(100000 + i));
    for (int i = 0; i < 20; ++i) {
        TravelCellData offer;
        offer.useTime = 3600.0f + static_cast<float>(i);
        d.travelCellData.push_back(offer);
    }
    d.lastUpdataTravelTime = "1766841962";
    return d;
}

void BM_ToJson(benchmark::State& state) {
    // Built once before the loop, so only serialising is timed.
    UserData d = LateGameRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = d.ToJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ToJson)->Unit(benchmark::kMicrosecond);

void BM_FromJson(benchmark::State& state) {
    std::string text = LateGameRecord().ToJson();
    for (auto _ : state) benchmark::DoNotOptimize(UserData::FromJson(text));
}
BENCHMARK(BM_FromJson)->Unit(benchmark::kMicrosecond);

void BM_SavePass(benchmark::State& state) {
    // The process id in the name keeps runs going on at the same time in separate folders; the
    // removal clears what an earlier process with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("hm-bench-save-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    // Installed as the default store because the save manager's calls in the loop are given no
    // store.
    engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open((dir / "prefs.db").string()));
    if (!engine::KeyValueStore::Default()) {
        state.SkipWithError("cannot open store");
        return;
    }
    PlayerPrefsManager::userData = LateGameRecord();
    for (auto _ : state) {
        // Changes the record before each save, so no pass saves exactly what the one before it
        // did.
        PlayerPrefsManager::userData.gameCostTime += 1;
        PlayerPrefsManager::Save();
        PlayerPrefsManager::DoSave();
    }
    // The default store is unset before its folder is deleted, so the database files do not vanish
    // under a store still installed.
    engine::KeyValueStore::SetDefault(nullptr);
    PlayerPrefsManager::Reset();
    std::filesystem::remove_all(dir);
}
// Wall time is used because waiting for the disk takes hardly any CPU time, which would make a
// save look cheaper than it is.
BENCHMARK(BM_SavePass)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
