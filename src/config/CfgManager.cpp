/*
 * Fills one process-wide store of parsed tables, by asynchronous requests or in one synchronous
 * pass, and answers lookups and condition texts from it. In the asynchronous path each arriving
 * text is parsed, stored and taken off a queue, and a repeating timer fires the boot callback once
 * that queue is empty. Lookups test a flag per table, so a stored table answers even while others
 * are pending. Some condition texts also take numbers from replaceable functions, which have
 * defaults.
 */
#include "config/CfgManager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "config/CfgFile.h"
#include "config/TextFormat.h"
#include "core/time/ScheduleHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

// LimitEntryText calls these without testing them, so FillDefaultSources has to run first; calling
// an empty std::function throws.
struct LimitTextSources {
    std::function<int(int chapterId)> mainChapterFinishNum;
    std::function<int(int workId)> workLevel;
    std::function<int(int secretaryType)> secretaryLimitCount;
};

struct CfgState {
    // Owns the rows that lookups return pointers to, so Reset or loading a table again invalidates
    // those pointers.
    std::array<CfgTable, kCfgTableCount> tables;
    std::array<bool, kCfgTableCount> present{};
    std::vector<CfgTableId> loadCfgTaskList;  // tables not yet arrived
    std::function<void()> initCallback;
    // -1 means that no barrier timer is scheduled.
    int scheduleIndex = -1;
    int generation = 0;  // bumps on Reset, so completions of an earlier run are dropped
    LimitTextSources sources;
};

CfgState& S() {
    static CfgState s;
    return s;
}

size_t Index(CfgTableId id) {
    return static_cast<size_t>(id);
}

// Fills only the empty slots, so a source that a feature set before Init survives and repeated
// calls change nothing.
void FillDefaultSources(LimitTextSources& s) {
    if (!s.mainChapterFinishNum) s.mainChapterFinishNum = [](int) { return 0; };
    if (!s.workLevel) s.workLevel = [](int) { return 1; };
    if (!s.secretaryLimitCount) s.secretaryLimitCount = CfgManager::DefaultSecretaryLimitCount;
}

void LogWarnings(const CfgTableDef& def, const CfgParseResult& r) {
    for (const CfgRepeat& rep : r.repeats) {
        engine::Log::Warning(def.file + " line " + std::to_string(rep.line) + ": " + rep.what +
                             " repeats line " + std::to_string(rep.firstLine) + "; the later row wins");
    }
    for (const CfgExtraCells& e : r.extras) engine::Log::Warning(CfgParseResult::Describe(def, e));
}

}  // namespace

// ---- loading ----

void CfgManager::Init(std::function<void()> callback) {
    CfgState& s = S();
    FillDefaultSources(s.sources);
    s.initCallback = std::move(callback);
    s.loadCfgTaskList.clear();
    for (const CfgTableDef& def : CfgSchema::Tables()) s.loadCfgTaskList.push_back(def.id);

    const int generation = s.generation;
    // OnTableText erases from the live queue, which would upset this loop if a load completed
    // inside LoadText; hence the copy.
    const std::vector<CfgTableId> tasks = s.loadCfgTaskList;  // each queued task starts exactly once
    for (CfgTableId id : tasks) {
        const CfgTableDef& def = CfgSchema::Table(id);
        const std::string address = std::string(cfgPath) + def.file;
        engine::Assets::LoadText(address, [id, generation, address](const engine::Loaded<std::string>& text) {
            // A request made at generation 0 that completes after a Reset finds 1 here and is
            // dropped, so old text cannot enter the new store.
            if (generation != S().generation) return;
            if (text) {
                OnTableText(id, *text);
            } else {
                OnTableError(id, address, text);
            }
        });
    }
    StartBarrier();
}

void CfgManager::OnTableText(CfgTableId id, const std::string& text) {
    CfgState& s = S();
    const CfgTableDef& def = CfgSchema::Table(id);
    // Parsing into a local table keeps a failed parse from touching what the store already holds.
    CfgTable table;
    CfgParseResult r = ParseCfgTable(def, text, table);
    if (!r.ok) {
        std::string msg = "content table failed: " + r.Describe(def);
        engine::Log::Error(msg);
        // Keeps the first failure only; later ones appear just in the log.
        if (loadError_.empty()) loadError_ = msg;
        return;  // nothing stored, the task stays queued
    }
    LogWarnings(def, r);
    s.tables[Index(id)] = std::move(table);
    s.present[Index(id)] = true;
    auto& q = s.loadCfgTaskList;
    q.erase(std::remove(q.begin(), q.end(), id), q.end());
}

// A table whose file cannot be had stays queued, so the barrier never passes; the first such
// failure is the load error the start screen and a headless exit show.
void CfgManager::OnTableError(CfgTableId id, const std::string& address, const engine::Loaded<std::string>& text) {
    const std::string& file = CfgSchema::Table(id).file;
    std::string msg = text.missing ? "content table missing: " + file + " (" + address + ")"
                                   : "content table unreadable: " + file + ": " + text.error;
    engine::Log::Error(msg);
    if (loadError_.empty()) loadError_ = msg;
}

// The barrier is a timer of interval 0: it runs on every timer pass (once per frame, also while the
// time scale is 0) until the queue is empty.
void CfgManager::StartBarrier() {
    // A second Init would otherwise leave two timers running, with the handle of the first one
    // lost.
    StopBarrier();
    S().scheduleIndex = ScheduleHelper::Schedule([] { BarrierCheck(); }, 0, ScheduleHelper::Repeatforever, 0);
}

void CfgManager::StopBarrier() {
    CfgState& s = S();
    if (s.scheduleIndex >= 0) ScheduleHelper::UnSchedule(s.scheduleIndex);
    s.scheduleIndex = -1;
}

void CfgManager::BarrierCheck() {
    CfgState& s = S();
    if (!s.loadCfgTaskList.empty()) return;
    // The timer stops and loaded_ is set before the callback runs, so the callback sees IsLoaded()
    // as true and may itself call Init or Reset. Moving the function into a local keeps it alive
    // during such a call, and clearing the member beforehand means that a callback stored by a
    // nested Init is not wiped.
    StopBarrier();
    loaded_ = true;
    auto callback = std::move(s.initCallback);
    s.initCallback = nullptr;
    if (callback) callback();
}

// Tables that failed to load or parse are listed too, because they are never taken off the queue.
std::vector<std::string> CfgManager::PendingTables() {
    std::vector<std::string> out;
    for (CfgTableId id : S().loadCfgTaskList) out.push_back(CfgSchema::Table(id).name);
    return out;
}

bool CfgManager::LoadFromTexts(const TextSource& source, std::vector<std::string>* errors) {
    CfgState& s = S();
    FillDefaultSources(s.sources);
    bool ok = true;
    // Records a failure and lets the loop go on, so one run reports every bad table.
    auto fail = [&](const std::string& msg) {
        ok = false;
        if (errors) errors->push_back(msg);
        if (loadError_.empty()) loadError_ = msg;
    };
    for (const CfgTableDef& def : CfgSchema::Tables()) {
        std::optional<std::string> text = source(def);
        if (!text) {
            fail("content table missing: " + def.file);
            continue;
        }
        CfgTable table;
        CfgParseResult r = ParseCfgTable(def, *text, table);
        if (!r.ok) {
            fail("content table failed: " + r.Describe(def));
            continue;
        }
        s.tables[Index(def.id)] = std::move(table);
        s.present[Index(def.id)] = true;
    }
    // One bad table makes this false, although the tables that parsed stay available to lookups.
    loaded_ = ok;
    return ok;
}

bool CfgManager::LoadFromRoot(const std::filesystem::path& root, std::vector<std::string>* errors) {
    const std::filesystem::path dir = root / "Cfg" / "Auto";
    return LoadFromTexts([&](const CfgTableDef& def) { return CfgFile::Read(dir / def.file); }, errors);
}

void CfgManager::Reset() {
    // Has to come before the state is replaced, since that sets scheduleIndex back to -1 and the
    // running timer could no longer be cancelled.
    StopBarrier();
    CfgState& s = S();
    // Carried over by hand, because a fresh CfgState would start again at 0 and match requests
    // from the first run. The text sources are not carried over, so features must set theirs
    // again.
    int generation = s.generation + 1;
    s = CfgState{};
    s.generation = generation;
    loaded_ = false;
    loadError_.clear();
}

// ---- lookups ----

const CfgTable* CfgManager::LoadedTable(CfgTableId id, bool err) {
    CfgState& s = S();
    size_t i = Index(id);
    if (i >= s.tables.size() || !s.present[i]) {
        // An id outside the array has no table to name, so it gives nullptr without a log line.
        if (err && i < s.tables.size()) engine::Log::Error(CfgSchema::Table(id).name + " can not find!");
        return nullptr;
    }
    return &s.tables[i];
}

void CfgManager::ReportMiss(std::string_view typeName, const std::string& key) {
    engine::Log::Error(std::string(typeName) + " can not find by id : " + key);
}

// Puts the dash between parts only: {3, 12} gives "3-12", {3} gives "3" and an empty list gives
// "".
std::string CfgManager::JoinKey(const std::vector<std::string>& parts) {
    std::string key;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) key += '-';
        key += parts[i];
    }
    return key;
}

// ---- texts ----

std::string CfgManager::GetLanguage(int id, bool isLog) {
    // The row's absence and an empty text both end as "", so callers cannot tell them apart.
    const LanguageCfg* row = GetCfg<LanguageCfg>(id, isLog);
    if (row) return row->chs;
    if (isLog) engine::Log::Error("can not find LanguageCfg by id = " + std::to_string(id));
    return "";
}

std::string CfgManager::GetRoleAttLanguage(int aType) {
    // Attribute names are language rows offset by 100000: type 3 reads row 100003.
    return GetLanguage(aType + 100000, true);
}

std::string CfgManager::GetRoleName(int ID) {
    const RoleCfg* role = GetCfg<RoleCfg>(ID, true);
    // Name holds a language id, not the text itself, so a miss in either table gives "".
    return role ? GetLanguage(role->Name, true) : "";
}

std::string CfgManager::GetGameGrade(int gameLv) {
    if (gameLv > 1) return "S";
    if (gameLv == 1) return "A";
    return "B";
}

void CfgManager::SetMainChapterFinishSource(std::function<int(int)> source) {
    S().sources.mainChapterFinishNum = std::move(source);
    // Filling right after the store turns a null source back into the default, so the slot is not
    // left empty.
    FillDefaultSources(S().sources);
}

void CfgManager::SetWorkLevelSource(std::function<int(int)> source) {
    S().sources.workLevel = std::move(source);
    FillDefaultSources(S().sources);
}

void CfgManager::SetSecretaryLimitCountSource(std::function<int(int)> source) {
    S().sources.secretaryLimitCount = std::move(source);
    FillDefaultSources(S().sources);
}

int CfgManager::DefaultSecretaryLimitCount(int secretaryType) {
    // Type 0 is answered before any lookup, so it logs no miss.
    if (secretaryType == 0) return 0;
    const SecretaryCfg* sec = GetCfg<SecretaryCfg>(secretaryType, true);
    const LimitCfg* limit = sec ? GetCfg<LimitCfg>(sec->LimitId, true) : nullptr;
    // Only the first value counts: {5, 8} gives 5, and a missing row or an empty list gives 0.
    return (limit && !limit->limitValue1.empty()) ? limit->limitValue1[0] : 0;
}

namespace {

template <class T>
std::string NameText(int id) {
    const T* row = CfgManager::GetCfg<T>(id, true);
    return row ? CfgManager::GetLanguage(row->name, true) : "";
}

// Separate from NameText because WorkCfg spells its field Name, not name.
std::string WorkName(int id) {
    const WorkCfg* row = CfgManager::GetCfg<WorkCfg>(id, true);
    return row ? CfgManager::GetLanguage(row->Name, true) : "";
}

}  // namespace

// The type decides which table x is looked up in and which values are passed. The order of the
// arguments has to fit the description text of descId. Type 9 with x = 4, y = 3 and the default
// source passes the name of work 4, "1" and "3".
std::string CfgManager::LimitEntryText(int type, int x, int y, int descId) {
    const CfgState& s = S();
    auto fmt = [&](std::vector<std::string> args) {
        return TextFormat::Format(GetLanguage(descId, true), args);
    };
    const std::string ys = std::to_string(y);
    switch (type) {
        case 1:
            return fmt({GetRoleAttLanguage(x), ys});
        case 2:
            return fmt({NameText<BuildFloorCfg>(x), ys});
        case 3:
            return fmt({NameText<BuildPartsCfg>(x), ys});
        case 4:
            return fmt({NameText<BuildRoomCfg>(x)});
        case 5:
            return fmt({NameText<BuildFloorCfg>(x)});
        case 8:
            return fmt({std::to_string(s.sources.mainChapterFinishNum(x)), ys});
        case 9:
            return fmt({WorkName(x), std::to_string(s.sources.workLevel(x)), ys});
        case 10:
            return fmt({WorkName(x)});
        case 11:
            // Here y, not x, selects the secretary type.
            return fmt({std::to_string(s.sources.secretaryLimitCount(y))});
        // Types 6 and 7 also land here and give an empty text.
        default:
            engine::Log::Warning("未处理的数据限制 LimitType:" + std::to_string(type));
            return "";
    }
}

std::vector<std::string> CfgManager::GetLanguagesByLimitId(int id) {
    // Reset empties the sources, and this can be called before the next load fills them.
    FillDefaultSources(S().sources);
    std::vector<std::string> out;
    const LimitCfg* row = GetCfg<LimitCfg>(id, true);
    if (!row) return out;
    for (size_t i = 0; i < row->limitType.size(); ++i) {
        // The four lists run in parallel. With three types but two descriptions, the third
        // condition gets "" instead of being dropped, so output positions still match condition
        // indexes.
        if (i >= row->limitValue1.size() || i >= row->limitValue2.size() || i >= row->limitDesc.size()) {
            engine::Log::Error("LimitCfg " + std::to_string(id) + " has no values for condition " +
                               std::to_string(i));
            out.emplace_back();
            continue;
        }
        out.push_back(
            LimitEntryText(row->limitType[i], row->limitValue1[i], row->limitValue2[i], row->limitDesc[i]));
    }
    return out;
}

std::string CfgManager::GetLanguageByLimitId(int id) {
    std::string out;
    for (const std::string& text : GetLanguagesByLimitId(id)) {
        // Skipping empty texts avoids blank lines: "a", "", "b" become "a" and "b" with one break
        // between them.
        if (text.empty()) continue;
        if (!out.empty()) out += '\n';
        out += text;
    }
    return out;
}

// ---- numbered game constants ----

const std::vector<int>* CfgManager::GetDisorderlyList(DisorderlyType type) {
    const DisorderlyCfg* row = GetCfg<DisorderlyCfg>(static_cast<int>(type), true);
    // Points into the stored row, so it must not be kept across a Reset or a reload.
    return row ? &row->mixedValue : nullptr;
}

std::optional<int> CfgManager::GetDisorderlyValue(DisorderlyType type, size_t index) {
    const std::vector<int>* list = GetDisorderlyList(type);
    // The lookup has already logged the missing row, so only a short list is reported below. A
    // list of three accepts indexes 0 to 2.
    if (!list) return std::nullopt;
    if (index >= list->size()) {
        engine::Log::Error("DisorderlyCfg " + std::to_string(static_cast<int>(type)) + " has no value [" +
                           std::to_string(index) + "]");
        return std::nullopt;
    }
    return (*list)[index];
}
