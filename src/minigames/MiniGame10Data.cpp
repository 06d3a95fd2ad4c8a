/*
 * Validates a fish game tuning field by field and returns the name of the first group that fails,
 * or an empty string when all pass. Finite tests stand beside the comparisons because NaN compares
 * false and would slip through a plain limit check.
 */
#include "minigames/MiniGame10Data.h"

#include <cmath>

namespace {
// Both ends must be finite, ordered and inside lo..hi: {60, 110} passes for 0..2000, {110, 60}
// does not.
bool Range(engine::Vec2 r, float lo, float hi) {
    return std::isfinite(r.x) && std::isfinite(r.y) && r.x >= lo && r.y >= r.x && r.y <= hi;
}
}  // namespace

std::string MiniGame10Data::Check() const {
    auto finite = [](float v) { return std::isfinite(v); };
    if (!finite(gameTime) || gameTime <= 0 || gameTime > 600) return "gameTime";
    if (!finite(scoreLine.y) || !finite(scoreLine.z) || scoreLine.z < scoreLine.y) return "scoreLine";
    if (fishData.empty()) return "fishData";
    int total = 0;
    for (const auto& [type, f] : fishData) {
        if (static_cast<int>(type) < 1 || static_cast<int>(type) > 3) return "fishData type";
        if (f.score < 0 || f.score > 10000) return "fishData score";
        if (!Range(f.speed, 0, 2000)) return "fishData speed";
        if (!Range(f.changeSpeedTime, 0.05f, 60)) return "fishData changeSpeedTime";
        if (!Range(f.struggleTime, 0.05f, 60)) return "fishData struggleTime";
        if (f.spawnNum < 0 || f.spawnNum > 30) return "fishData spawnNum";
        total += f.spawnNum;
    }
    // With no fish at all, FishLeft() would be 0 and the game would end as soon as play started.
    if (total == 0) return "fishData spawnNum";
    for (engine::Vec2 v : {areaPos, areaSize, potPos, potSize, fishSize})
        if (!finite(v.x) || !finite(v.y)) return "areaSize";
    if (areaSize.x <= 0 || areaSize.y <= 0 || potSize.x <= 0 || potSize.y <= 0 || fishSize.x <= 0 || fishSize.y <= 0)
        return "areaSize";
    if (!finite(handRadius) || handRadius <= 0) return "handRadius";
    if (!finite(goClipSeconds) || goClipSeconds <= 0 || !finite(getClipSeconds) || getClipSeconds <= 0)
        return "goClipSeconds";
    return {};
}
