/*
 * Checks the power game's tuning turn by turn, then the arrow, its bands and the pose limits, and
 * falls back to the built-in defaults as a whole when a check fails.
 */
#include "minigames/MiniGame6Data.h"

#include <cmath>

namespace {

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

std::string MiniGame6Data::Check() const {
    // The logic picks its row of turnData by turn number, so there must be a row for each turn
    // played. Rows past maxTurn are not checked.
    if (maxTurn < 1 || maxTurn > kMaxTurns || maxTurn > static_cast<int>(turnData.size())) return "maxTurn";
    for (int i = 0; i < maxTurn; ++i) {
        const TurnData& t = turnData[static_cast<size_t>(i)];
        if (t.checkTime < 1 || t.checkTime > 99) return "turnData checkTime";
        if (!Finite(t.time) || t.time <= 0 || t.time > 600) return "turnData time";
        if (!Finite(t.scoreLevel.x) || !Finite(t.scoreLevel.y) || !Finite(t.scoreLevel.z)) return "turnData scoreLevel";
    }
    if (!Finite(maxAngle) || maxAngle <= 0 || maxAngle > 360) return "maxAngle";
    if (!Finite(arrowSpeed) || arrowSpeed <= 0 || arrowSpeed > 100000) return "arrowSpeed";
    // Only the order within a band is tested; an angle that no band covers gives power 0 in play.
    for (const engine::Vec3& b : angleData)
        if (!Finite(b.x) || !Finite(b.y) || !Finite(b.z) || b.y < b.x) return "angleData";
    if (!Finite(loseRange) || !Finite(goRange) || goRange < loseRange) return "goRange";
    return {};
}

const MiniGame6Data& MiniGame6Data::Checked(const MiniGame6Data& tuning) {
    static const MiniGame6Data shipped;
    return tuning.Check().empty() ? tuning : shipped;
}
