/*
 * Holds the tutorial's tip heights and looks up tip texts by step group. The keys of GuideTips_Y
 * decide which groups have a tip at all: Tips, TipTextIds and Check work from them, so a new tip
 * needs an entry here as well as its text.
 */
#include "progress/GuideConfig.h"

#include "config/CfgManager.h"
#include "engine/core/Log.h"
#include "house/PartCtl.h"

// The tip box's height of each tip group (its text is LanguageCfg kTipTextBase + group).
GuideConfig GuideConfig::Shipped() {
    GuideConfig c;
    c.GuideTips_Y = {
    {302, 380},
    {303, 300},
    {304, 300},
    {305, 260},
    {306, 300},
    {402, 300},
    {405, 320},
    {406, 320},
    {409, 300},
    {410, 300},
    {411, 300},
    {412, 300},
    {413, 300},
    {414, 320},
    {415, 300},
    {416, 300},
    {417, 300},
    {421, 300},
    {422, 300},
    {423, 300},
    {425, 300},
    {426, 300},
    {427, 300},
    {429, 300},
    {4301, 300},
    {431, 300},
    {434, 300},
    {435, 300},
    {436, 300},
    {441, 300},
    {442, 300},
    {443, 300},
    {445, 300},
    {446, 300},
    {451, 300},
    {452, 300},
    {453, 300},
    {454, 300},
    {504, 300},
    {505, 300},
    {606, 300},
    {702, 300},
    {703, 300},
    {704, 300},
    {705, 300},
    {706, 300},
    {707, 300},
    {708, 300},
    {709, 300},
    {711, 300},
    {712, 300},
    {713, 300},
    {721, 300},
    {722, 300},
    {724, 300},
    {725, 300},
    {726, 300},
    {727, 300},
    {730, 300},
    {731, 300},
    {801, 300},
    {802, 300},
    {804, 300},
    };
    return c;
}

// A mutable copy, so changes to it last until Shipped() is assigned again.
GuideConfig GuideConfig::instance = Shipped();

std::string GuideConfig::Tips(int group) const {
    // The height table is the gate, so a group missing there gives empty text even if LanguageCfg
    // has one. Group 302 reads text 9600302, and 4301 reads 9604301.
    if (!GuideTips_Y.count(group)) {
        engine::Log::Error("GuideConfig: no tip for the group " + std::to_string(group));
        return {};
    }
    return CfgManager::GetLanguage(kTipTextBase + group);
}

int GuideConfig::TipsY(int group) const {
    auto it = GuideTips_Y.find(group);
    // An unknown group gives 0 without a log entry, unlike Tips.
    return it == GuideTips_Y.end() ? 0 : it->second;
}

int GuideConfig::GuidePartId_403() {
    return PartCtl::GuidePartId_403;
}

std::vector<int> GuideConfig::TipTextIds() const {
    std::vector<int> ids;
    for (const auto& [group, y] : GuideTips_Y) ids.push_back(kTipTextBase + group);
    return ids;
}

std::vector<std::string> GuideConfig::Check() const {
    std::vector<std::string> problems;
    for (int id : TipTextIds())
        if (!CfgManager::GetCfg<LanguageCfg>(id, false))
            problems.push_back("the tutorial tip text " + std::to_string(id) + " is not in LanguageCfg");
    // Talks come from the fixed GuideTalkIds::kAll, not from this object's GuideTalkId fields.
    // Lines count from 1, so a talk with 3 lines needs sub ids 1, 2 and 3, and each missing one is
    // reported separately.
    for (const auto& [talk, lines] : GuideTalkIds::kAll)
        for (int sub = 1; sub <= lines; ++sub)
            if (!CfgManager::GetCfgByUniqueKey<RandomEventsDialogueCfg>(talk, sub, false))
                problems.push_back("the tutorial dialogue " + std::to_string(talk) + " has no line " +
                                   std::to_string(sub) + " in RandomEventsDialogueCfg");
    return problems;
}
