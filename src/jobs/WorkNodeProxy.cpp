/*
 * Turns catalogue rows into job cards and answers the questions asked about them: which face,
 * which title, whether the costs can be met. BuildCards lists the jobs through GetWorkFormCfg and
 * fills each through MakeCard, which draws the pay at random, so two calls for one job can differ.
 * Balances are read live from RoleProxy and the saved user data, and nothing about a card is
 * stored here. CheckEnoughConsume changes no balance and SubtractConsume tests none, so a caller
 * has to check before it pays.
 */
#include "jobs/WorkNodeProxy.h"

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/util/RandomWeightHelper.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "jobs/JobTypes.h"
#include "jobs/WorkingDataProxy.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/EconomyTypes.h"
#include "state/IntConvert.h"
#include "state/ItemType.h"
#include "state/RoleProxy.h"
#include "state/StateSink.h"

namespace {

WorkDropCfgData Copy(const DropCfg& row) {
    return WorkDropCfgData{row.dropId, row.subId, row.dropType, row.value1, row.value2, row.weight};
}

void OpenJump(int itemId, int amount) {
    StateSink::instance().OpenView("CommonJumpView", {itemId, amount});
}

// The value is widened before the sign is flipped, because negating the smallest int would
// overflow.
int Negated(int v) {
    return IntConvert::Clamp(-static_cast<long long>(v));
}

}  // namespace

void WorkNodeProxy::GetWorkFormCfg(std::vector<const WorkCfg*>& lowWork, std::vector<const WorkCfg*>& middleWork,
                                   std::vector<const WorkCfg*>& highWork) {
    lowWork.clear();
    middleWork.clear();
    highWork.clear();
    for (const WorkCfg* row : CfgManager::GetCfgList<WorkCfg>()) {
        // A row with a bookmark outside LowTime to HighTime is logged and left out. The rest go
        // into lowWork whatever their bookmark, and the other two lists come back empty.
        if (row->Bookmark < static_cast<int>(BookmarkType::LowTime) ||
            row->Bookmark > static_cast<int>(BookmarkType::HighTime)) {
            engine::Log::Error("没有找到对应的工作类型 " + std::to_string(row->Bookmark));
            continue;
        }
        lowWork.push_back(row);
    }
}

// Counts sub-rows from 1 and stops at the first gap: with rows 1, 2 and 4 the result is 2, and row
// 4 is not drawn.
int WorkNodeProxy::PoolSize(int dropId) {
    int n = 0;
    while (n < kMaxPoolRows && CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, n + 1, false)) ++n;
    return n;
}

void WorkNodeProxy::InitWorkNodeData(WorkNodeData& card, const WorkCfg& cfg) {
    // The lists are emptied first because the pay rows are appended below; a reused card would
    // otherwise keep its old ones.
    card.RewardList.clear();
    card.AddRewardList.clear();
    card.ConsumeNode.clear();
    card.BaseRewardList.clear();
    card.Id = cfg.Id;
    card.WorkName = CfgManager::GetLanguage(cfg.Name);
    card.LockLimit = cfg.LockLimit;
    card.SkipWordReminder = cfg.SkipWordReminder;
    card.VideoMultiple = cfg.VideoMultiple;
    card.SpineName = cfg.Spine;
    card.WorkIcon = cfg.Icon;

    int level = WorkingDataProxy::GetWorkLevel(cfg.Id);
    const WorkLevelCfg* row = CfgManager::GetCfgByUniqueKey<WorkLevelCfg>(cfg.Id, level);
    // Without a row for the current level the card keeps its name, icon and limit but has no costs
    // and no pay.
    if (!row) return;
    std::vector<int> weights;
    for (int s = 1; s <= PoolSize(row->Reward); ++s)
        weights.push_back(CfgManager::GetCfgByUniqueKey<DropCfg>(row->Reward, s, false)->weight);
    // The draw gives a zero-based position while sub-rows count from 1, hence k + 1 below. With
    // weights 70, 20 and 10, position 1 means sub-row 2. When nothing is drawn, position 0 selects
    // sub-row 1.
    int k = RandomWeightHelper::RandomWeight(weights).value_or(0);
    if (const DropCfg* pay = CfgManager::GetCfgByUniqueKey<DropCfg>(row->Reward, k + 1)) card.RewardList.push_back(Copy(*pay));
    card.UseTime = row->Time;
    // Mood must stay first and spirit second, as the card's two cost texts read them by position.
    card.ConsumeNode = {{static_cast<int>(ConsumeType::Att), static_cast<int>(AttType::Mood), row->MoodConsume},
                        {static_cast<int>(ConsumeType::Att), static_cast<int>(AttType::Spirit), row->SpiritConsume}};
    card.IncreaseProficiency = row->IncreaseProficiency;
    if (const WorkLevelCfg* base = CfgManager::GetCfgByUniqueKey<WorkLevelCfg>(cfg.Id, 1)) {
        // The level 1 pay reuses the same k, so base and current pay come from the same sub-row of
        // their pools and can be compared. A second draw would mix unrelated rows.
        if (const DropCfg* b = CfgManager::GetCfgByUniqueKey<DropCfg>(base->Reward, k + 1)) card.BaseRewardList.push_back(Copy(*b));
        card.BaseUseTime = base->Time;
    }
}

WorkNodeData WorkNodeProxy::MakeCard(const WorkCfg& cfg) {
    WorkNodeData card;
    InitWorkNodeData(card, cfg);
    return card;
}

std::vector<WorkNodeData> WorkNodeProxy::BuildCards(int* lastUnlockId) {
    std::vector<const WorkCfg*> low, middle, high;
    GetWorkFormCfg(low, middle, high);
    std::vector<WorkNodeData> open, locked;
    // The starting value holds when no card is locked: the last job's Id, or 0 for an empty
    // catalogue.
    int last = low.empty() ? 0 : low.back()->Id;
    int previous = 0;
    for (const WorkCfg* cfg : low) {
        WorkNodeData card = MakeCard(*cfg);
        card.isUnlock = CommonProxy::CheckLimit(cfg->LockLimit);
        // Must be tested before this card is moved into the locked list, or no card would ever be
        // the first locked one.
        card.isNextUnlock = !card.isUnlock && locked.empty();
        // Everything before the first locked card is open, so the preceding job is the last open
        // one in the run. With 1 and 2 open, 3 locked and 4 open, this gives 2 and the list
        // becomes 1, 2, 4, 3. If the first job is locked the result is 0.
        if (card.isNextUnlock) last = previous;
        previous = cfg->Id;
        (card.isUnlock ? open : locked).push_back(std::move(card));
    }
    if (lastUnlockId) *lastUnlockId = last;
    open.insert(open.end(), std::make_move_iterator(locked.begin()), std::make_move_iterator(locked.end()));
    return open;
}

WorkNodeProxy::CardFace WorkNodeProxy::FaceOf(const WorkNodeData& card) {
    if (card.isUnlock) return CardFace::Unlocked;
    return card.isNextUnlock ? CardFace::FirstLocked : CardFace::Locked;
}

std::string WorkNodeProxy::CardTitle(const WorkNodeData& card) {
    int level = WorkingDataProxy::GetWorkLevel(card.Id);
    std::string head = "Lv." + std::to_string(level) + card.WorkName;
    // The maximum is tested first, so a job at its last level shows no progress towards a further
    // one.
    if (level >= WorkingDataProxy::GetLevelMax(card.Id)) return head + "(MAX)";
    return head + "(" + std::to_string(WorkingDataProxy::GetWorkLevelExp(card.Id)) + "/" +
           std::to_string(WorkingDataProxy::GetLevelMaxExp(card.Id, level)) + ")";
}

// Stops at the first entry that cannot be met, so at most one jump view opens per call. An empty
// list is affordable. An unknown cost or currency type is logged and counts as not affordable,
// without a jump view.
bool WorkNodeProxy::CheckEnoughConsume(const std::vector<ConsumeData>& costs, bool showJumpView) {
    const UserData& u = PlayerPrefsManager::userData;
    for (const ConsumeData& c : costs) {
        int reported = 0;
        bool enough = false;
        if (c.consumeType == static_cast<int>(ConsumeType::Att)) {
            enough = RoleProxy::GetAtt(AttOf(c.itemId)) >= c.consumeNumber;
            // Attributes are reported to the jump view with an offset added to their id, while
            // currencies go by their plain id.
            reported = c.itemId + kAttItemOffset;
        } else if (c.consumeType == static_cast<int>(ConsumeType::Coin)) {
            if (c.itemId != static_cast<int>(CoinType::Money) && c.itemId != static_cast<int>(CoinType::Diamond)) {
                engine::Log::Info("未找到的货币类型#" + std::to_string(c.itemId));
                return false;
            }
            double held = c.itemId == static_cast<int>(CoinType::Money) ? u.money : u.diamond;
            enough = static_cast<double>(c.consumeNumber) <= held;
            reported = c.itemId;
        } else {
            engine::Log::Info("未找到的消耗类型#" + std::to_string(c.consumeType));
            return false;
        }
        if (enough) continue;
        if (showJumpView) OpenJump(reported, c.consumeNumber);
        return false;
    }
    return true;
}

// Pays each entry without looking at the balance. An unknown currency is logged and skipped, and
// the remaining entries are still paid.
void WorkNodeProxy::SubtractConsume(const std::vector<ConsumeData>& costs) {
    for (const ConsumeData& c : costs) {
        if (c.consumeType == static_cast<int>(ConsumeType::Att)) {
            RoleProxy::AddAtt(AttOf(c.itemId), Negated(c.consumeNumber), false);
        } else if (c.consumeType == static_cast<int>(ConsumeType::Coin)) {
            if (c.itemId == static_cast<int>(CoinType::Diamond))
                PlayerPrefsManager::AddDiamond(Negated(c.consumeNumber));
            else if (c.itemId == static_cast<int>(CoinType::Money))
                PlayerPrefsManager::AddMoney(Negated(c.consumeNumber));
            else
                engine::Log::Info("为找到的货币类型#" + std::to_string(c.itemId));
        }
    }
}

std::string WorkNodeProxy::GetConsumeString(int id, int num) {
    std::string n = std::to_string(num);
    // The number turns red when the attribute is below the cost; an equal amount stays plain. The
    // id is read as an attribute, so this suits mood and spirit costs but not currencies.
    return RoleProxy::GetAtt(AttOf(id)) < num ? "<color=#ff0500>" + n + "</color>" : n;
}

std::vector<std::string> WorkNodeProxy::GetUnlockStringList(const LimitCfg& limit) {
    std::vector<std::string> out;
    for (size_t i = 0; i < limit.limitType.size(); ++i) {
        auto type = static_cast<LimitType>(limit.limitType[i]);
        // The limit's columns are parallel lists that may differ in length; a missing entry is
        // read as 0.
        int desc = i < limit.limitDesc.size() ? limit.limitDesc[i] : 0;
        int a = i < limit.limitValue1.size() ? limit.limitValue1[i] : 0;
        int b = i < limit.limitValue2.size() ? limit.limitValue2[i] : 0;
        // Each line brings its own line break, which lets GetUnlockString join them without a
        // separator.
        std::string format = CfgManager::GetLanguage(desc) + "\n";
        if (type == LimitType::FloorLimit) {
            out.push_back(TextFormat::Format(format, {"楼层" + std::to_string(a)}));
        } else if (type == LimitType::Att) {
            out.push_back(TextFormat::Format(format, {CfgManager::GetRoleAttLanguage(a), std::to_string(b)}));
        } else {
            // A condition type without a text is logged and adds no line, so the result can be
            // shorter than the limit's list.
            engine::Log::Info("Zelvo 未处理的工作数据限制说明文字" + std::to_string(limit.limitType[i]));
        }
    }
    return out;
}

std::string WorkNodeProxy::GetUnlockString(const LimitCfg& limit) {
    std::string all;
    for (const std::string& line : GetUnlockStringList(limit)) all += line;
    return all;
}

void WorkNodeProxy::GetConsumeDataFormCfg(WorkNodeData& card, const ConsumeCfg& cfg) {
    card.ConsumeNode.clear();
    // The shortest of the three columns sets the count, so an incomplete last entry is ignored and
    // no column is read past its end.
    size_t n = std::min({cfg.consumeType.size(), cfg.itemId.size(), cfg.consumeNumber.size()});
    auto entry = [&](size_t i) { return ConsumeData{cfg.consumeType[i], cfg.itemId[i], cfg.consumeNumber[i]}; };
    if (cfg.modeType == 1) {
        for (size_t i = 0; i < n; ++i) card.ConsumeNode.push_back(entry(i));
    } else if (n > 0) {
        // In any mode but 1, a single entry is drawn at random and becomes the whole cost. With no
        // entries the cost stays empty, which CheckEnoughConsume accepts.
        card.ConsumeNode.push_back(entry(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n)))));
    }
}
