#include "minigames/MiniGame3Data.h"

#include <cmath>

namespace {
constexpr int kMaxArrows = 12;  // the rows hold at most this many arrows
constexpr float kMaxSeconds = 60;
}  // namespace

MiniGame3Data::MiniGame3Data() {
    // One more arrow each stage, with a little more time to look and to answer.
    for (int i = 0; i < 5; ++i)
        levelBeatData.push_back({i + 1, 3 + i, 2.0f + 0.25f * static_cast<float>(i), 4.0f + 0.5f * static_cast<float>(i)});
}

void MiniGame3Data::RangeChange() {
    if (range2 < 1) range2 = 1;
    if (range1 < 2) range1 = 2;
    if (range2 >= range1) range2 = range1 - 1;
    range3 = 0;
    for (size_t i = 0; i < levelBeatData.size(); ++i) levelBeatData[i].level = static_cast<int>(i) + 1;
}

std::string MiniGame3Data::Check() const {
    auto bad = [](float v) { return !std::isfinite(v) || v <= 0 || v > kMaxSeconds; };
    if (maxLevel < 1 || maxLevel > 20) return "maxLevel";
    if (range1 < 2 || range1 > 100) return "range1";
    if (range2 < 1 || range2 >= range1) return "range2";
    if (range3 != 0) return "range3";
    if (levelBeatData.empty()) return "levelBeatData";
    for (const Data& d : levelBeatData) {
        // A stage without arrows never reaches its countdown.
        if (d.levelBeatNum < 1 || d.levelBeatNum > kMaxArrows) return "levelBeatData levelBeatNum";
        if (bad(d.viewingTime)) return "levelBeatData viewingTime";
        if (bad(d.inputTime)) return "levelBeatData inputTime";
    }
    if (bad(answerClipTime)) return "answerClipTime";
    return {};
}
