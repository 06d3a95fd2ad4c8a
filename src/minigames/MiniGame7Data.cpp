/*
 * Tests the tuning values in turn and returns the name of the first bad one, or an empty string
 * when all pass. Each float is tested for being finite because NaN fails every comparison and
 * would slip through the range tests.
 */
#include "minigames/MiniGame7Data.h"

#include <cmath>

std::string MiniGame7Data::Check() const {
    auto finite = [](float v) { return std::isfinite(v); };
    if (!finite(birdSpeed) || birdSpeed <= 0 || birdSpeed > 5000) return "birdSpeed";
    if (!finite(gravity) || gravity <= 0 || gravity > 1000) return "gravity";
    if (passScore < 0 || passScore > 100000) return "passScore";
    // Equal lines are accepted; the A grade then cannot occur, since the S line is tested first.
    if (!finite(scroeLevelLine.y) || !finite(scroeLevelLine.z) || scroeLevelLine.z < scroeLevelLine.y)
        return "scroeLevelLine";
    // The jump's seconds divide the elapsed time in the model's tween, so zero is refused.
    if (!finite(jumpdata.x) || jumpdata.x <= 0 || !finite(jumpdata.y) || jumpdata.y <= 0 || jumpdata.y > 10)
        return "jumpdata";
    if (!finite(gameTime) || gameTime <= 0 || gameTime > 600) return "gameTime";
    // NextInterval falls back on the last row, so there must be one.
    if (refleshData.empty()) return "refleshData";
    for (const auto& r : refleshData)
        // A zero interval would spawn a bird every frame.
        if (!finite(r.x) || !finite(r.y) || r.y < 0.05f || r.y > 60) return "refleshData";
    if (!finite(spawnCentreY) || !finite(spawnHeight) || spawnHeight < 0) return "spawnHeight";
    if (!finite(startPos.x) || !finite(startPos.y) || !finite(playerLocation.x) || !finite(playerLocation.y))
        return "playerLocation";
    if (!finite(playerRadius) || playerRadius <= 0 || !finite(birdRadius) || birdRadius <= 0) return "playerRadius";
    return {};
}
