/*
 * Resolves the shared configuration rows for limits, drops and costs against the player's data.
 * Init groups the drop rows into pools that live until Reset; a draw filters a pool by its limits,
 * picks by weight and leaves the granting to a separate call. Costs are turned into a uniform list
 * of entries, which is then checked, taken or refunded through one pair of helpers. The last part
 * puts a low-mood warning in front of an action and runs the action only when the player goes on.
 */
#include "state/CommonProxy.h"

#include <cstdio>
#include <map>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/util/RandomWeightHelper.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "state/AttType.h"
#include "state/CurrencyProxy.h"
#include "state/EconomyTypes.h"
#include "state/IntConvert.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"

namespace {

// {0} is the mood bound and {1} the loss in percent; {2} and {3} both receive the caller's name
// for the action.
constexpr const char* kMoodWarning =
    "当前心情值低于<color=#aa1111>{0}</color>，将减少<color=#aa1111>{1}%</color>{2}收益，是否继续进行{3}？";

// The pools are created empty on first use. Before Init, or after Reset, a draw finds no pool and
// logs an error.
std::map<int, CommonProxy::DropPoolMsg>& Pools() {
    static std::map<int, CommonProxy::DropPoolMsg> pools;
    return pools;
}

UserData& Data() {
    return PlayerPrefsManager::userData;
}

// Tests one limit. Kinds with a level or amount compare against b, while the others use a alone,
// either as an id or as the bound itself.
bool Holds(LimitType type, int a, int b) {
    switch (type) {
        case LimitType::Att:
            return RoleProxy::GetAtt(AttOf(a)) >= b;
        case LimitType::Floor:
            return StateHooks::FloorPercent(a) >= b;
        case LimitType::PartLv: {
            int lv = StateHooks::PartLevel(a);
            // A negative level never passes, even when the required level is itself negative.
            return lv >= 0 && lv >= b;
        }
        case LimitType::RoomLimit:
            return StateHooks::RoomOpen(a);
        case LimitType::FloorLimit:
            return StateHooks::FloorOpen(a);
        case LimitType::CarLimit:
            // Car ids are compared by order, so owning car 5 also meets a limit that asks for car
            // 3.
            return Data().carID >= a;
        case LimitType::EvevtLimit:
            return StateHooks::FindRandomEvent(a);
        case LimitType::TaskLimit:
            return StateHooks::MainChapterFinishNum(a) >= b;
        case LimitType::WorkLimit:
            return StateHooks::WorkLevel(a) >= b;
        case LimitType::WorkOpenLimit:
            return StateHooks::WorkUnlocked(a);
        case LimitType::VidioLimit:
            return Data().secretaryData.ADCount >= a;
        default:
            // A kind that is not handled counts as not met, which keeps whatever it guards closed.
            engine::Log::Warning("未处理的数据限制 LimitType:" + std::to_string(static_cast<int>(type)));
            return false;
    }
}

// One cost entry of a row; `known` is false for a kind other than 1 to 3 or a position that a
// shorter list lacks.
struct CostEntry {
    ConsumeType kind{};
    int what = 0;
    int need = 0;
    bool known = false;
};

// Makes one entry per consumeType, whatever the lengths of the other lists. With types 1 and 3 but
// a single itemId, the second entry comes out with known false and what 0, so that callers can
// refuse or skip it knowingly.
std::vector<CostEntry> Entries(const ConsumeCfg& row) {
    if (row.itemId.size() != row.consumeType.size() || row.consumeNumber.size() != row.consumeType.size())
        engine::Log::Error("ConsumeCfg " + std::to_string(row.Id) + ": the cost lists differ in length");
    std::vector<CostEntry> out;
    for (size_t i = 0; i < row.consumeType.size(); ++i) {
        CostEntry e;
        int kind = row.consumeType[i];
        e.known = kind >= 1 && kind <= 3 && i < row.itemId.size() && i < row.consumeNumber.size();
        e.kind = static_cast<ConsumeType>(kind);
        if (i < row.itemId.size()) e.what = row.itemId[i];
        if (i < row.consumeNumber.size()) e.need = row.consumeNumber[i];
        out.push_back(e);
    }
    return out;
}

// The default branch stands for coins, and a coin other than Money reads the diamonds. Callers
// test `known` first, so no undefined kind is looked up here.
double Held(const CostEntry& e) {
    switch (e.kind) {
        case ConsumeType::Item:
            return ItemProxy::GetItemNum(e.what);
        case ConsumeType::Att:
            return RoleProxy::GetAtt(AttOf(e.what));
        default:
            return e.what == static_cast<int>(CoinType::Money) ? Data().money : Data().diamond;
    }
}

// Adds `amount` of what an entry names (negative to take); attributes change by hand.
void Give(const CostEntry& e, int amount) {
    // Branches exactly as Held does, so the amount checked and the amount changed belong to the
    // same thing. A new cost kind has to be added to both.
    switch (e.kind) {
        case ConsumeType::Item:
            ItemProxy::AddItem(e.what, amount);
            break;
        case ConsumeType::Att:
            RoleProxy::AddAtt(AttOf(e.what), amount, false);
            break;
        default:
            if (e.what == static_cast<int>(CoinType::Money)) {
                PlayerPrefsManager::AddMoney(amount);
            } else {
                PlayerPrefsManager::AddDiamond(amount);
            }
    }
}

int Negated(int v) {
    // Widened before the sign change because the lowest int has no positive counterpart in an int;
    // clamping then brings the result back into range.
    return IntConvert::Clamp(-static_cast<long long>(v));
}

// Grants (or, with grant false, only adds up) every entry of a drop row.
int WalkDrop(const DropCfg* cfg, float multiply, bool grant) {
    // A failed lookup may be passed in directly and counts as nothing granted.
    if (!cfg) return 0;
    if (cfg->value1.size() != cfg->dropType.size() || cfg->value2.size() != cfg->dropType.size())
        engine::Log::Error("掉落表数据未对齐, dropId = " + std::to_string(cfg->Id));
    // Adds up amounts of different kinds: 100 coins and 2 items give 102. The wide type keeps
    // several large entries from overflowing before the final clamp.
    long long sum = 0;
    for (size_t i = 0; i < cfg->dropType.size(); ++i) {
        // An entry without both values is skipped, while the complete entries of the same row are
        // still granted.
        if (i >= cfg->value1.size() || i >= cfg->value2.size()) continue;
        int kind = cfg->dropType[i];
        if (kind < 1 || kind > 3) {
            engine::Log::Error("未处理的掉落枚举, dropType = " + std::to_string(kind));
            continue;
        }
        int what = cfg->value1[i];
        int amount = CommonProxy::GrantAmount(cfg->value2[i], multiply);
        sum += amount;
        // The preview leaves only here, after the same rounding and checks, so it returns the same
        // total as a grant of that row with that multiplier.
        if (!grant) continue;
        switch (static_cast<DropType>(kind)) {
            case DropType::Item:
                ItemProxy::AddItem(what, amount);
                break;
            case DropType::Att:
                RoleProxy::AddAtt(AttOf(what), amount, false);
                break;
            case DropType::GameCoin:
                CommonProxy::AddCoin(what, amount);
                break;
        }
    }
    return IntConvert::Clamp(sum);
}

// A number in the general format with at most 7 significant digits ("20", "12.5").
std::string General(float v) {
    // The longest results, such as -1.234567e-38, take 13 characters, so the text always fits.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace

void CommonProxy::Init() {
    // Without this, a second Init would add each row and its weight to the pools again.
    Pools().clear();
    for (const DropCfg* row : CfgManager::GetCfgList<DropCfg>()) {
        DropPoolMsg& pool = Pools()[row->dropId];
        pool.list.push_back(row);
        pool.TotalWeight += row->weight;
        // Limits are tested while loading, so the configuration and the player's data must be
        // ready before Init. A single unmet limit is enough to clear the flag.
        if (pool.IsAllAct && !CheckLimit(row->DropLimit)) pool.IsAllAct = false;
    }
}

// ---- limits ----

bool CommonProxy::CheckLimit(int limitId) {
    // Limit id 0 means no limit.
    if (limitId == 0) return true;
    // Every listed condition must hold. An empty result passes, as with a row that holds nothing
    // but None entries.
    for (bool ok : GetCheckLimitResule(limitId)) {
        if (!ok) return false;
    }
    return true;
}

// Returns one flag per condition. None entries are left out, so a flag's position can differ from
// the entry's position in the row: None followed by Att gives a single flag.
std::vector<bool> CommonProxy::GetCheckLimitResule(int limitId) {
    std::vector<bool> out;
    const LimitCfg* row = CfgManager::GetCfg<LimitCfg>(limitId);
    if (!row) return out;
    size_t n = row->limitType.size();
    if (row->limitValue1.size() != n || row->limitValue2.size() != n)
        engine::Log::Error("限制表数据未对齐 ID" + std::to_string(row->Id));
    for (size_t i = 0; i < n; ++i) {
        auto type = static_cast<LimitType>(row->limitType[i]);
        if (type == LimitType::None) continue;
        // A condition that lacks one of its values counts as not met, and the lists are not read
        // past their end.
        bool complete = i < row->limitValue1.size() && i < row->limitValue2.size();
        out.push_back(complete && Holds(type, row->limitValue1[i], row->limitValue2[i]));
    }
    return out;
}

// ---- drops ----

const CommonProxy::DropPoolMsg* CommonProxy::GetPool(int dropId) {
    // Map entries stay in place when others are added, so the pointer holds until Init or Reset
    // clears the pools.
    auto it = Pools().find(dropId);
    return it == Pools().end() ? nullptr : &it->second;
}

// Draws one row and grants nothing, so a caller can show and grant the same row, as
// TaskProxy::GetTaskReward does. The result is null for an unknown pool or when no row's limit is
// met.
const DropCfg* CommonProxy::GetDropCfgFromPool(int dropId) {
    auto it = Pools().find(dropId);
    if (it == Pools().end()) {
        engine::Log::Error("GetRewardByDropId not find by dropId = " + std::to_string(dropId));
        return nullptr;
    }
    DropPoolMsg& pool = it->second;
    std::vector<const DropCfg*> candidates;
    // Once the flag is set, later draws skip the limit checks until Init rebuilds the pool. A
    // limit that stops being met after that no longer removes its row.
    if (pool.IsAllAct) {
        candidates = pool.list;
    } else {
        for (const DropCfg* row : pool.list) {
            if (CheckLimit(row->DropLimit)) candidates.push_back(row);
        }
        // Set when every row has passed, so checking goes on only while some row is still locked.
        pool.IsAllAct = candidates.size() == pool.list.size();
    }
    if (candidates.empty()) return nullptr;
    std::vector<int> weights;
    weights.reserve(candidates.size());
    for (const DropCfg* row : candidates) weights.push_back(row->weight);
    std::optional<int> pick = RandomWeightHelper::RandomWeight(weights);
    // The pick is an index into the filtered candidates, not into the pool. Without a pick the
    // first candidate is used.
    return candidates[pick.value_or(0)];
}

int CommonProxy::GetRewardByDropId(int dropId, float multiply) {
    // Draws and grants in one step; a result of 0 also covers a failed draw.
    const DropCfg* pick = GetDropCfgFromPool(dropId);
    return pick ? GetDropItemFromDropCfg(pick, multiply) : 0;
}

// Rounds each entry by itself: 5 at a multiplier of 1.5 is 7.5 and becomes 7, so two such entries
// give 14 and not 15.
int CommonProxy::GrantAmount(int value2, float multiply) {
    float amount = static_cast<float>(value2) * multiply;
    return IntConvert::Trunc(amount);
}

int CommonProxy::GetDropItemFromDropCfg(const DropCfg* dropCfg, float multiply) {
    return WalkDrop(dropCfg, multiply, true);
}

int CommonProxy::GetDropItemNumFromDropCfg(const DropCfg* dropCfg, float multiply) {
    return WalkDrop(dropCfg, multiply, false);
}

int CommonProxy::GetDropItemNumByDropId(int dropId, float multiply) {
    // Reads the row with second key 1 instead of drawing, so for a pool of several rows the number
    // describes that row only.
    return GetDropItemNumFromDropCfg(CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, 1), multiply);
}

void CommonProxy::AddCoin(int type, int value) {
    if (type == static_cast<int>(CoinType::Diamond)) {
        PlayerPrefsManager::AddDiamond(value);
    } else if (type == static_cast<int>(CoinType::Money)) {
        PlayerPrefsManager::AddMoney(value);
    } else {
        engine::Log::Error("未处理的货币类型, CoinType = " + std::to_string(type));
    }
}

// ---- costs ----

int CommonProxy::GetCurrencyConsumeNum(int consumeId, int subId) {
    // Here id 0 is a cost of nothing, whereas CheckConsumeEnough answers false for it.
    if (consumeId == 0) return 0;
    const ConsumeCfg* row = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(consumeId, subId);
    if (!row) return 0;
    long long sum = 0;
    for (const CostEntry& e : Entries(*row)) {
        // Money and diamonds go into the same sum: 50 of one and 10 of the other give 60. Items
        // and attributes are ignored.
        if (e.known && e.kind == ConsumeType::Coin) sum += e.need;
    }
    return IntConvert::Clamp(sum);
}

bool CommonProxy::CheckConsumeEnough(int consumeId, int subId, bool showJumpView) {
    // Id 0 is refused, so a caller with a free action has to deal with it before asking.
    if (consumeId == 0) return false;
    const ConsumeCfg* row = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(consumeId, subId);
    if (!row) return false;
    // Entries that name the same thing add up, so a row never takes more than is held.
    std::map<std::pair<ConsumeType, int>, double> needs;
    for (const CostEntry& e : Entries(*row)) {
        if (!e.known) {
            engine::Log::Error("未处理的消耗类型:" + std::to_string(static_cast<int>(e.kind)));
            return false;
        }
        // Holds the running total for this kind and id. With 10 held and two entries of 6, the
        // first passes, but the second raises the need to 12 and fails.
        double& need = needs[{e.kind, e.what}];
        need += e.need;
        if (Held(e) >= need) continue;
        if (showJumpView) {
            // The view takes item ids, so attribute 2 is passed as 102; items and coins keep their
            // own id.
            int id = e.kind == ConsumeType::Att ? e.what + kAttItemOffset : e.what;
            StateSink::instance().OpenView("CommonJumpView", {id, IntConvert::Trunc(need)});
        }
        return false;
    }
    return true;
}

bool CommonProxy::CheckAndConsume(int consumeId, int subId, bool showJumpView) {
    // The whole row is checked before anything is taken, so a failure leaves the player's holdings
    // as they were and no refund is needed.
    if (!CheckConsumeEnough(consumeId, subId, showJumpView)) return false;
    const ConsumeCfg* row = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(consumeId, subId);
    for (const CostEntry& e : Entries(*row)) Give(e, Negated(e.need));
    return true;
}

// Pays as it goes instead of checking ahead. Mode 1 takes every entry, last to first, and other
// modes take one at random; a row without entries counts as paid.
bool CommonProxy::DoConsume(const ConsumeCfg* cfg) {
    if (!cfg) return false;
    std::vector<CostEntry> entries = Entries(*cfg);
    std::vector<CostEntry> taken;
    auto take = [&](const CostEntry& e) {
        if (!e.known) {
            engine::Log::Error("未处理的消耗类型:" + std::to_string(static_cast<int>(e.kind)));
            // An unknown entry is logged and treated as paid. It is not put in `taken`, so a
            // refund does not touch it.
            return true;
        }
        // Earlier takes have already lowered what is held, so repeated entries add up by
        // themselves: with 10 held and two costs of 6, the second finds 4 and fails.
        if (Held(e) < static_cast<double>(e.need)) return false;
        Give(e, Negated(e.need));
        taken.push_back(e);
        return true;
    };
    bool paid = true;
    if (cfg->modeType == 1) {
        // The index is compared before it is decremented, so three entries are visited as 2, 1, 0
        // and the unsigned counter does no harm by wrapping after the last test.
        for (size_t i = entries.size(); i-- > 0 && paid;) paid = take(entries[i]);
    } else if (!entries.empty()) {
        paid = take(entries[engine::Random::Range(0, static_cast<int>(entries.size()))]);
    }
    // A refund has work to do only in mode 1; a single random entry that fails has taken nothing.
    if (paid) return true;
    // Refund: coins in the order taken, then items and attributes from the last taken to the first.
    for (const CostEntry& e : taken) {
        if (e.kind == ConsumeType::Coin) Give(e, e.need);
    }
    for (ConsumeType kind : {ConsumeType::Item, ConsumeType::Att}) {
        for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
            if (it->kind == kind) Give(*it, it->need);
        }
    }
    engine::Log::Info("Zelvo, 消耗品不够, 数据回滚");
    return false;
}

// ---- the low-mood warning ----

void CommonProxy::CheckPopMoonWin(std::function<void()> callback, const std::string& infoType) {
    // With no warning due, the action runs at once, within this call. Otherwise it waits for the
    // player's choice in the view opened at the end.
    if (!StateHooks::NeedMoodPopWindow()) {
        if (callback) callback();
        return;
    }
    const DropCfg* refill = CfgManager::GetCfgByUniqueKey<DropCfg>(CurrencyProxy::MoodDropId(),
                                                                    StateHooks::NextUnlockFloor() - 1, false);
    // The row supplies the refill amount shown in the view. Without it the method stops, and the
    // action does not run.
    if (!refill || refill->value2.empty()) {
        engine::Log::Error("!!!!!!获取心情值出错!!!!!");
        return;
    }
    // The multiplier is negative for a loss, so -0.2 becomes 20 in the text.
    float percent = StateHooks::MoodMultiply() * -100.0f;
    std::string text = TextFormat::Format(
        kMoodWarning, {std::to_string(StateHooks::MoodNearRange()), General(percent), infoType, infoType});
    std::function<void()> confirm = callback;
    // The callback is captured by value because the choice is made after this method has returned.
    std::function<void()> video = [callback] {
        // The remaining refills are read when the choice is made, not when the window opens; with
        // none left, nothing happens.
        if (CurrencyProxy::GetAttLimitTimes(static_cast<int>(AttType::Mood)) <= 0) return;
        StateSink::instance().RequestVideo("心情回复", "13", [callback](bool watched) {
            if (!watched) return;
            // The refill comes before the action, so the action already runs with the new mood. An
            // unfinished video gives neither.
            CurrencyProxy::GetAttLimit(static_cast<int>(AttType::Mood));
            if (callback) callback();
        });
    };
    StateSink::instance().OpenView("CommonTipsView", {text, confirm, std::function<void()>{}, video, refill->value2[0]});
}

void CommonProxy::Reset() {
    Pools().clear();
}
