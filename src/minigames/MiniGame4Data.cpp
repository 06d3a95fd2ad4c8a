/*
 * Tests the tuning field by field and returns the name of the first one out of range, or an empty
 * string when every test passes.
 */
#include "minigames/MiniGame4Data.h"

#include <cmath>

std::string MiniGame4Data::Check() const {
    auto finite = [](float v) { return std::isfinite(v); };
    // The finite test is needed because NaN makes both range comparisons false and would otherwise
    // slip through.
    if (!finite(gameTime) || gameTime <= 0 || gameTime > 600) return "gameTime";
    // The tap window must open before the item is missed.
    if (!finite(touchOffset.x) || !finite(touchOffset.y) || touchOffset.y <= touchOffset.x) return "touchOffset";
    if (comboTime < 1) return "comboTime";
    if (!finite(scoreLine.x) || !finite(scoreLine.y) || scoreLine.y < scoreLine.x) return "scoreLine";
    if (refleshBeatData.empty()) return "refleshBeatData";
    // Starting at minus infinity lets the first mark be any finite value. Later marks may repeat
    // but not go back: 10, 20, 20 passes, while 10, 30, 20 fails at the third.
    float last = -INFINITY;
    for (const auto& r : refleshBeatData) {
        if (!finite(r.x) || r.x < last) return "refleshBeatData x";
        // A zero interval would spawn an item every frame.
        if (!finite(r.y) || r.y < 0.05f || r.y > 60) return "refleshBeatData y";
        last = r.x;
    }
    if (!finite(laneBeginY) || !finite(laneEndY) || laneBeginY <= laneEndY) return "laneBeginY";
    if (!finite(idleTime) || idleTime <= 0) return "idleTime";
    if (!finite(reactionTime) || reactionTime < 0) return "reactionTime";
    return {};
}
