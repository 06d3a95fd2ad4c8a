/*
 * Holds the eating game's tables and answers lookups on them. Foods and skills share one id space
 * split at kSkillBase: lower ids are searched in itemList, the rest in skillTable. Unknown ids and
 * roles give a neutral answer, such as an empty path, 0, -1 or null. Shipped builds the default
 * tables, and Check tests a set of tables against the limits the lookups and the game data rely
 * on.
 */
#include "minigames/EatingGameData.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"

namespace {

// A constant, not a std::string: the window's static tuning is built from it during static
// initialisation, before a string of this file would be constructed.
constexpr const char* kTextures = "Assets/AddressableAsset/Views/EatingGameView/Textures/";

std::string Food(int id) { return std::string(kTextures) + "food_" + std::to_string(id) + ".png"; }

// A linear search that returns the first match. The pointer leads into the list and is valid only
// until the list changes.
template <class T>
const T* FindId(const std::vector<T>& list, int id) {
    for (const T& e : list)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace

EatingGameData EatingGameData::Shipped() {
    EatingGameData d;
    // Harm against role index 0 (the player), 1, 2, 3: each opponent minds some foods more.
    const std::vector<std::pair<int, std::vector<int>>> foods{
        {1, {6, 6, 9, 5}},  {2, {6, 9, 5, 6}},  {3, {7, 5, 6, 9}},  {4, {5, 7, 8, 6}},
        {5, {8, 6, 5, 8}},  {6, {6, 8, 7, 5}},  {7, {7, 5, 9, 7}},  {8, {5, 9, 6, 8}},
    };
    for (const auto& [id, harm] : foods) d.itemList.push_back({id, Food(id), harm});
    // Builds a skill that has the same harm and state for every role; the table itself could hold
    // different values per role.
    auto skill = [](int id, std::vector<int> combo, int harm, int state) {
        return skillItemData{id, std::string(kTextures) + "skill_" + std::to_string(id) + ".png", std::move(combo),
                             std::vector<SkillEffData>(kRoles, SkillEffData{harm, state})};
    };
    // Skill 102, for example, is made of foods 3, 4 and 5, does 12 harm and carries state 2.
    d.skillTable = {skill(101, {1, 2}, 14, 1), skill(102, {3, 4, 5}, 12, 2), skill(103, {6, 7}, 20, -1),
                    skill(104, {2, 8}, 12, 1)};
    d.recommendFoodList = {{2, {Food(2), Food(8)}}, {3, {Food(1), Food(7)}}, {4, {Food(3), Food(8)}}};
    return d;
}

std::string EatingGameData::GetTexture2DByID(int id) const {
    if (id < kSkillBase) {
        const itemData* f = FindId(itemList, id);
        return f ? f->icon : std::string{};
    }
    const skillItemData* s = FindId(skillTable, id);
    return s ? s->icon : std::string{};
}

// Food 3 against role 3 gives 9, the fourth number of its row; skill 103 gives 20 for each role. A
// negative role, one past the row's end or an unknown id gives 0.
int EatingGameData::GetHarmByID(int id, int roleIndex) const {
    if (roleIndex < 0) return 0;
    size_t r = static_cast<size_t>(roleIndex);
    if (id < kSkillBase) {
        const itemData* f = FindId(itemList, id);
        return f && r < f->harm.size() ? f->harm[r] : 0;
    }
    const skillItemData* s = FindId(skillTable, id);
    return s && r < s->harm.size() ? s->harm[r].harm : 0;
}

// -1 is the answer for foods and unknown ids, but also a value a skill may hold, as 103 does, so
// it does not tell the two apart.
int EatingGameData::GetAttStateByID(int id, int roleIndex) const {
    if (id < kSkillBase || roleIndex < 0) return -1;
    const skillItemData* s = FindId(skillTable, id);
    size_t r = static_cast<size_t>(roleIndex);
    return s && r < s->harm.size() ? s->harm[r].attState : -1;
}

// Null means a food or an unknown skill. Otherwise the pointer leads into skillTable and must not
// outlive a change to it.
const std::vector<int>* EatingGameData::GetComboIDByID(int id) const {
    if (id < kSkillBase) return nullptr;
    const skillItemData* s = FindId(skillTable, id);
    return s ? &s->comboID : nullptr;
}

// A role without an entry is logged and gives null, so callers must test the result. The shipped
// table covers roles 2, 3 and 4.
const std::vector<std::string>* EatingGameData::GetRecommendTexture2D(int roleID) const {
    for (const RecommendFood& r : recommendFoodList)
        if (r.roleID == roleID) return &r.foodList;
    engine::Log::Error("找不到推荐食物, 人物ID:" + std::to_string(roleID));
    return nullptr;
}

// Returns the name of the first bad field, or an empty string when all pass. Foods come before
// skills because the combos are checked against the food ids collected on the way.
std::string EatingGameData::Check() const {
    auto badHarm = [](int h) { return h < 0 || h > 100000; };
    // An offer needs kOfferSize foods, so a shorter list is refused.
    if (itemList.size() < static_cast<size_t>(kOfferSize) || itemList.size() > 99) return "itemList";
    std::set<int> foods;
    for (const itemData& f : itemList) {
        // insert reports false for an id already in the set, which catches duplicates in the same
        // step.
        if (f.id < 0 || f.id >= kSkillBase || !foods.insert(f.id).second) return "itemList id";
        if (f.icon.empty()) return "itemList icon";
        // One number per role is required, so that no role silently gets the 0 of GetHarmByID.
        if (f.harm.size() != kRoles || std::any_of(f.harm.begin(), f.harm.end(), badHarm)) return "itemList harm";
    }
    if (skillTable.empty() || skillTable.size() > 100) return "skillTable";
    std::set<int> skills;
    for (const skillItemData& s : skillTable) {
        if (s.id < kSkillBase || s.id > 100000 || !skills.insert(s.id).second) return "skillTable id";
        if (s.icon.empty()) return "skillTable icon";
        // A combo longer than kMaxPicks could not be picked in full, and an empty one would ask
        // for no food at all.
        if (s.comboID.empty() || s.comboID.size() > static_cast<size_t>(kMaxPicks)) return "skillTable comboID";
        for (int c : s.comboID)
            if (!foods.count(c)) return "skillTable comboID";
        if (s.harm.size() != kRoles) return "skillTable harm";
        for (const SkillEffData& e : s.harm) {
            if (badHarm(e.harm)) return "skillTable harm";
            if (e.attState != -1 && e.attState != 1 && e.attState != 2) return "skillTable attState";
        }
    }
    // The list itself may be empty, and so may a role's foodList; only the entries present are
    // checked.
    for (const RecommendFood& r : recommendFoodList) {
        if (r.roleID < 1 || r.roleID > 6) return "recommendFoodList roleID";
        if (r.foodList.size() > 10) return "recommendFoodList foodList";
        for (const std::string& t : r.foodList)
            if (t.empty()) return "recommendFoodList foodList";
    }
    // NaN would pass both comparisons, since each is false for it, so isfinite has to come first.
    if (!std::isfinite(time) || time <= 0 || time > 600) return "time";
    if (leftHp < 1 || leftHp > 1000000) return "leftHp";
    if (rightHp < 1 || rightHp > 1000000) return "rightHp";
    // Unlike time, a delay of 0 is allowed.
    if (!std::isfinite(doPathDelayTime) || doPathDelayTime < 0 || doPathDelayTime > 10) return "doPathDelayTime";
    if (maxRound < 1 || maxRound > 100) return "maxRound";
    return {};
}
