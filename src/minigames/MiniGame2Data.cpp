/*
 * Fills the rings game's default spawn table, edits tables and hit ranges, and checks the values
 * before play. The constructor leaves one table, the edit helpers change it or add further ones,
 * and Check() returns the name of the first bad value, or an empty string when all its tests pass.
 */
#include "minigames/MiniGame2Data.h"

#include <cmath>

#include "engine/core/Log.h"

// Overwrites the first entry whose key is exactly equal, or else appends at the end, so the table
// isn't kept sorted.
void MiniGame2Data::BeatRefleshTime::SedValue(float key, engine::Vec3 value) {
    for (auto& e : beatTimeData)
        if (e.first == key) {
            e.second = value;
            return;
        }
    beatTimeData.emplace_back(key, value);
}

MiniGame2Data::MiniGame2Data() {
    // One ring a beat for the first bars, then pairs, and a three-ring flourish near the end.
    BeatRefleshTime t;
    // Keys run from 1.5 to 26.5, one second apart. The ring count is z rounded up: 1.0 gives one
    // ring, 1.8 and 1.6 give two, and 2.5 at key 25.5 gives three.
    for (int i = 0; i < 26; ++i) {
        float key = 1.5f + static_cast<float>(i) * 1.0f;
        float z = i < 8 ? 1.0f : (i < 20 ? 1.8f : 1.6f);
        float x = i < 8 ? 0.9f : 1.1f;
        if (i == 24) z = 2.5f;
        t.beatTimeData.emplace_back(key, engine::Vec3{x, 0, z});
    }
    beatRefleshTimeList.push_back(std::move(t));
}

void MiniGame2Data::AddNewBeatTime(float key, engine::Vec3 value, int index) {
    int count = static_cast<int>(beatRefleshTimeList.size());
    // Tables may not leave gaps: with one table, index 1 appends a second and index 2 is refused
    // with nothing changed.
    if (index < 0 || index > count) {
        engine::Log::Warning("--------不能跨下标建表----------");
        return;
    }
    if (index == count) beatRefleshTimeList.emplace_back();
    beatRefleshTimeList[static_cast<size_t>(index)].SedValue(key, value);
}

// Works upwards, moving a value next to its neighbour: 40, 35, 60 becomes 34, 35, 60; 35, 35, 60
// becomes 35, 36, 60; and 15, 60, 60 becomes 15, 60, 61.
void MiniGame2Data::RangeChange() {
    if (range1 == -1) range1 = 0;
    if (range1 > range2) range1 = range2 - 1;
    int t = range2 > range3 ? range3 - 1 : range2;
    int u = range1 == t ? range1 + 1 : t;
    if (range2 > range3 || range1 == t) range2 = u;
    int v = range1 == range3 ? u + 1 : range3;
    if (u == v)
        range3 = u + 1;
    else if (range1 == range3)
        range3 = v;
}

std::string MiniGame2Data::Check() const {
    auto bad = [](float v) { return !std::isfinite(v) || v <= 0; };
    if (!std::isfinite(endWaitTime) || endWaitTime < 0) return "endWaitTime";
    if (lifeTime < 1 || lifeTime > 20) return "lifeTime";
    if (bad(bgmLength)) return "bgmLength";
    // At 1 a ring would start at its end size, with no distance left to shrink.
    if (!std::isfinite(beatRingScale) || beatRingScale <= 1) return "beatRingScale";
    if (maxScore <= 0) return "maxScore";
    if (scoreLine.x < 0 || scoreLine.y < scoreLine.x) return "scoreLine";
    if (range1 < 0 || range1 > range2 || range2 > range3 || range3 > 100) return "range1..range3";
    if (beatRefleshTimeList.empty()) return "beatRefleshTimeList";
    for (const auto& [key, v] : beatRefleshTimeList.front().beatTimeData) {
        if (!std::isfinite(key) || key < 0) return "beatRefleshTimeList key";
        // z is both the ring count (its ceiling) and the longest shrink time.
        if (!std::isfinite(v.z) || v.z > 20) return "beatRefleshTimeList z";
        // An entry with z at 0 or below spawns no rings, so its x isn't tested.
        if (v.z > 0 && bad(v.x)) return "beatRefleshTimeList x";
    }
    if (bad(spawnSize.x) || bad(spawnSize.y)) return "spawnSize";
    if (bad(performerClipTime)) return "performerClipTime";
    return {};
}
