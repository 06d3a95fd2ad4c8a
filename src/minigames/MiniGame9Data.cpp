/*
 * Tests the tuning field by field and returns the name of the first one out of range, or an empty
 * string when the whole tuning passes.
 */
#include "minigames/MiniGame9Data.h"

#include <cmath>

std::string MiniGame9Data::Check() const {
    auto finite = [](float v) { return std::isfinite(v); };
    if (!finite(waitTime) || waitTime < 0 || waitTime > 60) return "waitTime";
    // MiniGame9Logic indexes kTrickNames by trick number, so a longer list would read past its
    // end.
    if (skillBtType.size() < kShownTricks || skillBtType.size() > kTricks) return "skillBtType";
    for (const auto& seq : skillBtType) {
        if (seq.empty() || seq.size() > 12) return "skillBtType";
        for (BtType b : seq)
            if (static_cast<int>(b) < 0 || static_cast<int>(b) > 2) return "skillBtType";
    }
    if (levelData.empty() || levelData.size() > 50) return "levelData";
    for (const auto& d : levelData) {
        // A shorter list is fine, its missing tricks are just not drawn; a longer one could draw a
        // trick that has no moves.
        if (d.targetWeight.empty() || d.targetWeight.size() > skillBtType.size()) return "levelData targetWeight";
        int total = 0;
        for (int w : d.targetWeight) {
            if (w < 0 || w > 100000) return "levelData targetWeight";
            total += w;
        }
        if (total <= 0) return "levelData targetWeight";
        if (!finite(d.time) || d.time <= 0 || d.time > 600) return "levelData time";
        const engine::Vec3& l = d.levelLine;
        // CheckLevelScore compares with x, then y, then z, so the limits may not fall.
        if (!finite(l.x) || !finite(l.y) || !finite(l.z) || l.x < 0 || l.y < l.x || l.z < l.y) return "levelData levelLine";
    }
    if (!finite(resultClipSeconds) || resultClipSeconds < 0 || resultClipSeconds > 10) return "resultClipSeconds";
    return {};
}
