#pragma once
// The content-table store. Init loads all fifty tables asynchronously by address, waits at a
// per-frame barrier until every one has arrived, builds the row lists and calls the boot callback
// once. A missing or unparsable table never passes the barrier: it is logged with file, line, cell
// and text, and LoadError() holds that message for the start screen. Lookups never throw: a miss
// answers none (nullptr) and, when asked, logs the row type and the id or key.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/CfgRows.h"
#include "config/CfgSchema.h"
#include "config/CfgTable.h"
#include "config/DisorderlyType.h"
#include "engine/assets/Assets.h"

// All rows of one table by Id, iterated in table order (GetCfgObj).
template <class T>
class CfgObj {
public:
    void Add(const T* row) {
        rows_.push_back(row);
        index_[row->Id] = row;
    }
    const T* Find(int id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : it->second;
    }
    bool Contains(int id) const { return index_.count(id) != 0; }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<const T*> rows_;
    std::unordered_map<int, const T*> index_;
};

class CfgManager {
public:
    static constexpr std::string_view cfgPath = "Assets/AddressableAsset/Cfg/Auto/";
    static constexpr char lineBreak = '\n';

    // Boot loading: requests every table; `callback` runs once, on the barrier tick after the last
    // table has arrived and the lists are built.
    static void Init(std::function<void()> callback);
    static bool IsLoaded() { return loaded_; }
    // The first load failure ("... Item.txt line 3, cell 2 (itemValue) \"x\": not a 32-bit integer"),
    // or "" while none.
    static const std::string& LoadError() { return loadError_; }
    // Row type names of the tables that have not arrived yet.
    static std::vector<std::string> PendingTables();

    // Loads every table at once from `<root>/Cfg/Auto/` (tools, benchmarks, tests). Returns false and
    // fills `errors` (one line per failing table) when any table is missing or fails; the tables
    // that parsed are stored either way.
    static bool LoadFromRoot(const std::filesystem::path& root, std::vector<std::string>* errors = nullptr);
    // The same from texts already in memory; `text` answers the file text of a table, or nothing.
    using TextSource = std::function<std::optional<std::string>(const CfgTableDef&)>;
    static bool LoadFromTexts(const TextSource& text, std::vector<std::string>* errors = nullptr);

    static void Reset();  // forgets every table, the barrier and the error (tests, restarts)

    // ---- typed lookups ----
    template <class T>
    static const T* GetCfg(int id, bool err = true) {
        const CfgTable* t = LoadedTable(T::kTable, err);
        if (!t) return nullptr;
        auto it = t->byId.find(id);
        if (it == t->byId.end()) {
            if (err) ReportMiss(T::kName, std::to_string(id));
            return nullptr;
        }
        return static_cast<const T*>(t->rows[it->second].get());
    }
    template <class T>
    static const T* GetCfgByUniqueKey(int main, int sub, bool err = true) {
        return DoGetCfgByUniqueKey<T>(std::to_string(main) + "-" + std::to_string(sub), err);
    }
    template <class T>
    static const T* GetCfgByUniqueKey(const std::vector<int>& ids, bool err = true) {
        std::vector<std::string> parts;
        for (int v : ids) parts.push_back(std::to_string(v));
        return DoGetCfgByUniqueKey<T>(JoinKey(parts), err);
    }
    template <class T>
    static const T* GetCfgByUniqueKey(const std::vector<std::string>& ids, bool err = true) {
        return DoGetCfgByUniqueKey<T>(JoinKey(ids), err);
    }
    template <class T>
    static const T* DoGetCfgByUniqueKey(const std::string& key, bool err = true) {
        const CfgTable* t = LoadedTable(T::kTable, err);
        if (!t) return nullptr;
        auto it = t->byKey.find(key);
        if (it == t->byKey.end()) {
            if (err) ReportMiss(T::kName, key);
            return nullptr;
        }
        return static_cast<const T*>(it->second);
    }
    // A new list of all rows in table order; empty when the table is not loaded.
    template <class T>
    static std::vector<const T*> GetCfgList() {
        std::vector<const T*> out;
        const CfgTable* t = LoadedTable(T::kTable, false);
        if (!t) return out;
        out.reserve(t->rows.size());
        for (const auto& r : t->rows) out.push_back(static_cast<const T*>(r.get()));
        return out;
    }
    template <class T>
    static CfgObj<T> GetCfgObj() {
        CfgObj<T> out;
        for (const T* r : GetCfgList<T>()) out.Add(r);
        return out;
    }
    // The table store itself (the linter walks it); nullptr when the table is not loaded.
    static const CfgTable* Table(CfgTableId id) { return LoadedTable(id, false); }

    // ---- texts ----
    static std::string GetLanguage(int id, bool isLog = true);
    static std::string GetRoleAttLanguage(int aType);
    static std::string GetRoleName(int ID);
    static std::string GetGameGrade(int gameLv);
    // One text per condition of a LimitCfg row, in order ("" for a condition without text).
    static std::vector<std::string> GetLanguagesByLimitId(int id);
    // The non-empty condition texts joined by "\n", with no trailing line break.
    static std::string GetLanguageByLimitId(int id);

    // Values from feature models that some condition texts show. Each feature sets the one it owns
    // when it registers; an unset one (or nullptr) answers the default: a chapter counts 0 finished
    // tasks, a job is at level 1 and a secretary skill needs the video count of its LimitCfg row.
    static void SetMainChapterFinishSource(std::function<int(int chapterId)> source);
    static void SetWorkLevelSource(std::function<int(int workId)> source);
    static void SetSecretaryLimitCountSource(std::function<int(int secretaryType)> source);
    static int DefaultSecretaryLimitCount(int secretaryType);

    // ---- numbered game constants ----
    // Entry `index` of DisorderlyCfg row `type`; logs and answers nothing when the row is missing
    // or its list is too short.
    static std::optional<int> GetDisorderlyValue(DisorderlyType type, size_t index);
    // The whole list of a constant row; nullptr (after the lookup's log line) when the row is missing.
    static const std::vector<int>* GetDisorderlyList(DisorderlyType type);

private:
    static const CfgTable* LoadedTable(CfgTableId id, bool err);
    static void ReportMiss(std::string_view typeName, const std::string& key);
    static std::string JoinKey(const std::vector<std::string>& parts);
    static void OnTableText(CfgTableId id, const std::string& text);
    static void OnTableError(CfgTableId id, const std::string& address, const engine::Loaded<std::string>& text);
    static void StartBarrier();
    static void StopBarrier();
    static void BarrierCheck();
    static std::string LimitEntryText(int type, int x, int y, int descId);

    static inline bool loaded_ = false;
    static inline std::string loadError_;
};
