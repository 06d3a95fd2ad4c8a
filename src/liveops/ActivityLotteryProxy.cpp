/*
 * Runs a dated lottery event: draws paid by tickets or earned as bonuses, milestones on the total
 * draw count, an exchange shop and a final conversion of leftovers into coins. Init comes first,
 * as it repairs the saved counts and builds the two date windows; without a window the date checks
 * answer false and there are no prize slots. SendDraw hands out a token, AnswerDraw or FailDraw
 * brings it back, and Settle counts the draw and finds its prize. Counts and claim flags live in
 * the save, while draws in flight and bonus draws are held in memory until Reset.
 */
#include "liveops/ActivityLotteryProxy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/CfgManager.h"
#include "config/DisorderlyType.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/time/DeviceClock.h"
#include "liveops/HttpManager.h"
#include "progress/TaskProxy.h"
#include "progress/TaskType.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/RoleProxy.h"
#include "state/VitalityProxy.h"

namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int kAttChange = 2;        // ExchangeCfg::ChangeType of an attribute

// A missing row gives a shared empty list, so callers can hold the reference and simply find no
// milestones.
const std::vector<int>& List(DisorderlyType type) {
    static const std::vector<int> none;
    const DisorderlyCfg* row = CfgManager::GetCfg<DisorderlyCfg>(static_cast<int>(type), false);
    return row ? row->mixedValue : none;
}

const ActivityLotteryCfg* FirstLotteryRow() {
    std::vector<const ActivityLotteryCfg*> rows = CfgManager::GetCfgList<ActivityLotteryCfg>();
    return rows.empty() ? nullptr : rows.front();
}

void Clamp(int& value, const char* name) {
    if (value >= 0) return;
    engine::Log::Error("ActivityLotteryProxy: stored " + std::string(name) + " " + std::to_string(value) +
                       " is negative; it starts at 0");
    value = 0;
}

}  // namespace

ActivityLotteryInfo& ActivityLotteryProxy::Info() {
    return PlayerPrefsManager::userData.acLotteryInfo;
}

int64_t ActivityLotteryProxy::Now() {
    // The date checks below read this one local clock, so they agree with each other on the moment
    // a window opens or ends.
    return engine::DeviceClock::Current().NowLocalSeconds();
}

std::optional<int64_t> ActivityLotteryProxy::ParseDate(const std::string& text) {
    std::optional<long long> t = VitalityProxy::ParseDateTime(text);
    if (!t) return std::nullopt;
    return static_cast<int64_t>(*t);
}

std::optional<ActivityLotteryProxy::Window> ActivityLotteryProxy::ReadWindow(const std::string& table, int id,
                                                                             const std::string& open,
                                                                             const std::string& end) {
    // Both dates are parsed before either is judged, so a row with two bad dates logs both in one
    // start.
    std::optional<int64_t> o = ParseDate(open), e = ParseDate(end);
    auto bad = [&](const char* column, const std::string& text) {
        engine::Log::Error(table + " row " + std::to_string(id) + ": " + column + " \"" + text.substr(0, 60) +
                           "\" is not a date (YYYY-MM-DD hh:mm:ss); the window stays closed");
    };
    if (!o) bad("OpenTime", open);
    if (!e) bad("EndTime", end);
    if (!o || !e) return std::nullopt;
    if (*e <= *o) engine::Log::Error(table + " row " + std::to_string(id) + ": EndTime is not after OpenTime");
    return Window{*o, *e};
}

void ActivityLotteryProxy::Init() {
    ActivityLotteryInfo& info = Info();
    bool changed = false;
    for (auto [value, name] : {std::pair{&info.everyDayCount, "everyDayCount"},
                               std::pair{&info.lotteryTotalCount, "lotteryTotalCount"}}) {
        // The old value is kept to learn whether Clamp changed it, since Init saves only after a
        // repair or a longer flag list.
        int before = *value;
        Clamp(*value, name);
        changed |= before != *value;
    }
    size_t milestones = List(DisorderlyType::ActivityLotteryTimes).size();
    if (List(DisorderlyType::ActivityLotteryReward).size() != milestones)
        engine::Log::Error("ActivityLotteryProxy: Disorderly rows 21 and 22 differ in length; a milestone "
                           "without a pool pays nothing");
    // The list is grown here but not cut, so claims keep their index when the table changes. Two
    // saved flags against four milestones get two more; four flags against two milestones stay
    // four, and ClaimMilestone checks the index against both lengths.
    if (info.rewardGetList.size() < milestones) {
        info.rewardGetList.resize(milestones, false);  // new milestones start unclaimed
        changed = true;
    }
    if (changed) PlayerPrefsManager::Save();

    // Cleared first, so a repeated Init whose row is missing or has a bad date leaves the window
    // closed instead of keeping the old one.
    _activityWindow.reset();
    _lotteryWindow.reset();
    if (const ActivityCfg* a = CfgManager::GetCfg<ActivityCfg>(kActivityRow, false))
        _activityWindow = ReadWindow("Activity", a->Id, a->OpenTime, a->EndTime);
    else
        engine::Log::Error("ActivityLotteryProxy: the Activity table has no row 1; the activity stays closed");
    // The first row alone gives the window, and its opening is also the moment from which
    // ActivityDayIndex counts the days of the other rows.
    if (const ActivityLotteryCfg* l = FirstLotteryRow())
        _lotteryWindow = ReadWindow("ActivityLottery", l->Id, l->OpenTime, l->EndTime);
    else
        engine::Log::Error("ActivityLotteryProxy: the ActivityLottery table has no rows; no draw is possible");
}

// Clears the daily count alone; the total must stand, because milestones and bonus draws are
// measured by it.
void ActivityLotteryProxy::DayReset() {
    Info().everyDayCount = 0;
    PlayerPrefsManager::Save();
}

void ActivityLotteryProxy::ResetForRegister() {
    ActivityLotteryInfo& info = Info();
    info.isAmuMoneyExchanged = false;
    info.lotteryTotalCount = 0;
    // Gives the list exactly the table's length with nothing claimed, unlike Init, which keeps the
    // flags already there.
    info.rewardGetList.assign(List(DisorderlyType::ActivityLotteryTimes).size(), false);
    PlayerPrefsManager::Save();
}

// --- items and counts ------------------------------------------------------------------------

void ActivityLotteryProxy::AddLotteryCardCount(int num) {
    ItemProxy::AddItem(kLotteryCard, num);
}

int ActivityLotteryProxy::GetLotteryCardCount() {
    // A paid draw in flight holds its ticket: still in the save (a quit before the answer keeps
    // it), but not to be spent again.
    return ItemProxy::GetItemNum(kLotteryCard) - (_sent && !_sent->isFree ? 1 : 0);
}

void ActivityLotteryProxy::AddAmuMoney(int num) {
    ItemProxy::AddItem(kAmuMoney, num);
}

int ActivityLotteryProxy::GetAmuMoney() {
    return ItemProxy::GetItemNum(kAmuMoney);
}

bool ActivityLotteryProxy::CheckAmuMenoeyEnough(int id, int num) {
    return ItemProxy::GetItemNum(id) >= num;
}

void ActivityLotteryProxy::AddLotteryTotalCount() {
    ActivityLotteryInfo& info = Info();
    // Stops at the largest int: one more step would overflow, and a negative count in the save
    // would be put back to 0 by Init.
    if (info.lotteryTotalCount < std::numeric_limits<int>::max()) info.lotteryTotalCount += 1;
    if (info.everyDayCount < std::numeric_limits<int>::max()) info.everyDayCount += 1;
    PlayerPrefsManager::Save();
}

int ActivityLotteryProxy::GetLotteryTotalCount() {
    return Info().lotteryTotalCount;
}

int ActivityLotteryProxy::GetEveryDayCount() {
    return Info().everyDayCount;
}

// --- milestones ------------------------------------------------------------------------------

bool ActivityLotteryProxy::IsRewardByIndex(int index) {
    const std::vector<bool>& flags = Info().rewardGetList;
    // An index outside the list reads as unclaimed, so ClaimMilestone has to check the range
    // itself before it trusts this answer.
    return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
}

void ActivityLotteryProxy::SetRewardGetByIndex(int index) {
    std::vector<bool>& flags = Info().rewardGetList;
    if (index >= 0 && static_cast<size_t>(index) < flags.size()) flags[static_cast<size_t>(index)] = true;
    PlayerPrefsManager::Save();
}

std::vector<ActivityLotteryProxy::Milestone> ActivityLotteryProxy::Milestones() {
    const std::vector<int>& counts = List(DisorderlyType::ActivityLotteryTimes);
    const std::vector<int>& pools = List(DisorderlyType::ActivityLotteryReward);
    std::vector<Milestone> out;
    // The counts decide the length, and a milestone without a pool gets 0: counts 10, 20, 30 with
    // pools 5, 6 end in the pair 30 and 0.
    for (size_t i = 0; i < counts.size(); ++i) out.push_back({counts[i], i < pools.size() ? pools[i] : 0});
    return out;
}

bool ActivityLotteryProxy::ClaimMilestone(int index) {
    std::vector<Milestone> all = Milestones();
    if (index < 0 || static_cast<size_t>(index) >= all.size() ||
        static_cast<size_t>(index) >= Info().rewardGetList.size())
        return false;
    // Compares with the total count, not the daily one, and refuses a second claim. Nothing is
    // granted here: true tells the caller that the milestone is now marked and saved as claimed.
    if (IsRewardByIndex(index) || GetLotteryTotalCount() < all[static_cast<size_t>(index)].count) return false;
    SetRewardGetByIndex(index);
    return true;
}

// --- dates -----------------------------------------------------------------------------------

int ActivityLotteryProxy::ActivityDayIndex() {
    if (!_lotteryWindow) return -1;
    // 90000 s after the opening gives 1, but an hour before it gives 0 as well, so the index alone
    // does not show that draws are open; IsInLotteryTime does.
    return static_cast<int>((Now() - _lotteryWindow->open) / kDaySeconds);  // toward zero
}

std::vector<const ActivityLotteryCfg*> ActivityLotteryProxy::GetLotteryData() {
    std::vector<const ActivityLotteryCfg*> out;
    if (!_lotteryWindow) return out;
    // The table counts days from 1, so index 0 picks the rows with Day 1.
    int day = ActivityDayIndex() + 1;
    for (const ActivityLotteryCfg* row : CfgManager::GetCfgList<ActivityLotteryCfg>())
        if (row->Day == day) out.push_back(row);
    return out;
}

bool ActivityLotteryProxy::IsInActivityTime() {
    return _activityWindow && _activityWindow->Contains(Now());
}

bool ActivityLotteryProxy::IsInLotteryTime() {
    return _lotteryWindow && _lotteryWindow->Contains(Now());
}

bool ActivityLotteryProxy::IsBiggerThanLotteryTime() {
    // The end itself already counts as past. Without a window this is false, just like
    // IsInLotteryTime, so "not open" must not be read as "over".
    return _lotteryWindow && Now() >= _lotteryWindow->end;
}

bool ActivityLotteryProxy::IsActivityLotteryUnlock() {
    const ActivityCfg* a = CfgManager::GetCfg<ActivityCfg>(kActivityRow, false);
    return a && CommonProxy::CheckLimit(a->OpenLimit);
}

void ActivityLotteryProxy::PlayerUnlock() {
    if (!IsActivityLotteryUnlock() || Info().isUnlock) return;
    // Marked and saved before the call to the server, so the unlock is sent once per save, even if
    // the game quits right after.
    Info().isUnlock = true;
    PlayerPrefsManager::Save();
    HttpManager::PlayerUnlock();
}

// --- tasks and the exchange shop -------------------------------------------------------------

bool ActivityLotteryProxy::isAnyTaskComplete() {
    for (const TaskData& t : TaskProxy::LotteryList()) {
        // The list supplies the ids, but the state is read from the saved record; a task without
        // one is passed over.
        const TaskData* saved = TaskProxy::GetTaskData(t.Id);
        if (saved && saved->State == static_cast<int>(TaskState::Complete)) return true;
    }
    return false;
}

bool ActivityLotteryProxy::CanExchange(const ExchangeCfg& row) {
    // The price is tested first because a price of 0 would pass the amount check with nothing in
    // stock, and a negative one would add items in Exchange.
    return row.Condion2 > 0 && CheckAmuMenoeyEnough(row.Condion1, row.Condion2);
}

bool ActivityLotteryProxy::IsAnyExchagneEnough() {
    for (const ExchangeCfg* row : CfgManager::GetCfgList<ExchangeCfg>())
        if (CanExchange(*row)) return true;
    return false;
}

bool ActivityLotteryProxy::Exchange(const ExchangeCfg& row) {
    // Both sides of the trade are checked before anything is taken, so a refused exchange leaves
    // the items as they were.
    if (!CanExchange(row) || row.ChangeCondion2 <= 0) return false;
    ItemProxy::AddItem(row.Condion1, -row.Condion2);
    if (row.ChangeType == kAttChange)
        RoleProxy::AddAtt(static_cast<AttType>(row.ChangeCondion1), row.ChangeCondion2, false);
    else
        ItemProxy::AddItem(row.ChangeCondion1, row.ChangeCondion2);
    return true;
}

// --- draws -----------------------------------------------------------------------------------

int ActivityLotteryProxy::SendDraw(bool isFree) {
    // One draw is in flight at a time, which is why holding back a single ticket in
    // GetLotteryCardCount is enough.
    if (_sent) return 0;
    if (isFree ? _bonusDraws <= 0 : GetLotteryCardCount() < 1) return 0;
    // The day's slots are stored with the draw, so an answer that arrives after the day has
    // changed is still matched with the prizes offered when it was sent.
    _sent = SentDraw{++_nextToken, isFree, GetLotteryData()};  // a paid draw's ticket is held back
    return _sent->token;
}

const ActivityLotteryCfg* ActivityLotteryProxy::AnswerDraw(int token, int prizeId) {
    if (_sent && _sent->token == token) {
        SentDraw draw = std::move(*_sent);
        // Cleared before the ticket is taken, as GetLotteryCardCount subtracts the held one. With
        // 3 saved the count shows 2 in flight and still 2 afterwards, not 1.
        _sent.reset();
        if (!draw.isFree) AddLotteryCardCount(-1);  // the held ticket is spent with its prize
        return Settle(draw, prizeId);
    }
    if (_givenUp && _givenUp->token == token) {
        SentDraw draw = std::move(*_givenUp);
        _givenUp.reset();
        engine::Log::Warning("ActivityLotteryProxy: draw " + std::to_string(token) + " answered after its wait ended; counted");
        if (!draw.isFree) {
            // The ticket was released by FailDraw and may have been spent since. The count leaves
            // out a ticket held by a newer draw, so this late answer cannot take that one; with
            // none left the draw still counts and its prize is still looked up.
            if (GetLotteryCardCount() >= 1) {
                AddLotteryCardCount(-1);
            } else {
                engine::Log::Error("ActivityLotteryProxy: no ticket is left for the late draw " + std::to_string(token));
            }
        }
        return Settle(draw, prizeId);
    }
    engine::Log::Error("ActivityLotteryProxy: an answer to unknown draw " + std::to_string(token) + " is ignored");
    return nullptr;
}

void ActivityLotteryProxy::FailDraw(int token) {
    if (!_sent || _sent->token != token) return;
    // One failed draw is remembered, so a later failure replaces it and an answer to the older
    // token is then ignored as unknown.
    _givenUp = std::move(_sent);  // its held ticket is free again
    // Needed because moving from an optional leaves it holding a value; without the reset the draw
    // would still count as in flight and block SendDraw.
    _sent.reset();
}

const ActivityLotteryCfg* ActivityLotteryProxy::Settle(const SentDraw& draw, int prizeId) {
    // A bonus draw is used up on its answer, not on sending, so a failed one can be tried again.
    // The test keeps the number from going below 0 when a late answer comes after the bonus was
    // used.
    if (draw.isFree && _bonusDraws > 0) --_bonusDraws;
    AddLotteryTotalCount();
    int total = GetLotteryTotalCount();
    // Paid and free draws both move the total. If kBonusEvery were 10, draws 10 and 20 would each
    // add a bonus draw; the remembered total keeps the same one from counting twice, as when the
    // count stands at its upper limit.
    if (total % kBonusEvery == 0 && total > _bonusCountedAt) {
        _bonusCountedAt = total;
        ++_bonusDraws;
    }
    auto it = std::find_if(draw.slots.begin(), draw.slots.end(),
                           [prizeId](const ActivityLotteryCfg* row) { return row->Condion1 == prizeId; });
    // By now the draw has been counted and a paid one has cost its ticket; an unmatched prize
    // changes neither.
    if (it == draw.slots.end()) {
        engine::Log::Error("ActivityLotteryProxy: the drawn prize " + std::to_string(prizeId) +
                           " is none of the slots shown when the draw was sent; nothing is shown");
        return nullptr;
    }
    // Coins are the one reward type booked here; for other types the row is returned without a
    // grant, and the caller has to act on it.
    if ((*it)->RewardType == kRewardCoins) CommonProxy::AddCoin((*it)->Condion1, (*it)->Condion2);
    return *it;
}

// --- the home page and the conversion --------------------------------------------------------

bool ActivityLotteryProxy::HasLeftover() {
    return GetLotteryCardCount() > 0 || GetAmuMoney() > 0;
}

bool ActivityLotteryProxy::IsMainBtnAct() {
    if (PlayerPrefsManager::userData.isBiggerThanLotteryTime == 2 || !IsActivityLotteryUnlock()) return false;
    // After the activity ends the button stays for players who still hold tickets or event coins
    // and have not converted them.
    return IsInActivityTime() || (!Info().isAmuMoneyExchanged && HasLeftover());
}

bool ActivityLotteryProxy::IsMainBtnRed() {
    return isAnyTaskComplete() || IsAnyExchagneEnough();
}

ActivityLotteryProxy::Conversion ActivityLotteryProxy::GetConversion() {
    Conversion c;
    c.coins = GetAmuMoney();
    c.tickets = GetLotteryCardCount();
    const ItemCfg* coin = CfgManager::GetCfg<ItemCfg>(kAmuMoney, false);
    const ItemCfg* card = CfgManager::GetCfg<ItemCfg>(kLotteryCard, false);
    // Worked in 64 bits, since 50000 coins at a price of 50000 make 2500000000, more than an int
    // holds; the sum is then cut to the int range. An item without a table row is worth 0.
    long long gold = static_cast<long long>(c.coins) * (coin ? coin->gameCoinsPrice : 0) +
                     static_cast<long long>(c.tickets) * (card ? card->gameCoinsPrice : 0);
    c.gold = static_cast<int>(std::clamp<long long>(gold, 0, std::numeric_limits<int>::max()));
    // Single precision, truncated toward zero.
    float diamond = (coin ? coin->diamondsPrice : 0.f) * static_cast<float>(c.coins) +
                    (card ? card->diamondsPrice : 0.f) * static_cast<float>(c.tickets);
    // 3 tickets at 0.5 make 1.5 and pay 1. The cap is the largest float below 2^31, as converting
    // a bigger one to int is undefined; a NaN, infinite or negative sum pays 0.
    c.diamond = std::isfinite(diamond) && diamond > 0
                    ? static_cast<int>(std::min<float>(std::trunc(diamond), 2147483520.f))
                    : 0;
    return c;
}

bool ActivityLotteryProxy::ClaimConversion() {
    if (Info().isAmuMoneyExchanged) return false;
    Conversion c = GetConversion();
    // The amounts are fixed and the flag saved before any coin is booked, so a quit halfway cannot
    // lead to a second conversion. With nothing left over, the claim still succeeds and uses up
    // the one chance.
    Info().isAmuMoneyExchanged = true;
    PlayerPrefsManager::Save();
    CommonProxy::AddCoin(static_cast<int>(CoinType::Money), c.gold);
    CommonProxy::AddCoin(static_cast<int>(CoinType::Diamond), c.diamond);
    AddAmuMoney(-c.coins);
    AddLotteryCardCount(-c.tickets);
    return true;
}

// Clears the state in memory and leaves the save alone; Init must run again to reopen the windows.
// The token counter is not restarted, so an answer to a draw sent before the reset does not match
// a later one.
void ActivityLotteryProxy::Reset() {
    _activityWindow.reset();
    _lotteryWindow.reset();
    _sent.reset();
    _givenUp.reset();
    _bonusDraws = 0;
    _bonusCountedAt = 0;
}
