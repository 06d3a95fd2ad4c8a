/*
 * Checks a fruits tuning from top to bottom and returns the name of the first group that fails, or
 * an empty string when all of it passes.
 */
#include "minigames/FruitsData.h"

#include <cmath>

std::string FruitsData::Check() const {
    // A NaN fails every comparison, so the range tests alone would let it through.
    auto finite = [](float v) { return std::isfinite(v); };
    for (const Fruit& f : fruits) {
        if (f.score < 0 || f.score > 10000) return "fruits score";
        if (!finite(f.radius) || f.radius < 5 || f.radius > 300) return "fruits radius";
        if (!finite(f.width) || f.width < 0 || f.width > 600) return "fruits width";
        if (!finite(f.mass) || f.mass <= 0 || f.mass > 1000) return "fruits mass";
    }
    if (passScore < 0 || maxScore < passScore) return "maxScore";
    // Equal lines are accepted; GradeOf then gives 2 or 0 and no 1.
    if (!finite(levelscoreLine.x) || !finite(levelscoreLine.y) || levelscoreLine.y < levelscoreLine.x)
        return "levelscoreLine";
    if (!finite(levelTime) || levelTime <= 0 || levelTime > 600) return "levelTime";
    if (theFirstThreeFruits.size() > 20) return "theFirstThreeFruits";
    // The kind is later used as an index into the fruits array, so it must lie within 0 to 6.
    for (FruitsType t : theFirstThreeFruits)
        if (static_cast<int>(t) < 0 || static_cast<int>(t) >= kKinds) return "theFirstThreeFruits";
    if (!finite(spawnPosition.x) || !finite(spawnPosition.y) || !finite(platePosition.x) || !finite(platePosition.y))
        return "spawnPosition";
    if (!finite(plateSize.x) || !finite(plateSize.y) || plateSize.x <= 0 || plateSize.y <= 0) return "plateSize";
    return {};
}
