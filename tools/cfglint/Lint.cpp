/*
 * Cross-checks the loaded config tables: ids must point at rows that exist, lists read side by
 * side must match, numbers must stay in range, and the ids the code relies on must be present. The
 * checks read rows through CfgManager and columns through CfgSchema, build a place text with Where
 * or At, hand each finding to Problem and go on with further rows. The constructor indexes the
 * drop and cost sub-ids, so the tables have to be loaded before a Lint is made. Plain references
 * are listed in RefRules, while targets that depend on another cell are coded by hand in
 * TypedReferences.
 */
#include "Lint.h"

#include <cctype>
#include <charconv>
#include <string>

#include "characters/CharactersTexts.h"
#include "characters/DecorateTexts.h"
#include "liveops/LiveopsTexts.h"
#include "liveops/PartyProxy.h"
#include "main/MainTexts.h"
#include "minigames/MiniGame23Texts.h"
#include "minigames/MiniGame4Texts.h"
#include "minigames/MiniGame5Texts.h"
#include "minigames/MiniGame6Texts.h"
#include "minigames/MiniGame7Texts.h"
#include "minigames/MiniGame1011Texts.h"
#include "minigames/MiniGame12Texts.h"
#include "minigames/MiniGame89Texts.h"
#include "minigames/MiniGameTexts.h"
#include "progress/GuideConfig.h"
#include "progress/GuideTalkIds.h"
#include "ui/common/AppCommentView.h"
#include "ui/frame/ViewType.h"

namespace {

// Also bounds the level loop in TypedReferences: a mistyped MaxLv of 2000000000 costs that part
// 1000 rounds, not two billion. HouseNumbers reports the value itself, so a change here moves both
// checks.
constexpr int kMaxPartLv = 1000;  // the highest part level a table may give

template <class T>
const CfgTableDef& Def() {
    return CfgSchema::Table(T::kTable);
}

// Takes the table from the row's type, so a check over typed rows cannot name the wrong file in
// its message.
template <class T>
std::string At(const T& row, std::string_view column) {
    return Where(Def<T>(), row.Id, column);
}

// Turns a cell into a list of ints: a single int gives one entry, a list is copied, and a cell of
// another type gives nothing. A rule that names a text column therefore checks nothing. In **p the
// first star reaches the pointer held in the variant, the second the field it points to.
std::vector<int> AsInts(const CfgFieldRef& f) {
    if (auto p = std::get_if<const int*>(&f)) return {**p};
    if (auto p = std::get_if<const std::vector<int>*>(&f)) return **p;
    return {};
}

// The text counterpart of AsInts: an int cell gives an empty list, so the name, link and date
// checks pass over it without a finding.
std::vector<std::string> AsStrings(const CfgFieldRef& f) {
    if (auto p = std::get_if<const std::string*>(&f)) return {**p};
    if (auto p = std::get_if<const std::vector<std::string>*>(&f)) return **p;
    return {};
}

// Returns a pointer into def.columns, or null when no column has the name. Id is not listed among
// the columns, which is why References treats it separately.
const CfgColumnDef* Column(const CfgTableDef& def, std::string_view name) {
    for (const CfgColumnDef& c : def.columns) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

// Runs `fn(row, values)` for every row of `table` with the int values of `column`.
template <class Fn>
void ForColumn(std::string_view table, std::string_view column, Fn fn) {
    const CfgTableDef* def = CfgSchema::FindByName(table);
    const CfgColumnDef* col = def ? Column(*def, column) : nullptr;
    const CfgTable* t = def ? CfgManager::Table(def->id) : nullptr;
    // An unknown table, an unknown column and a table without data all end here without a message,
    // so a misspelt name in a rule list switches that rule off.
    if (!col || !t) return;
    for (const auto& row : t->rows) fn(*def, *row, col->get(*row));
}

}  // namespace

// For file X.txt, id 7 and column name this gives "X.txt Id 7 (name)". Callers append ": " and the
// problem to it.
std::string Where(const CfgTableDef& def, int id, std::string_view column) {
    return def.file + " Id " + std::to_string(id) + " (" + std::string(column) + ")";
}

Lint::Lint() {
    // Maps each dropId to the set of its subIds, and the next line does the same for costs, so
    // Exists can answer without scanning the table. The sets are filled once; a Lint made before a
    // reload would still answer from the old rows.
    for (const DropCfg* d : CfgManager::GetCfgList<DropCfg>()) dropPools_[d->dropId].insert(d->subId);
    for (const ConsumeCfg* c : CfgManager::GetCfgList<ConsumeCfg>()) costs_[c->consumeId].insert(c->subId);
}

// ---- references ----

std::string_view Lint::RefName(Ref ref) {
    // The text follows "is no" in Check's message, as in "57 is no item id (ItemCfg)". The switch
    // has no default, so a compiler that warns about unhandled enum values can point out a new Ref
    // that lacks a text.
    switch (ref) {
        case Ref::Text:
            return "text id (LanguageCfg)";
        case Ref::Limit:
            return "limit id (LimitCfg)";
        case Ref::Cost1:
            return "cost id (ConsumeCfg sub 1)";
        case Ref::DropPool:
            return "drop id (DropCfg pool)";
        case Ref::Item:
            return "item id (ItemCfg)";
        case Ref::Role:
            return "role id (RoleCfg)";
        case Ref::Floor:
            return "floor id (BuildFloorCfg)";
        case Ref::Room:
            return "room id (BuildRoomCfg)";
        case Ref::Part:
            return "part id (BuildPartsCfg)";
        case Ref::Work:
            return "job id (WorkCfg)";
        case Ref::Task:
            return "task id (TaskCfg)";
        case Ref::AttType:
            return "AttType (1 to 19)";
        case Ref::Coin:
            return "CoinType (1 or 2)";
    }
    return "";
}

// Three sources answer here: the tables themselves for row ids, the constructor's sets for drop
// pools and costs, and fixed ranges for AttType and Coin, which have no table lookup. A new Ref
// needs a case here and in RefName; without one it falls through to false and every id is
// reported.
bool Lint::Exists(Ref ref, int id) const {
    switch (ref) {
        case Ref::Text:
            return CfgManager::GetCfg<LanguageCfg>(id, false);
        case Ref::Limit:
            return CfgManager::GetCfg<LimitCfg>(id, false);
        case Ref::Cost1:
            // Sub-row 1 has to exist: a cost with only sub-rows 2 and 3 is reported. count comes
            // first because at throws on a missing key.
            return costs_.count(id) && costs_.at(id).count(1);
        case Ref::DropPool:
            // One row with this dropId is enough, whatever its subId. CheckDrop is the stricter
            // test for one particular sub-row.
            return dropPools_.count(id) != 0;
        case Ref::Item:
            return CfgManager::GetCfg<ItemCfg>(id, false);
        case Ref::Role:
            return CfgManager::GetCfg<RoleCfg>(id, false);
        case Ref::Floor:
            return CfgManager::GetCfg<BuildFloorCfg>(id, false);
        case Ref::Room:
            return CfgManager::GetCfg<BuildRoomCfg>(id, false);
        case Ref::Part:
            return CfgManager::GetCfg<BuildPartsCfg>(id, false);
        case Ref::Work:
            return CfgManager::GetCfg<WorkCfg>(id, false);
        case Ref::Task:
            return CfgManager::GetCfg<TaskCfg>(id, false);
        case Ref::AttType:
            // The same upper bound stands in RouteRows as kMaxAtt and in the loop of ShippedIds,
            // so a new attribute means changing all three, and the wording in RefName.
            return id >= 1 && id <= 19;
        case Ref::Coin:
            return id == 1 || id == 2;
    }
    return false;
}

void Lint::Check(const std::string& where, Ref ref, int id, bool zeroOk) {
    // With zeroOk, 0 stands for "no reference" and passes. Without it, 0 is looked up like any
    // other id, so an unset cell is reported unless a row 0 exists. Negative ids are never exempt.
    if (zeroOk && id == 0) return;
    if (!Exists(ref, id)) Problem(where + ": " + std::to_string(id) + " is no " + std::string(RefName(ref)));
}

// Asks for one exact sub-row, for cells whose reader draws a fixed sub-id. A pool that holds only
// row 5-2 passes as Ref::DropPool but fails here for pool 5, sub 1. A pool of 0 gets no exemption.
void Lint::CheckDrop(const std::string& where, int pool, int sub) {
    if (!CfgManager::GetCfgByUniqueKey<DropCfg>(pool, sub, false))
        Problem(where + ": no DropCfg row " + std::to_string(pool) + "-" + std::to_string(sub));
}

// The counterpart of CheckDrop for prices. Ref::Cost1 covers only sub-row 1, so prices that vary
// by level come through here with the level as sub.
void Lint::CheckCost(const std::string& where, int cost, int sub) {
    if (!CfgManager::GetCfgByUniqueKey<ConsumeCfg>(cost, sub, false))
        Problem(where + ": no ConsumeCfg row " + std::to_string(cost) + "-" + std::to_string(sub));
}

// Kind lists (1 coin, 2 attribute, 3 item) with what each entry names.
void Lint::Things(const std::string& where, const std::vector<int>& kinds, const std::vector<int>& what) {
    // Stops at the shorter list, so unequal lengths cause no read past the end; ParallelLists
    // reports the mismatch for DropCfg and ConsumeCfg. Kinds 1, 3 with what 2, 500 check coin 2
    // and item 500.
    for (size_t i = 0; i < kinds.size() && i < what.size(); ++i) {
        switch (kinds[i]) {
            case 1:
                Check(where, Ref::Coin, what[i]);
                break;
            case 2:
                Check(where, Ref::AttType, what[i]);
                break;
            case 3:
                Check(where, Ref::Item, what[i]);
                break;
            default:
                Problem(where + ": kind " + std::to_string(kinds[i]) + " is none of 1, 2, 3");
        }
    }
}

// Single-column references: every int (or every entry of an int list) names a row.
const std::vector<Lint::RefRule>& Lint::RefRules() {
    // The last field tells whether 0 may stand for "none": a BuildRoomCfg ConsumeId of 0 passes,
    // while 12 needs the ConsumeCfg row 12-1. Table and column names have to match the schema
    // letter for letter, odd spellings included, since a name that is not found is skipped without
    // a message.
    static const std::vector<RefRule> rules = {
        {"ItemCfg", "name", Ref::Text, false},
        {"ItemCfg", "desc", Ref::Text, false},
        {"ItemCfg", "linkDesc", Ref::Text, true},
        {"ItemCfg", "linkDesc2", Ref::Text, true},
        {"DropCfg", "DropLimit", Ref::Limit, true},
        {"AdditionCfg", "Des", Ref::Text, true},
        {"GiftCfg", "Id", Ref::Item, false},
        {"BuildFloorCfg", "name", Ref::Text, false},
        {"BuildFloorCfg", "desc", Ref::Text, false},
        {"BuildFloorCfg", "Room", Ref::Room, false},
        {"BuildFloorCfg", "OpenLimit", Ref::Limit, true},
        {"BuildFloorCfg", "ConsumeId", Ref::Cost1, true},
        {"BuildFloorCfg", "ProcessDrop", Ref::DropPool, false},
        {"BuildRoomCfg", "FloorType", Ref::Floor, false},
        {"BuildRoomCfg", "name", Ref::Text, false},
        {"BuildRoomCfg", "desc", Ref::Text, false},
        {"BuildRoomCfg", "OpenLimit", Ref::Limit, true},
        {"BuildRoomCfg", "ConsumeId", Ref::Cost1, true},
        {"BuildRoomCfg", "ShowLimit", Ref::Limit, true},
        {"BuildRoomCfg", "InitialWall", Ref::Item, true},
        {"BuildRoomCfg", "InitialDoor", Ref::Item, true},
        {"BuildPartsCfg", "type", Ref::Room, false},
        {"BuildPartsCfg", "name", Ref::Text, false},
        {"BuildPartsCfg", "Desc", Ref::Text, false},
        {"BuildPartsCfg", "OpenLimit", Ref::Limit, true},
        {"BuildPartsCfg", "ConsumeId", Ref::Cost1, true},
        {"BuildExteriorCfg", "ExteriorId", Ref::Part, false},
        {"BuildExteriorCfg", "LvUpLimit", Ref::Limit, true},
        {"BuildInteractiveCfg", "Id", Ref::Part, false},
        {"BuildInteractiveCfg", "Floor", Ref::Floor, false},
        {"BuildInteractiveCfg", "DropId", Ref::DropPool, false},
        {"BuildInteractiveCfg", "Des", Ref::Text, false},
        {"DecorationCfg", "DecorationId", Ref::Item, false},
        {"DresUpCfg", "ItemId", Ref::Item, false},
        {"RoleCfg", "Name", Ref::Text, false},
        {"RoleCfg", "Desc", Ref::Text, false},
        {"RoleCfg", "LimitId", Ref::Limit, true},
        {"RoleCfg", "InitialOutfit", Ref::Item, true},
        {"RoleRewardCfg", "RoleId", Ref::Role, false},
        {"SenceInteractionCfg", "RoleId", Ref::Role, false},
        {"SenceInteractionCfg", "TargetValue", Ref::Role, true},
        {"SenceInteractionCfg", "OpenLimit", Ref::Limit, true},
        {"WorkCfg", "Name", Ref::Text, false},
        {"WorkCfg", "LockLimit", Ref::Limit, true},
        {"WorkLevelCfg", "Work", Ref::Work, false},
        {"PromoteCfg", "Name", Ref::Text, false},
        {"PromoteCfg", "Consume", Ref::Cost1, true},
        {"PromoteCfg", "BaseReward", Ref::DropPool, false},
        {"PromoteCfg", "Limit", Ref::Limit, true},
        {"SecretaryCfg", "LimitId", Ref::Limit, true},
        {"SecretaryCfg", "Title", Ref::Text, false},
        {"SecretaryCfg", "Des", Ref::Text, false},
        {"SecretaryCfg", "Dialogue", Ref::Text, false},
        {"SecretaryCfg", "LockDes", Ref::Text, false},
        {"TaskCfg", "mainTaskDes", Ref::Text, false},
        {"TaskCfg", "OpenLimit", Ref::Limit, true},
        {"ThreadTaskCfg", "ThreadName", Ref::Text, false},
        {"ThreadTaskCfg", "ThreadDes", Ref::Text, false},
        {"ThreadTaskCfg", "Chain1TaskId", Ref::Task, false},
        {"ThreadTaskCfg", "Chain2TaskId", Ref::Task, false},
        {"ThreadTaskCfg", "Chain3TaskId", Ref::Task, false},
        {"AchievementTaskCfg", "RoleId", Ref::Role, false},
        {"AchievementTaskCfg", "TaskId", Ref::Task, false},
        {"AchievementTaskCfg", "LabelName", Ref::Text, false},
        {"AchievementRewardCfg", "RoleId", Ref::Role, false},
        {"AchievementRewardCfg", "Reward", Ref::DropPool, false},
        {"RandomEventsCfg", "Name", Ref::Text, false},
        {"RandomEventsCfg", "parameter3", Ref::Role, true},
        {"RandomEventsCfg", "PhotoReward", Ref::DropPool, true},
        {"RandomEventsDialogueCfg", "RoleId", Ref::Role, false},
        {"RandomEventsDialogueCfg", "Des", Ref::Text, false},
        {"RandomEventsOptionsCfg", "OptionsDes", Ref::Text, false},
        {"RandomEventsOptionsCfg", "DropId", Ref::DropPool, true},
        {"RandomEventsOptionsCfg", "SettlementDes", Ref::Text, true},
        {"TravelMapCfg", "Limit", Ref::Limit, true},
        {"TravelMapCfg", "MapName", Ref::Text, false},
        {"TravelMapCfg", "RoleId", Ref::Role, false},
        {"TravelMapCfg", "Reward", Ref::DropPool, false},
        {"TravelMapCfg", "RewardDes", Ref::Text, false},
        {"TravelOverviewCfg", "PhotoId", Ref::Item, true},
        {"TravelOverviewCfg", "CollectionId", Ref::Item, true},
        {"TransportationCfg", "Name", Ref::Text, false},
        {"CommodityCfg", "Role", Ref::Role, true},
        {"CollectionHouseCfg", "Name", Ref::Text, false},
        {"CollectionHouseCfg", "ItemId", Ref::Item, false},
        {"CollectionHouseCfg", "DropId", Ref::DropPool, false},
        {"PhotoWallCfg", "Name", Ref::Text, false},
        {"PhotoWallCfg", "PhotoId", Ref::Item, false},
        {"PhotoWallCfg", "DropId", Ref::DropPool, false},
        {"PhotoWallCfg", "PhotoReward", Ref::DropPool, false},
        {"CollectionHouseCfg", "CollectionReward", Ref::DropPool, false},
        {"GameCfg", "Name", Ref::Text, false},
        {"GameCfg", "ScoreReward", Ref::DropPool, false},
        {"GameCfg", "GameReward", Ref::DropPool, false},
        {"GameCfg", "GameLimit", Ref::Limit, true},
        {"GameCfg", "ConsumeId", Ref::Cost1, true},
        {"LotteryCfg", "OpenLimit", Ref::Limit, true},
        {"LotteryCfg", "Consume", Ref::Cost1, true},
        {"LotteryCfg", "Reward", Ref::DropPool, true},
        {"LotteryCfg", "MustReawrd", Ref::DropPool, true},
        {"LotteryCfg", "FirstReward", Ref::DropPool, true},
        {"ActivityCfg", "OpenLimit", Ref::Limit, true},
        {"ActivityCfg", "Des", Ref::Text, false},
        {"ExchangeCfg", "Condion1", Ref::Item, false},
        {"SignCfg", "dropId", Ref::DropPool, false},
        {"TimeRewardCfg", "DropId", Ref::DropPool, false},
        {"TimeRewardCfg", "Desc", Ref::Text, false},
        {"PartyCfg", "Name", Ref::Text, false},
        {"PartyCfg", "OpenLimit", Ref::Limit, true},
        {"PartyCfg", "RoleId", Ref::Role, false},
        {"PartyCfg", "RoleLimit", Ref::Limit, true},
        {"PartyCfg", "PartyConsume", Ref::Cost1, true},
    };
    return rules;
}

void Lint::References() {
    for (const RefRule& rule : RefRules()) {
        // Id is no schema column, so ForColumn would not find it and the rows are walked directly.
        // These rules cover tables whose own id doubles as an id elsewhere, such as a GiftCfg row
        // that shares the id of its item.
        if (rule.column == "Id") {
            const CfgTableDef* def = CfgSchema::FindByName(rule.table);
            const CfgTable* t = def ? CfgManager::Table(def->id) : nullptr;
            if (!t) continue;
            for (const auto& row : t->rows) Check(Where(*def, row->Id, "Id"), rule.ref, row->Id, rule.zeroOk);
            continue;
        }
        ForColumn(rule.table, rule.column, [&](const CfgTableDef& def, const BaseCfg& row, CfgFieldRef f) {
            // Each entry of a list is checked alone, so one cell can give several findings, and
            // zeroOk applies to every entry of the list.
            for (int id : AsInts(f)) Check(Where(def, row.Id, rule.column), rule.ref, id, rule.zeroOk);
        });
    }
    // The typed checks run as part of this call; calling both methods would report their findings
    // twice.
    TypedReferences();
}

// References whose target depends on another cell, and the sub-ids and levels that readers use.
void Lint::TypedReferences() {
    for (const DropCfg* r : CfgManager::GetCfgList<DropCfg>()) {
        // dropType decides what value1 means at the same position, which a RefRule with its single
        // fixed target cannot express.
        Things(At(*r, "value1"), r->dropType, r->value1);
        if (r->weight < 0) Problem(At(*r, "weight") + ": a weight is 0 or more");
    }
    for (const ConsumeCfg* r : CfgManager::GetCfgList<ConsumeCfg>()) {
        Things(At(*r, "itemId"), r->consumeType, r->itemId);
        for (int n : r->consumeNumber) {
            if (n <= 0) Problem(At(*r, "consumeNumber") + ": " + std::to_string(n) + " is no cost (above 0)");
        }
    }
    for (const RoleCfg* r : CfgManager::GetCfgList<RoleCfg>()) {
        const ItemCfg* outfit = CfgManager::GetCfg<ItemCfg>(r->InitialOutfit, false);
        // Only the kind of item is tested here. An InitialOutfit without an item row is already
        // reported through RefRules, and 0 is allowed there, so a null outfit is passed over.
        if (outfit && outfit->itemType != 6)
            Problem(At(*r, "InitialOutfit") + ": item " + std::to_string(r->InitialOutfit) +
                    " is no decoration");
    }
    for (const AttCfg* r : CfgManager::GetCfgList<AttCfg>()) {
        for (int a : r->AttType) Check(At(*r, "AttType"), Ref::AttType, a);
    }
    for (const ItemCfg* r : CfgManager::GetCfgList<ItemCfg>()) {
        // An empty itemValue is read as 0. Since 0 is neither a coin nor an attribute, types 1 and
        // 5 report the empty cell as well.
        int v = r->itemValue.empty() ? 0 : r->itemValue[0];
        if (r->itemType == 1) Check(At(*r, "itemValue"), Ref::Coin, v);
        if (r->itemType == 5) Check(At(*r, "itemValue"), Ref::AttType, v);
        if (r->itemType == 6) {
            Check(At(*r, "itemValue"), Ref::Item, v);
            int bundle = r->itemValue1.empty() ? 0 : r->itemValue1[0];
            // A bundle of 0, or an empty itemValue1, means no attributes. Any other value needs at
            // least its level-1 row, so bundle 70 looks for AttCfg 70-1.
            if (bundle && !CfgManager::GetCfgByUniqueKey<AttCfg>(bundle, 1, false))
                Problem(At(*r, "itemValue1") + ": no AttCfg row " + std::to_string(bundle) + "-1");
        }
    }
    for (const LimitCfg* r : CfgManager::GetCfgList<LimitCfg>()) {
        for (size_t i = 0; i < r->limitType.size(); ++i) {
            // The lists are read by position, and a missing entry counts as 0 to keep the index in
            // range; ParallelLists reports the short list itself. A limitType of 3 with
            // limitValue1 101001 needs the BuildPartsCfg row 101001.
            int x = i < r->limitValue1.size() ? r->limitValue1[i] : 0;
            int y = i < r->limitValue2.size() ? r->limitValue2[i] : 0;
            int t = r->limitType[i];
            std::string w = At(*r, "limitValue1");
            switch (t) {
                case 1:
                    Check(w, Ref::AttType, x);
                    break;
                case 2:
                case 5:
                    Check(w, Ref::Floor, x);
                    break;
                case 3:
                    Check(w, Ref::Part, x);
                    break;
                case 4:
                    Check(w, Ref::Room, x);
                    break;
                case 9:
                case 10:
                    Check(w, Ref::Work, x);
                    break;
                // This type keeps its reference in the second value; the other checked types use
                // the first.
                case 11:
                    if (!CfgManager::GetCfg<SecretaryCfg>(y, false))
                        Problem(At(*r, "limitValue2") + ": " + std::to_string(y) + " is no SecretaryCfg id");
                    break;
                // These types have no reference to check, but they are listed so that default can
                // report a number that is no known type.
                case 6:
                case 7:
                case 8:
                    break;
                default:
                    Problem(At(*r, "limitType") + ": " + std::to_string(t) + " is no LimitType");
            }
            // For types 6 and 7 limitDesc is not tested as a text id. The size test matters
            // because the list may be shorter than limitType.
            bool hasText = t != 6 && t != 7;
            if (hasText && i < r->limitDesc.size()) Check(At(*r, "limitDesc"), Ref::Text, r->limitDesc[i]);
        }
    }
    for (const BuildPartsCfg* r : CfgManager::GetCfgList<BuildPartsCfg>()) {
        // Every level from 1 to MaxLv needs its own exterior row, keyed by part id and level: part
        // 101001 with MaxLv 2 needs 101001-1 and 101001-2. std::min keeps an absurd MaxLv from
        // running the loop for ages.
        for (int lv = 1; lv <= std::min(r->MaxLv, kMaxPartLv); ++lv) {
            if (!CfgManager::GetCfgByUniqueKey<BuildExteriorCfg>(r->Id, lv, false))
                Problem(At(*r, "MaxLv") + ": no BuildExteriorCfg row " + std::to_string(r->Id) + "-" +
                        std::to_string(lv));
            // An AttId of 0 means the part gives no attributes; otherwise one row per level is
            // needed.
            if (r->AttId && !CfgManager::GetCfgByUniqueKey<AttCfg>(r->AttId, lv, false))
                Problem(At(*r, "AttId") + ": no AttCfg row " + std::to_string(r->AttId) + "-" +
                        std::to_string(lv));
            // The price row of level lv pays the step to lv + 1, so the last level needs none:
            // with MaxLv 3, sub-rows 1 and 2 are checked.
            if (lv < r->MaxLv) CheckCost(At(*r, "LvUpConsume"), r->LvUpConsume, lv);
        }
    }
    for (const WorkCfg* r : CfgManager::GetCfgList<WorkCfg>()) {
        for (int lv = 1; lv <= r->MaxLevel; ++lv) {
            // Job levels are rows of their own table, keyed by job id and level. WorkPay looks up
            // the level-1 row by the same key, and a gap in the levels shows up here.
            if (!CfgManager::GetCfgByUniqueKey<WorkLevelCfg>(r->Id, lv, false))
                Problem(At(*r, "MaxLevel") + ": no WorkLevelCfg row " + std::to_string(r->Id) + "-" +
                        std::to_string(lv));
        }
    }
    for (const WorkLevelCfg* r : CfgManager::GetCfgList<WorkLevelCfg>()) {
        // The exact sub-row 1 is asked for because WorkPay counts from it: a pool that starts at
        // sub-row 2 has size 0 there, and its pay would go unchecked.
        CheckDrop(At(*r, "Reward"), r->Reward, 1);
        WorkPay(*r);
    }
    for (const TaskCfg* r : CfgManager::GetCfgList<TaskCfg>()) CheckDrop(At(*r, "tastDrop"), r->tastDrop, 1);
    for (const ThreadTaskCfg* r : CfgManager::GetCfgList<ThreadTaskCfg>()) {
        for (int d : r->Value2) CheckDrop(At(*r, "Value2"), d, 1);
    }
    for (const RoleRewardCfg* r : CfgManager::GetCfgList<RoleRewardCfg>()) {
        for (int d : r->SectionReward) CheckDrop(At(*r, "SectionReward"), d, 1);
    }
    for (const PartyCfg* r : CfgManager::GetCfgList<PartyCfg>()) {
        // The sub-id is a count of guests, from 1 up to the number of RoleId entries: a party with
        // three roles needs PartyDrop rows 1, 2 and 3.
        for (size_t n = 1; n <= r->RoleId.size(); ++n)
            CheckDrop(At(*r, "PartyDrop"), r->PartyDrop, static_cast<int>(n));
    }
    for (const GameCfg* r : CfgManager::GetCfgList<GameCfg>()) {
        // Both lists need three entries. A fault in either is reported under GameReward, so look
        // at ScoreReward as well when the message appears.
        if (r->ScoreReward.size() != 3 || r->GameReward.size() != 3)
            Problem(At(*r, "GameReward") + ": needs one drop per grade B, A, S");
    }
    // ChangeType 2 makes ChangeCondion1 an attribute number; every other type makes it an item id.
    for (const ExchangeCfg* r : CfgManager::GetCfgList<ExchangeCfg>())
        Check(At(*r, "ChangeCondion1"), r->ChangeType == 2 ? Ref::AttType : Ref::Item, r->ChangeCondion1);
    // A prize slot: coins name their coin type (1 money, 2 diamond), goods and cash codes an item
    // (the name the past-draw list shows).
    for (const ActivityLotteryCfg* r : CfgManager::GetCfgList<ActivityLotteryCfg>()) {
        if (r->RewardType == 1) {
            if (r->Condion1 != 1 && r->Condion1 != 2) Problem(At(*r, "Condion1") + ": a coin prize needs coin type 1 or 2");
            if (r->Condion2 <= 0) Problem(At(*r, "Condion2") + ": a coin prize needs an amount above 0");
        } else if (r->RewardType == 2 || r->RewardType == 3) {
            Check(At(*r, "Condion1"), Ref::Item, r->Condion1);
        } else {
            Problem(At(*r, "RewardType") + ": is none of 1 (coins), 2 (goods), 3 (cash code)");
        }
        if (r->Day < 1) Problem(At(*r, "Day") + ": activity days count from 1");
    }
    for (const SecretaryCfg* r : CfgManager::GetCfgList<SecretaryCfg>()) {
        const LimitCfg* lim = CfgManager::GetCfg<LimitCfg>(r->LimitId, false);
        // Only a limit that exists but has no first value is reported. A LimitId without a row is
        // found through RefRules, and 0 means no limit.
        if (r->LimitId && lim && lim->limitValue1.empty())
            Problem(At(*r, "LimitId") + ": the limit has no video count");
    }
    for (const TransportationCfg* r : CfgManager::GetCfgList<TransportationCfg>()) {
        // The row's own Id serves as the level in both keys: the row with Id 2 and Att 60 needs
        // AttCfg 60-2, and its price is sub-row 2 of Consume.
        if (r->Att && !CfgManager::GetCfgByUniqueKey<AttCfg>(r->Att, r->Id, false))
            Problem(At(*r, "Att") + ": no AttCfg row " + std::to_string(r->Att) + "-" +
                    std::to_string(r->Id));
        CheckCost(At(*r, "Consume"), r->Consume, r->Id);  // the price of this car level
    }
    // A timed offer draws its ornaments and its party size and texts from these rows.
    auto group = [](int randomId) {
        for (const TravelRandomCfg* t : CfgManager::GetCfgList<TravelRandomCfg>())
            if (t->RandomId == randomId) return true;
        return false;
    };
    for (const TravelMapCfg* r : CfgManager::GetCfgList<TravelMapCfg>()) {
        for (int o : r->Ornaments) {
            if (!CfgManager::GetCfg<TravelOrnamentsCfg>(o, false))
                Problem(At(*r, "Ornaments") + ": " + std::to_string(o) + " is no TravelOrnamentsCfg id");
        }
        if (!group(r->TeamNum)) Problem(At(*r, "TeamNum") + ": no TravelRandomCfg group " + std::to_string(r->TeamNum));
        // Only the first TravelDes entry names a group; later entries are not checked, and an
        // empty list passes.
        if (!r->TravelDes.empty() && !group(r->TravelDes[0]))
            Problem(At(*r, "TravelDes") + ": no TravelRandomCfg group " + std::to_string(r->TravelDes[0]));
    }

    // Constants that name other rows. Refills and free claims take the highest open floor as sub-id.
    auto constant = [&](DisorderlyType t) {
        // The enum's number is the row id in DisorderlyCfg.
        return CfgManager::GetCfg<DisorderlyCfg>(static_cast<int>(t), false);
    };
    const CfgTableDef& dis = Def<DisorderlyCfg>();
    // Reads a drop pool from one position of the constant's list and asks for a sub-row per
    // BuildFloorCfg row. With pool 300 and floors 1 to 5, the rows 300-1 to 300-5 must exist, so
    // adding a floor means adding a row to each of these pools.
    auto perFloor = [&](DisorderlyType t, size_t index) {
        const DisorderlyCfg* c = constant(t);
        // A missing constant or a list that is too short is passed over; Required has its own
        // checks for rows and least lengths.
        if (!c || index >= c->mixedValue.size()) return;
        for (const BuildFloorCfg* f : CfgManager::GetCfgList<BuildFloorCfg>())
            CheckDrop(Where(dis, c->Id, "mixedValue"), c->mixedValue[index], f->Id);
    };
    // The second argument is the position of the pool in mixedValue. It differs by constant:
    // FreeCurrency holds pools at 0 and 1, AdvertisingCurrency at 1 and 2, and the two video
    // constants at 1.
    perFloor(DisorderlyType::FreeCurrency, 0);
    perFloor(DisorderlyType::FreeCurrency, 1);
    perFloor(DisorderlyType::AdvertisingCurrency, 1);
    perFloor(DisorderlyType::AdvertisingCurrency, 2);
    perFloor(DisorderlyType::VideoTrength, 1);
    perFloor(DisorderlyType::VideoFeeling, 1);
    for (DisorderlyType t : {DisorderlyType::BuildInteractiveLimit, DisorderlyType::SecretaryLimit,
                             DisorderlyType::DresUpLimit}) {
        const DisorderlyCfg* c = constant(t);
        // Only the first value is a limit id, and 0 is accepted as "no limit".
        if (c && !c->mixedValue.empty())
            Check(Where(dis, c->Id, "mixedValue"), Ref::Limit, c->mixedValue[0], true);
    }
    if (const DisorderlyCfg* c = constant(DisorderlyType::FavorName)) {
        for (int id : c->mixedValue) Check(Where(dis, c->Id, "mixedValue"), Ref::Text, id);
    }
    if (const DisorderlyCfg* c = constant(DisorderlyType::ActivityLotteryReward)) {
        // Every entry names a pool that needs sub-row 1. HouseNumbers does not look at these
        // constants; their length is compared with ActivityLotteryTimes in ParallelLists.
        for (int d : c->mixedValue) CheckDrop(Where(dis, c->Id, "mixedValue"), d, 1);
    }
}

// A job level's pay pool: sub-rows 1 to 5 (up to the first missing one) each pay money, which is
// what the job reads as its pay, and the level-1 pool has every sub-row a later level can draw
// (the card keeps the level-1 row of the same sub-row). Durations and idle values are not negative.
void Lint::WorkPay(const WorkLevelCfg& r) {
    // Counts from sub-row 1 and stops at the first gap or at 5: rows 1, 2 and 4 give a size of 2,
    // and row 4 is not looked at further.
    auto poolSize = [](int dropId) {
        int n = 0;
        while (n < 5 && CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, n + 1, false)) ++n;
        return n;
    };
    int n = poolSize(r.Reward);
    for (int sub = 1; sub <= n; ++sub) {
        // Cannot be null here, because poolSize has just found every sub-row from 1 to n.
        const DropCfg* d = CfgManager::GetCfgByUniqueKey<DropCfg>(r.Reward, sub, false);
        bool money = false;
        // One entry of kind 1 (coin) with coin type 1 is enough; other rewards may stand beside
        // it. A row with dropType 3, 1 and value1 500, 1 passes through its second entry.
        for (size_t i = 0; i < d->dropType.size() && i < d->value1.size(); ++i)
            money = money || (d->dropType[i] == 1 && d->value1[i] == 1);
        if (!money)
            Problem(At(r, "Reward") + ": DropCfg row " + std::to_string(r.Reward) + "-" + std::to_string(sub) +
                    " pays no money");
    }
    const WorkLevelCfg* first = CfgManager::GetCfgByUniqueKey<WorkLevelCfg>(r.Work, 1, false);
    // Level 1 is compared with itself and passes. If the job has no level-1 row the test is left
    // out. Example: a level-3 pool of 4 rows over a level-1 pool of 3 is reported, since sub-row 4
    // would have no level-1 row.
    if (first && poolSize(first->Reward) < n)
        Problem(At(r, "Reward") + ": the level-1 pool of job " + std::to_string(r.Work) + " has fewer rows");
    // Four columns share this one message, which names Time whichever of them is negative.
    if (r.Time < 0 || r.TimeInterval < 0 || r.CumulativeTime < 0 || r.SectionReward < 0)
        Problem(At(r, "Time") + ": durations and idle income are 0 or more");
}

// ---- house numbers ----

void Lint::HouseNumbers() {
    for (const BuildFloorCfg* r : CfgManager::GetCfgList<BuildFloorCfg>()) {
        if (r->OpenTime < 0) Problem(At(*r, "OpenTime") + ": a countdown is 0 seconds or more");
        // Starting at 0 lets the first milestone be any percent from 1 up.
        int last = 0;
        for (int p : r->BuildProcess) {
            // The range is tested first, so one value gives at most one message. Equal milestones
            // count as not rising: in 20, 50, 50 the third entry is reported.
            if (p < 1 || p > 100)
                Problem(At(*r, "BuildProcess") + ": " + std::to_string(p) + " is no percent from 1 to 100");
            else if (p <= last)
                Problem(At(*r, "BuildProcess") + ": milestones must rise");
            // The maximum keeps the highest milestone so far. In 30, 20, 25 both later values are
            // reported, because 25 is still measured against 30 and not against 20.
            last = std::max(last, p);
        }
    }
    for (const BuildRoomCfg* r : CfgManager::GetCfgList<BuildRoomCfg>())
        if (r->OpenTime < 0) Problem(At(*r, "OpenTime") + ": a countdown is 0 seconds or more");
    for (const BuildPartsCfg* r : CfgManager::GetCfgList<BuildPartsCfg>())
        if (r->MaxLv < 1 || r->MaxLv > kMaxPartLv)
            Problem(At(*r, "MaxLv") + ": " + std::to_string(r->MaxLv) + " is outside 1 to " +
                    std::to_string(kMaxPartLv));
}

// ---- parallel lists ----

void Lint::Same(const std::string& where, std::initializer_list<std::pair<const char*, size_t>> lists) {
    // The first list sets the expected length, so callers must pass at least one list.
    size_t first = lists.begin()->second;
    for (const auto& [name, size] : lists) {
        // The first difference leads to a single message that gives all the lengths, such as
        // "dropType 2, value1 2, value2 1", and the return below keeps a second mismatch from
        // repeating it.
        if (size == first) continue;
        std::string detail;
        for (const auto& [n, s] : lists)
            detail += std::string(detail.empty() ? "" : ", ") + n + " " + std::to_string(s);
        Problem(where + ": parallel lists differ in length (" + detail + ")");
        return;
    }
}

void Lint::ParallelLists() {
    // Other checks walk these lists only up to the shorter one, so entries past that point would
    // go unnoticed without this comparison.
    for (const DropCfg* r : CfgManager::GetCfgList<DropCfg>())
        Same(At(*r, "dropType"),
             {{"dropType", r->dropType.size()}, {"value1", r->value1.size()}, {"value2", r->value2.size()}});
    for (const ConsumeCfg* r : CfgManager::GetCfgList<ConsumeCfg>())
        Same(At(*r, "consumeType"), {{"consumeType", r->consumeType.size()},
                                     {"itemId", r->itemId.size()},
                                     {"consumeNumber", r->consumeNumber.size()}});
    for (const LimitCfg* r : CfgManager::GetCfgList<LimitCfg>()) {
        size_t n = r->limitType.size();
        // Same is not used here because longer lists are allowed; only a limitType without its own
        // entry in the other three lists is a problem. Three types with four descriptions pass,
        // three types with two do not.
        if (r->limitValue1.size() < n || r->limitValue2.size() < n || r->limitDesc.size() < n)
            Problem(At(*r, "limitType") +
                    ": limitValue1, limitValue2 and limitDesc need an entry per limitType");
    }
    for (const AttCfg* r : CfgManager::GetCfgList<AttCfg>())
        Same(At(*r, "AttType"), {{"AttType", r->AttType.size()}, {"AttNumber", r->AttNumber.size()}});
    for (const AdditionCfg* r : CfgManager::GetCfgList<AdditionCfg>())
        Same(At(*r, "AdditionType"),
             {{"AdditionType", r->AdditionType.size()}, {"Percentage", r->Percentage.size()}});
    for (const BuildFloorCfg* r : CfgManager::GetCfgList<BuildFloorCfg>())
        Same(At(*r, "BuildProcess"),
             {{"BuildProcess", r->BuildProcess.size()}, {"ProcessDrop", r->ProcessDrop.size()}});
    for (const RoleRewardCfg* r : CfgManager::GetCfgList<RoleRewardCfg>()) {
        // Type decides which condition list pairs with SectionReward: Condition1 for type 1 and
        // Condition2 for any other. The unused list may have any length.
        size_t tiers = r->Type == 1 ? r->Condition1.size() : r->Condition2.size();
        Same(At(*r, "SectionReward"), {{r->Type == 1 ? "Condition1" : "Condition2", tiers},
                                       {"SectionReward", r->SectionReward.size()}});
    }
    for (const ThreadTaskCfg* r : CfgManager::GetCfgList<ThreadTaskCfg>())
        Same(At(*r, "Value1"), {{"Value1", r->Value1.size()}, {"Value2", r->Value2.size()}});
    for (const AchievementRewardCfg* r : CfgManager::GetCfgList<AchievementRewardCfg>())
        Same(At(*r, "Completion"), {{"Completion", r->Completion.size()}, {"Reward", r->Reward.size()}});
    // Four independent pairs of lists. Each has its own call, so one row can give up to four
    // messages.
    for (const TravelMapCfg* r : CfgManager::GetCfgList<TravelMapCfg>()) {
        Same(At(*r, "Transportation"), {{"Transportation", r->Transportation.size()},
                                        {"TransportationPro", r->TransportationPro.size()}});
        Same(At(*r, "Ornaments"),
             {{"Ornaments", r->Ornaments.size()}, {"OrnamentsPro", r->OrnamentsPro.size()}});
        Same(At(*r, "RoleId"), {{"RoleId", r->RoleId.size()}, {"RoleAttFavor", r->RoleAttFavor.size()}});
        Same(At(*r, "RoadStop"),
             {{"RoadStop", r->RoadStop.size()}, {"RoadStopTime", r->RoadStopTime.size()}});
    }
    for (const TravelOrnamentsCfg* r : CfgManager::GetCfgList<TravelOrnamentsCfg>())
        Same(At(*r, "RondomPool"), {{"RondomPool", r->RondomPool.size()}, {"Pro", r->Pro.size()}});
    for (const PhotoWallCfg* r : CfgManager::GetCfgList<PhotoWallCfg>())
        Same(At(*r, "PhotoId"), {{"PhotoId", r->PhotoId.size()},
                                 {"PhotoReward", r->PhotoReward.size()},
                                 {"LocalPos", r->LocalPos.size()},
                                 {"Rotation", r->Rotation.size()},
                                 {"Scale", r->Scale.size()},
                                 {"NailPos", r->NailPos.size()}});
    for (const GameCfg* r : CfgManager::GetCfgList<GameCfg>())
        Same(At(*r, "ShowType"), {{"ShowType", r->ShowType.size()},
                                  {"ShowId", r->ShowId.size()},
                                  {"ShowNumber", r->ShowNumber.size()}});
    for (const EliminateCfg* r : CfgManager::GetCfgList<EliminateCfg>())
        Same(At(*r, "EliminateNum"),
             {{"EliminateNum", r->EliminateNum.size()}, {"EliminateScore", r->EliminateScore.size()}});
    for (const PartyCfg* r : CfgManager::GetCfgList<PartyCfg>()) {
        Same(At(*r, "RoleId"), {{"RoleId", r->RoleId.size()}, {"RoleLimit", r->RoleLimit.size()}});
        // The two tables are tied by equal ids and not by a column, so a new party needs a
        // SenceInteractionCfg row with the same id.
        if (!CfgManager::GetCfg<SenceInteractionCfg>(r->Id, false))
            Problem(At(*r, "Id") + ": needs the SenceInteraction row of its id (the party's spot and time)");
        for (int role : r->ShowValue2) Check(At(*r, "ShowValue2"), Ref::Role, role);
        // ShowValue1 starts with the floor id, which shifts its marks by one: two roles in
        // ShowValue2 call for three entries here.
        if (r->ShowValue1.size() != r->ShowValue2.size() + 1)
            Problem(At(*r, "ShowValue1") + ": needs the floor id and one mark per ShowValue2 entry");
    }
    // Gives 0 for a missing row, so two missing constants compare as equal and raise nothing here.
    // A missing one beside a filled one is reported as a difference in length.
    auto list = [](DisorderlyType t) -> size_t {
        const std::vector<int>* l = nullptr;
        if (const DisorderlyCfg* c = CfgManager::GetCfg<DisorderlyCfg>(static_cast<int>(t), false))
            l = &c->mixedValue;
        return l ? l->size() : 0;
    };
    const CfgTableDef& dis = Def<DisorderlyCfg>();
    // Both constants are compared in one call and reported under the first one's id; the number
    // after each name tells which DisorderlyCfg row to open.
    Same(Where(dis, 7, "mixedValue"), {{"FavorSection (7)", list(DisorderlyType::FavorSection)},
                                       {"FavorName (8)", list(DisorderlyType::FavorName)}});
    Same(Where(dis, 21, "mixedValue"),
         {{"ActivityLotteryTimes (21)", list(DisorderlyType::ActivityLotteryTimes)},
          {"ActivityLotteryReward (22)", list(DisorderlyType::ActivityLotteryReward)}});
}

// ---- names used as addresses ----

void Lint::AddressNames() {
    // Every text column whose value is used as an asset name belongs in this list. ForColumn skips
    // names it cannot find, so a new entry has to match the schema exactly.
    static const std::vector<std::pair<std::string_view, std::string_view>> columns = {
        {"ItemCfg", "itemIcon"},
        {"BuildFloorCfg", "FloorBg"},
        {"BuildRoomCfg", "PrefabName"},
        {"BuildRoomCfg", "RoomBg"},
        {"BuildExteriorCfg", "Resource"},
        {"BuildExteriorCfg", "Icon"},
        {"DecorationCfg", "Resource"},
        {"DecorationCfg", "UiResource"},
        {"RoleCfg", "RolePrefab"},
        {"RoleCfg", "RoleIcon"},
        {"RoleCfg", "RoleTravelIcon"},
        {"RoleCfg", "RoleTravelBg"},
        {"RoleRewardCfg", "Title"},
        {"WorkCfg", "Icon"},
        {"WorkCfg", "Spine"},
        {"PromoteCfg", "Icon"},
        {"PromoteCfg", "LockIcon"},
        {"PromoteCfg", "Spine"},
        {"AchievementTaskCfg", "LabelIcon"},
        {"RandomEventsCfg", "PhotoName"},
        {"TravelMapCfg", "MapNameIcon"},
        {"TravelMapCfg", "Map"},
        {"TravelOrnamentsCfg", "Icon"},
        {"TravelOverviewCfg", "Preview"},
        {"TransportationCfg", "Icon"},
        {"GameCfg", "GameBg"},
        {"EliminateCfg", "Icon"},
        {"ActivityLotteryCfg", "Icon"},
        {"SignCfg", "ShowIcon"},
        {"SignCfg", "signIcon"},
        {"TimeRewardCfg", "ShowIcon"},
        {"PartyCfg", "PartyIcon"},
    };
    for (const auto& [table, column] : columns) {
        ForColumn(table, column, [&](const CfgTableDef& def, const BaseCfg& row, CfgFieldRef f) {
            for (const std::string& name : AsStrings(f)) {
                // Path separators, a colon and ".." are refused anywhere in the name, so "icons/a"
                // and "a..b" are both reported. An empty name passes this test.
                bool bad = name.find("..") != std::string::npos || name.find('/') != std::string::npos ||
                           name.find('\\') != std::string::npos || name.find(':') != std::string::npos;
                if (bad) Problem(Where(def, row.Id, column) + ": \"" + name + "\" is no plain asset name");
            }
        });
    }
}

// ---- the memories album ----

namespace {

// The album keeps its records by position: row k of these tables must have id k.
template <class T>
void RunsFromOne(Lint& lint) {
    // Counts positions along the order of GetCfgList. With ids 1, 2, 4, 5 the third row is
    // reported as needing id 3 and the fourth as needing id 4, so a single gap marks every row
    // after it; fix the first one reported.
    int expected = 1;
    for (const T* r : CfgManager::GetCfgList<T>()) {
        // This is a free function and not a member, so it can call Lint only through its public
        // methods.
        if (r->Id != expected)
            lint.Problem(Where(Def<T>(), r->Id, "Id") + ": the album keeps its rows by position; row " +
                         std::to_string(expected) + " must have id " + std::to_string(expected));
        ++expected;
    }
}

bool IsPos(const std::string& text) {
    // Splits at the first comma only. In "1,2,3" the second part is "2,3", which is not read to
    // its end, so the text is refused.
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    auto number = [](std::string_view s) {
        float v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars stops at the first character it cannot use, so the end pointer must reach the
        // end of the text. "12.5,-3" passes; "1, 2" fails because from_chars does not skip the
        // space, and "5," fails on the empty second part.
        return !s.empty() && ec == std::errc() && end == s.data() + s.size();
    };
    std::string_view all(text);
    return number(all.substr(0, comma)) && number(all.substr(comma + 1));
}

}  // namespace

// The route trips: the ornaments' event pools, the preview row of each map, the souvenir shops'
// pools and goods (a good's DropId is its kind and its ItemID depends on it, see RouteRows).
void Lint::RouteRows() {
    // A 0 in RondomPool is allowed and names no event; any other entry must be a RandomEventsCfg
    // id.
    for (const TravelOrnamentsCfg* r : CfgManager::GetCfgList<TravelOrnamentsCfg>())
        for (int e : r->RondomPool)
            if (e != 0 && !CfgManager::GetCfg<RandomEventsCfg>(e, false))
                Problem(At(*r, "RondomPool") + ": " + std::to_string(e) + " is no RandomEventsCfg id");
    // Map and overview rows share one id, so a new map needs a row in both tables.
    for (const TravelMapCfg* r : CfgManager::GetCfgList<TravelMapCfg>())
        if (!CfgManager::GetCfg<TravelOverviewCfg>(r->Id, false))
            Problem(At(*r, "Id") + ": map " + std::to_string(r->Id) + " has no TravelOverviewCfg row");
    // PoolId is a group number shared by many goods, so the rows are searched until one matches.
    auto pooled = [](int pool) {
        for (const CommodityCfg* c : CfgManager::GetCfgList<CommodityCfg>())
            if (c->PoolId == pool) return true;
        return false;
    };
    for (const ShopCfg* r : CfgManager::GetCfgList<ShopCfg>()) {
        if (!CfgManager::GetCfg<TravelMapCfg>(r->MapId, false))
            Problem(At(*r, "MapId") + ": " + std::to_string(r->MapId) + " is no TravelMapCfg id");
        if (!pooled(r->Pool)) Problem(At(*r, "Pool") + ": no CommodityCfg row of pool " + std::to_string(r->Pool));
    }
    // Has to agree with the AttType range in Exists.
    constexpr int kMaxAtt = 19;
    for (const CommodityCfg* c : CfgManager::GetCfgList<CommodityCfg>()) {
        std::string at = At(*c, "ItemID") + ": ";
        if (c->CommodityType != 1 && c->CommodityType != 2)
            Problem(At(*c, "CommodityType") + ": " + std::to_string(c->CommodityType) + " is not 1 or 2");
        // DropId chooses how ItemID is read: 1 a coin, 2 an attribute, 3 an item. The tests form
        // one chain, so a row gives at most one message from it: DropId 2 with ItemID 20 reports
        // the attribute, and DropId 4 gets as far as the last test.
        if (c->DropId == 1 && c->ItemID != 1 && c->ItemID != 2) Problem(at + "a coin good names coin 1 or 2");
        else if (c->DropId == 2 && (c->ItemID < 1 || c->ItemID > kMaxAtt)) Problem(at + "no attribute 1 to 19");
        else if (c->DropId == 3 && !CfgManager::GetCfg<ItemCfg>(c->ItemID, false)) Problem(at + "no ItemCfg id");
        else if (c->DropId < 1 || c->DropId > 3) Problem(At(*c, "DropId") + ": the kind of good is 1, 2 or 3");
        // Tested apart from the chain above, so a collection piece with a wrong DropId can be
        // reported here as well.
        if (c->CommodityType == 1 && c->DropId != 3) Problem(at + "a collection piece is an item (DropId 3)");
        // Num must be above 0, while a price or a weight of 0 is allowed. All three are reported
        // under the Num column.
        if (c->Num <= 0 || c->Score < 0 || c->Pro < 0) Problem(At(*c, "Num") + ": amount, price or weight out of range");
    }
}

void Lint::AlbumRows() {
    // Position checks for the three tables whose rows the album finds by place. A row put in the
    // middle or taken out shifts all later ones.
    RunsFromOne<GameCfg>(*this);
    RunsFromOne<PhotoWallCfg>(*this);
    RunsFromOne<CollectionHouseCfg>(*this);
    for (const PhotoWallCfg* r : CfgManager::GetCfgList<PhotoWallCfg>()) {
        // Excerpt is applied to the cell before it goes into the message, here and for NailPos.
        for (const std::string& p : r->LocalPos)
            if (!IsPos(p)) Problem(At(*r, "LocalPos") + ": \"" + CfgCell::Excerpt(p) + "\" is no \"x,y\"");
        for (const std::string& p : r->NailPos)
            if (!IsPos(p)) Problem(At(*r, "NailPos") + ": \"" + CfgCell::Excerpt(p) + "\" is no \"x,y\"");
    }
    for (const CollectionHouseCfg* r : CfgManager::GetCfgList<CollectionHouseCfg>())
        Same(At(*r, "ItemId"),
             {{"ItemId", r->ItemId.size()}, {"CollectionReward", r->CollectionReward.size()}});
    // A locked card names the random event whose option opens the game.
    for (const GameCfg* r : CfgManager::GetCfgList<GameCfg>()) {
        const LimitCfg* lim = CfgManager::GetCfg<LimitCfg>(r->GameLimit, false);
        // The first limitValue1 entry is the event id. A game without a limit row, an empty list
        // and the value 0 all give 0, which means there is no event to look up.
        int ev = lim && !lim->limitValue1.empty() ? lim->limitValue1[0] : 0;
        if (ev && !CfgManager::GetCfg<RandomEventsCfg>(ev, false))
            Problem(At(*r, "GameLimit") + ": limit " + std::to_string(r->GameLimit) +
                    " names no random event " + std::to_string(ev));
        // A limit used by a game must carry at least one description. ParallelLists accepts an
        // empty list when limitType is empty too, so that case is caught only here.
        if (lim && lim->limitDesc.empty()) Problem(At(*r, "GameLimit") + ": the limit has no lock text");
    }
}

// ---- links to windows ----

// The jump router and the memories album turn these cells into a ViewType by its exact name; "0"
// means no link. A game's window cannot be "0": every replay opens one.
void Lint::LinkNames() {
    struct LinkColumn {
        std::string_view table, column;
        // True where "0" is accepted as "no link".
        bool noneOk;
    };
    static const std::vector<LinkColumn> columns = {
        {"ItemCfg", "linkType", true},    {"ItemCfg", "linkType2", true},
        {"LimitCfg", "linkType1", true},  {"LimitCfg", "linkType2", true},
        {"TaskCfg", "linkType", true},    {"RandomEventsCfg", "linkType", true},
        {"GameCfg", "GamePreset", false},
    };
    for (const LinkColumn& link : columns) {
        ForColumn(link.table, link.column, [&](const CfgTableDef& def, const BaseCfg& row, CfgFieldRef f) {
            for (const std::string& name : AsStrings(f)) {
                // Only receives the lookup's result, which is not used; what counts is whether the
                // name was recognised.
                ViewType type{};
                // "0" is tested first, and only for columns that allow it. GamePreset does not, so
                // there a "0" goes to the lookup like any other name.
                if ((link.noneOk && name == "0") || ViewTypeFromName(name, type)) continue;
                Problem(Where(def, row.Id, link.column) + ": \"" + name + "\" is no window type (ViewType)" +
                        (link.noneOk ? " and not \"0\"" : ""));
            }
        });
    }
}

// ---- placeholders ----

void Lint::Placeholders() {
    for (const LanguageCfg* r : CfgManager::GetCfgList<LanguageCfg>()) {
        const std::string& s = r->chs;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] != '{') continue;
            // "{{" is an escaped brace and no placeholder. Both characters are skipped, so the
            // second one does not start a match: in "{{x}} {3}" only {3} is examined, and it is
            // reported.
            if (i + 1 < s.size() && s[i + 1] == '{') {
                ++i;
                continue;
            }
            size_t close = s.find('}', i);
            // Without a closing brace the text keeps its opening "{", so an unfinished "{1" is
            // compared as "{1" and refused. Cut one character later, it would read "1" and pass.
            std::string inner = close == std::string::npos ? s.substr(i) : s.substr(i + 1, close - i - 1);
            // Exactly one digit from 0 to 2: "{2}" passes, while "{}", "{3}", "{01}" and "{name}"
            // are reported.
            bool ok = inner.size() == 1 && inner[0] >= '0' && inner[0] <= '2';
            if (!ok) Problem(At(*r, "chs") + ": placeholder {" + inner + "} (only {0} to {2})");
            // No '}' is left in the rest of the text, so any later '{' would only repeat the same
            // finding.
            if (close == std::string::npos) break;
            // Continues after the closing brace, so nothing inside the placeholder is scanned
            // twice.
            i = close;
        }
    }
}

// ---- dates ----

void Lint::DateCells() {
    // Dates are kept as text in the tables, so a typing error would not show as a wrong cell type;
    // each one is parsed here.
    static const std::vector<std::pair<std::string_view, std::string_view>> columns = {
        {"ActivityCfg", "OpenTime"},
        {"ActivityCfg", "EndTime"},
        {"ActivityLotteryCfg", "OpenTime"},
        {"ActivityLotteryCfg", "EndTime"},
    };
    for (const auto& [table, column] : columns) {
        ForColumn(table, column, [&](const CfgTableDef& def, const BaseCfg& row, CfgFieldRef f) {
            for (const std::string& text : AsStrings(f)) {
                // Only the form of each date is tested; whether EndTime lies after OpenTime is not
                // compared.
                if (!CfgCell::ParseDate(text))
                    Problem(Where(def, row.Id, column) + ": \"" + CfgCell::Excerpt(text) +
                            "\" is no date of the form " + CfgCell::kDateFormat);
            }
        });
    }
}

// ---- ids the code relies on ----

std::vector<Lint::RequiredId> Lint::ShippedIds() {
    // Two kinds of entry are gathered: those without a sub are looked up by row id, those with a
    // sub by the combined key "id-sub". When code starts to depend on a fixed row, its id belongs
    // here, or a table without it would still pass this check.
    std::vector<RequiredId> ids;
    auto row = [&](const char* table, std::initializer_list<int> list) {
        for (int id : list) ids.push_back({table, id, std::nullopt});
    };
    row("ItemCfg", {1, 2, 200001, 200002, 300005, 188001, 188002});
    // Each attribute number needs an item and a text at a fixed offset: t = 19 asks for ItemCfg
    // 119 and LanguageCfg 100019.
    for (int t = 1; t <= 19; ++t) {
        row("ItemCfg", {100 + t});
        row("LanguageCfg", {100000 + t});
    }
    row("RoleCfg", {1, 2, 3, 4, 5, 6, 999});
    row("BuildFloorCfg", {1, 2, 3, 4, 5});
    row("BuildRoomCfg", {1, 2, 3, 999});
    row("BuildPartsCfg", {101001, 101005});
    // Required tests the least list lengths for the same 22 constants but passes over missing
    // ones, so this line is what reports them.
    for (int id = 1; id <= 22; ++id) row("DisorderlyCfg", {id});
    row("WorkCfg", {1, 2});
    row("SecretaryCfg", {1, 2, 3, 4});
    row("LanguageCfg", {3020001, 3020002});
    row("LanguageCfg", {8700001});  // the promote tab's refused-start toast
    // The kAll lists are kept next to the code that uses the texts, so an id added there is picked
    // up here without a change.
    for (int id : MainTexts::kAll) row("LanguageCfg", {id});
    for (int id : MiniGame23Texts::kAll) row("LanguageCfg", {id});  // the teaching of games 2 and 3
    for (int id : MiniGame4Texts::kAll) row("LanguageCfg", {id});   // the teaching of game 4
    for (int id : MiniGame5Texts::kAll) row("LanguageCfg", {id});  // the teaching and score label of game 5
    for (int id : MiniGame6Texts::kAll) row("LanguageCfg", {id});  // the teaching of game 6
    for (int id : MiniGame7Texts::kAll) row("LanguageCfg", {id});  // the teaching of game 7
    for (int id : MiniGame89Texts::kAll) row("LanguageCfg", {id});  // the teaching and hints of games 8 and 9
    for (int id : MiniGame1011Texts::kAll) row("LanguageCfg", {id});  // the teaching of games 10 and 11
    for (int id : MiniGame12Texts::kAll) row("LanguageCfg", {id});  // the peek game's texts
    for (int id : AppCommentView::kTextIds) row("LanguageCfg", {id});
    row("LimitCfg", {37});
    // Taken from the constant the party code itself uses, so the two cannot drift apart.
    row("LimitCfg", {PartyProxy::kActLimitId});     // the party opens
    row("LanguageCfg", {LiveopsTexts::kPartyRules});
    row("LotteryCfg", {1, 2});  // the gacha: the single draw (its row also locks the tab), the ten draw
    row("ActivityCfg", {1});
    row("ActivityLotteryCfg", {1});  // the draw window and the rules page's dates
    row("ThreadTaskCfg", {1});  // a new save starts the first main chapter
    row("RandomEventsCfg", {2001, 9999});  // the tutorial marks row 2001; the settings window completes 9999
    row("EliminateCfg", {3});
    row("TransportationCfg", {1});   // the first car, bought from the home page
    row("LanguageCfg", {1001, 1002});  // the coin names of a trip's reward text
    // The memories album: the replay games 1 to 13 and the collections pager's eight houses.
    for (int id = 1; id <= 13; ++id) row("GameCfg", {id});
    // The mini-games: the doors' texts and the short teaching.
    for (int id : MiniGameTexts::kAll) row("LanguageCfg", {id});
    for (int id = 1; id <= 8; ++id) row("CollectionHouseCfg", {id});
    // The job pay and the three hidden rewards are drop rows read by key.
    for (int drop : {1, 188001, 188002, 188003}) ids.push_back({"DropCfg", drop, 1});
    row("LanguageCfg", {400001});  // the event bubble's toast in build mode (NpcBubble::kBuildModeText)
    // The partner rewards: a row per character, the lead's first, and their texts.
    row("RoleRewardCfg", {1, 2, 3, 4, 5, 6});
    for (int id : CharactersTexts::kAll) row("LanguageCfg", {id});
    for (int id : DecorateTexts::kAll) row("LanguageCfg", {id});
    row("ItemCfg", {520103, 530103});  // the tutorial's wall skin and the fragments of its chapter box
    row("PromoteCfg", {1});    // the course the tutorial starts
    // The tutorial's tips and talks, with every line their steps walk through.
    for (int id : GuideConfig::instance.TipTextIds()) row("LanguageCfg", {id});
    // Each entry pairs a talk id with its number of lines, and every line is its own row: a talk
    // 50 with 3 lines asks for the keys 50-1, 50-2 and 50-3.
    for (const auto& [talk, lines] : GuideTalkIds::kAll) {
        for (int sub = 1; sub <= lines; ++sub) ids.push_back({"RandomEventsDialogueCfg", talk, sub});
    }
    return ids;
}

void Lint::Required(const std::vector<RequiredId>& ids) {
    for (const RequiredId& r : ids) {
        const CfgTableDef* def = CfgSchema::FindByName(r.table);
        const CfgTable* t = def ? CfgManager::Table(def->id) : nullptr;
        // Has to be built just as the tables build their keys, id then '-' then sub, because byKey
        // is searched with this text. Without a sub it serves only for the message.
        std::string key = std::to_string(r.id) + (r.sub ? "-" + std::to_string(*r.sub) : "");
        // A table name the schema does not know is reported as such and skipped, since the message
        // further down needs def for the file name.
        if (!def) {
            Problem("required " + r.table + " " + key + ": no such table");
            continue;
        }
        // A table that is known but has no data counts as missing, so each of its required ids is
        // reported.
        bool present = t && (r.sub ? t->byKey.count(key) != 0 : t->byId.count(r.id) != 0);
        if (!present)
            Problem(def->file + (r.sub ? " key " : " Id ") + key + ": required by the game, missing");
    }
    // Least lengths of the constants, by the highest index their readers take.
    static const std::vector<std::pair<int, size_t>> least = {
        {1, 4},  {2, 2},  {3, 2},  {4, 1},  {5, 1},  {6, 2},  {7, 1},  {8, 1},  {9, 1},  {10, 2}, {11, 3},
        {12, 2}, {13, 2}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}};
    for (const auto& [id, n] : least) {
        const DisorderlyCfg* c = CfgManager::GetCfg<DisorderlyCfg>(id, false);
        // The least length is the highest index read plus one: constant 1 needs 4 values, so index
        // 3 can be read, and a list of 3 is reported. A missing row is passed over, because the id
        // list covers it. This runs whatever ids were passed in.
        if (c && c->mixedValue.size() < n)
            Problem(Where(Def<DisorderlyCfg>(), id, "mixedValue") + ": needs at least " + std::to_string(n) +
                    " values");
    }
}
