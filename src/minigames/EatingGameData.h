#pragma once
// Tuning of the travel eating battle: its foods and skills (each with the harm it does to every
// role index: a role id minus 1), the foods recommended against each opponent, the round time,
// both starting HP, the spacing of one side's throws and the number of rounds. Ids below 100 are
// foods, 100 and above skills. Check() names the first bad value so a bad tuning never starts a
// battle.

#include <string>
#include <vector>

struct EatingGameData {
    static constexpr int kRoles = 4;       // role indexes 0 (the player) to 3
    static constexpr int kOfferSize = 5;   // foods offered per round
    static constexpr int kMaxPicks = 3;
    static constexpr int kSkillBase = 100;

    struct itemData {
        int id = 0;
        std::string icon;       // sprite address
        std::vector<int> harm;  // by the target's role index
    };
    struct SkillEffData {
        int harm = 0;
        int attState = -1;  // EatingGameLogic::AttState, -1 for none
    };
    struct skillItemData {
        int id = 0;
        std::string icon;
        std::vector<int> comboID;  // the foods that form the skill
        std::vector<SkillEffData> harm;
    };
    struct RecommendFood {
        int roleID = 0;  // role id 1..6
        std::vector<std::string> foodList;
    };

    std::vector<itemData> itemList;
    std::vector<skillItemData> skillTable;
    std::vector<RecommendFood> recommendFoodList;
    float time = 8;
    int leftHp = 100;
    int rightHp = 100;
    float doPathDelayTime = 0.3f;
    int maxRound = 3;

    // The shipped battle.
    static EatingGameData Shipped();

    // Lookups; each takes the first entry with the id.
    std::string GetTexture2DByID(int id) const;  // empty for an unknown id
    int GetHarmByID(int id, int roleIndex) const;  // 0 for an unknown id or role
    int GetAttStateByID(int id, int roleIndex) const;  // -1 for a food or an unknown id
    const std::vector<int>* GetComboIDByID(int id) const;  // nothing for a food or an unknown id
    // The recommended foods against role id `roleID`; logs "找不到推荐食物, 人物ID:" and gives
    // nothing when there are none.
    const std::vector<std::string>* GetRecommendTexture2D(int roleID) const;

    std::string Check() const;
};
