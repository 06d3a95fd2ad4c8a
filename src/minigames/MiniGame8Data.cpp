/*
 * Checks run in field order and stop at the first failure, returning that field's name, or an
 * empty string when everything passes. Finiteness is tested explicitly because comparisons with
 * NaN are false and would let it through. Some names stand for a group: "amuStart" also covers
 * amuOpenY, amuSpeed and taoPos.
 */
#include "minigames/MiniGame8Data.h"

#include <cmath>

std::string MiniGame8Data::Check() const {
    auto finite = [](float v) { return std::isfinite(v); };
    if (!finite(maxHight) || maxHight <= 0 || maxHight > 100000) return "maxHight";
    if (!finite(initHight) || initHight < 0 || initHight >= maxHight) return "initHight";
    if (!finite(upSpeed) || upSpeed <= 0) return "upSpeed";
    // NextWindInterval falls back on back(), which is undefined on an empty list.
    if (changeWindIntervel.empty()) return "changeWindIntervel";
    for (const auto& r : changeWindIntervel)
        // A zero interval would change the gust every frame.
        if (!finite(r.x) || !finite(r.y) || r.y < 0.05f || r.y > 600) return "changeWindIntervel";
    // ChangeWindDir indexes this list with a draw from Range(0, 3), so three entries must exist.
    if (windPower.size() < 3) return "windPower";
    for (float p : windPower)
        if (!finite(p) || p < 0 || p > 5000) return "windPower";
    if (!finite(maxOffsetX) || maxOffsetX <= 0 || maxOffsetX > 360) return "maxOffsetX";
    if (!finite(clickMoveOffsetX) || clickMoveOffsetX < 0 || clickMoveOffsetX > maxOffsetX) return "clickMoveOffsetX";
    if (!finite(scoreLevelLine.x) || !finite(scoreLevelLine.y) || scoreLevelLine.y < scoreLevelLine.x)
        return "scoreLevelLine";
    if (!finite(amuStart.x) || !finite(amuStart.y) || !finite(amuOpenY) || !finite(amuSpeed) || !finite(taoPos.x) ||
        !finite(taoPos.y))
        return "amuStart";
    if (!finite(goClipSeconds) || goClipSeconds < 0 || !finite(deadClipSeconds) || deadClipSeconds < 0)
        return "goClipSeconds";
    return {};
}
