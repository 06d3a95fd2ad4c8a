#pragma once
// The content linter's rules over a loaded table store. Each rule appends one line per problem.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/CfgManager.h"

class Lint {
public:
    Lint();  // indexes the loaded store (pools of drops and costs)

    void References();     // every id that a cell names exists, with the sub-ids its readers use
    void ParallelLists();  // lists read by the same index have equal lengths
    void AddressNames();   // names used in asset addresses stay inside their folder
    void LinkNames();      // link columns name a window type (ViewType), or "0" for none
    void Placeholders();   // language texts use only {0} to {2}
    void DateCells();      // date columns hold "YYYY-MM-DD hh:mm:ss" dates
    void HouseNumbers();   // countdowns, part levels and progress milestones in range
    void RouteRows();      // the route trips' ornament pools, map previews and souvenir shops
    void AlbumRows();      // the memories album's tables: ids 1, 2, 3 ..., its photos, pieces and lock texts
    // An id the code relies on: a row id, or a two-part key (id, sub) when `sub` is set.
    struct RequiredId {
        std::string table;
        int id = 0;
        std::optional<int> sub;
    };
    void Required(const std::vector<RequiredId>& ids);  // ids the code relies on

    void Problem(std::string line) { problems_.push_back(std::move(line)); }
    const std::vector<std::string>& Problems() const { return problems_; }

    // The one list of ids the shipped game's code names ("ItemCfg" 300005, "DropCfg" 1-1).
    static std::vector<RequiredId> ShippedIds();

private:
    enum class Ref { Text, Limit, Cost1, DropPool, Item, Role, Floor, Room, Part, Work, Task, AttType, Coin };
    struct RefRule {
        std::string_view table;
        std::string_view column;
        Ref ref;
        bool zeroOk;  // 0 names nothing and is allowed
    };
    static const std::vector<RefRule>& RefRules();

    bool Exists(Ref ref, int id) const;
    static std::string_view RefName(Ref ref);
    void Check(const std::string& where, Ref ref, int id, bool zeroOk = false);
    void CheckDrop(const std::string& where, int pool, int sub);
    void CheckCost(const std::string& where, int cost, int sub);
    void Things(const std::string& where, const std::vector<int>& kinds, const std::vector<int>& what);
    void TypedReferences();
    void WorkPay(const WorkLevelCfg& r);
    void Same(const std::string& where, std::initializer_list<std::pair<const char*, size_t>> lists);

    std::map<int, std::set<int>> dropPools_;  // dropId -> subIds
    std::map<int, std::set<int>> costs_;      // consumeId -> subIds
    std::vector<std::string> problems_;
};

// "Item.txt Id 101 (name)"
std::string Where(const CfgTableDef& def, int id, std::string_view column);
