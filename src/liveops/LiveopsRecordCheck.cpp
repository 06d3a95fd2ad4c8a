/*
 * States the range that each saved field of the live activities must keep and leaves the handling
 * of a value outside it to SaveCheck. Register adds one function that runs the four checks in turn
 * on the same UserData. Several limits come from config tables, so those tables should be loaded
 * before the check runs.
 */
#include "liveops/LiveopsRecordCheck.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/platform/GameConfig.h"
#include "core/save/SaveCheck.h"
#include "core/save/UserData.h"

namespace {

constexpr int kDaySeconds = 86400;

// An empty table cannot tell good ids from bad, so every id passes then instead of all being
// rejected.
template <class Cfg>
bool Known(int id) {
    return CfgManager::GetCfgList<Cfg>().empty() || CfgManager::GetCfg<Cfg>(id, false) != nullptr;
}

void CheckLottery(UserData& u, SaveCheck& c) {
    // The floor is -1 here, while the counters below start at 0.
    c.AtLeast("lotteryInfo.nowFreeNum", u.lotteryInfo.nowFreeNum, -1);
    c.Within("lotteryInfo.lotteryColdTime", u.lotteryInfo.lotteryColdTime, 0, kDaySeconds);
    c.Stamp("lotteryInfo.lastFreeStartTime", u.lotteryInfo.lastFreeStartTime, 0.0);
    c.AtLeast("acLotteryInfo.everyDayCount", u.acLotteryInfo.everyDayCount, 0);
    c.AtLeast("acLotteryInfo.lotteryTotalCount", u.acLotteryInfo.lotteryTotalCount, 0);
}

void CheckSign(SignMsg& s, SaveCheck& c) {
    c.Within("signMsg.dayCount", s.dayCount, 1, GameConfig::maxSignDay);
    c.AtMost("signMsg.listExtra", s.listExtra, static_cast<size_t>(GameConfig::maxSignDay));
}

void CheckOnLine(OnLineInfo& o, SaveCheck& c) {
    c.Within("onLine.OnLineSecond", o.OnLineSecond, 0, kDaySeconds);
    c.KnownIds("onLine.ReceiveRecord", o.ReceiveRecord, [](int id) { return id; }, &Known<TimeRewardCfg>);
    c.UniqueIds("onLine.ReceiveRecord", o.ReceiveRecord, [](int id) { return id; }, [](int&, int) {});
}

// A party that runs is a known party with at most its interaction's time left.
void CheckParty(PartyInfo& p, SaveCheck& c) {
    if (p.RunId != 0 && !CfgManager::GetCfgList<PartyCfg>().empty()) c.Known("party.RunId", p.RunId, &Known<PartyCfg>, 0);
    const SenceInteractionCfg* ic = p.RunId ? CfgManager::GetCfg<SenceInteractionCfg>(p.RunId, false) : nullptr;
    // No party allows 0 alone. A running one with IcTime 600 allows 0 to 600, and one without an
    // interaction row up to a day.
    c.Within("party.RunTime", p.RunTime, 0, p.RunId == 0 ? 0 : ic ? std::max(0, ic->IcTime) : kDaySeconds);
    c.KnownIds("party.TimesList", p.TimesList, [](const PartyTimesInfo& t) { return t.Id; }, &Known<PartyCfg>);
    c.UniqueIds("party.TimesList", p.TimesList, [](const PartyTimesInfo& t) { return t.Id; },
                [](PartyTimesInfo&, const PartyTimesInfo&) {});
    c.Each("party.TimesList", p.TimesList, [&](PartyTimesInfo& t, const std::string& key) {
        const PartyCfg* row = CfgManager::GetCfg<PartyCfg>(t.Id, false);
        // Without a row the count is its own upper limit, so 3 is held to 0 to 3 and stays.
        c.Within(key + ".Times", t.Times, 0, row ? std::max(0, row->DayTimes) : t.Times);
    });
}

}  // namespace

void LiveopsRecordCheck::Register() {
    SaveCheck::Add("liveops", [](UserData& u, SaveCheck& c) {
        CheckLottery(u, c);
        CheckSign(u.signMsg, c);
        CheckOnLine(u.onLine, c);
        CheckParty(u.party, c);
    });
}
