/*
 * Validates the cats game's tuning, the whole-game values first and then the schedule rows in
 * order, and stops at the first that fails; a tuning with a fault is replaced as a whole by the
 * built-in defaults.
 */
#include "minigames/MiniGame5Data.h"

#include <cmath>

namespace {

bool Finite(float v) { return std::isfinite(v); }
// The finite test comes first because floor(infinity) equals infinity and would pass as whole.
bool Whole(float v) { return Finite(v) && std::floor(v) == v; }

// A schedule row as the tuning editor leaves it: whole counts, open times within the interval
// less one second.
const char* RowFault(const MiniGame5Data::Game5Data& r) {
    if (!Finite(r.refleshInterval) || r.refleshInterval < 1 || r.refleshInterval > 60) return "refleshInterval";
    if (!Whole(r.number.x) || !Whole(r.number.y) || r.number.x < 0 || r.number.y < r.number.x || r.number.y > 99)
        return "number";
    if (r.canCatchnumber < 0) return "canCatchnumber";
    if (!Finite(r.showTime.x) || !Finite(r.showTime.y) || r.showTime.x < 0 || r.showTime.y < r.showTime.x ||
        r.showTime.y > r.refleshInterval - 1 + 1e-4f)  // the editor rounds through float
        return "showTime";
    return nullptr;
}

}  // namespace

std::string MiniGame5Data::Check() const {
    if (!Finite(gameTime) || gameTime <= 0 || gameTime > 600) return "gameTime";
    if (comboTime < 1) return "comboTime";
    if (!Finite(scoreLine.x) || !Finite(scoreLine.y) || scoreLine.y < scoreLine.x) return "scoreLine";
    if (boxCount < 1 || boxCount > 16) return "boxCount";
    if (refleshBoxData.empty()) return "refleshBoxData";
    // Starts below any finite mark so that the first row passes. Equal marks are accepted, falling
    // ones are not, since RowAt() takes the first row that fits.
    float last = -INFINITY;
    for (const Game5Data& r : refleshBoxData) {
        if (!Finite(r.timeSpace) || r.timeSpace < last) return "refleshBoxData timeSpace";
        if (const char* bad = RowFault(r)) return std::string("refleshBoxData ") + bad;
        last = r.timeSpace;
    }
    return {};
}

// Returns a reference, either to the caller's own object or to the static defaults, so `tuning`
// has to outlive its use.
const MiniGame5Data& MiniGame5Data::Checked(const MiniGame5Data& tuning) {
    static const MiniGame5Data shipped;
    return tuning.Check().empty() ? tuning : shipped;
}
