/*
 * Looks up the spawn interval for an elapsed time and range-checks a tuning. Neither changes the
 * data, and the lookup copes with an empty table although the check refuses one.
 */
#include "minigames/MiniGame1Data.h"

#include <cmath>

// The first entry whose limit is not below t wins, so limits must ascend. With the defaults 10
// gives 2, 10.5 gives 1.5, and 35 falls through to the last entry's 1.
float MiniGame1Data::GetSpawnEnemyTime(float t) const {
    for (const auto& [until, interval] : timeSpace)
        if (static_cast<float>(until) >= t) return interval;
    return timeSpace.empty() ? 0.f : timeSpace.back().second;
}

std::string MiniGame1Data::Check() const {
    // The finite test also catches NaN, which would pass the comparison with zero.
    auto bad = [](float v) { return !std::isfinite(v) || v <= 0; };
    if (bad(powerStep)) return "powerStep";
    if (bad(maxPower) || maxPower < kStartPower) return "maxPower";
    if (bad(scaleTime)) return "scaleTime";
    if (bad(scaleRange.x) || bad(scaleRange.y) || scaleRange.x > scaleRange.y) return "scaleRange";
    if (bad(moveSpeedRange.x) || bad(moveSpeedRange.y) || moveSpeedRange.x > moveSpeedRange.y)
        return "moveSpeedRange";
    if (subtractScore < 0) return "subtractScore";
    if (hitScore < 0) return "hitScore";
    if (passScore < 0) return "passScore";
    if (bad(levelTime)) return "levelTime";
    if (scoreLine.x < 0 || scoreLine.y < scoreLine.x) return "scoreLine";
    if (timeSpace.empty()) return "timeSpace";
    for (const auto& e : timeSpace)
        if (bad(e.second)) return "timeSpace";
    if (spawnX.empty()) return "spawnX";
    return {};
}
