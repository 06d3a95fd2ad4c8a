#include "jobs/UpgradeProxy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/UpgradeHooks.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/LockEnum.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"

namespace {

constexpr int kRefusedStartText = 8700001;  // "a promote is under way" toast
constexpr int kAdditionAtt = 1;             // AdditionAttType.Att
constexpr int kPromoteAtt = 2;              // AdditionType.PromoteAtt
constexpr int kConsumeCoin = 1, kConsumeAtt = 2, kConsumeItem = 3;

const std::array<const char*, 19> kAttNames = {
    "工作能力",       "体力值上限",     "心情值上限",     "好感值",        "加速值上限",
    "体力值",         "心情值",         "加速值",         "阿桃好感度",    "阿萝好感度",
    "阿墩好感度",     "阿薇好感度",     "阿朵好感度",     "回忆值",        "阿桃好感度上限",
    "阿萝好感度上限", "阿墩好感度上限", "阿薇好感度上限", "阿朵好感度上限"};

UpgradeInfo& Info() {
    return PlayerPrefsManager::userData.upgradeInfo;
}

int Constant(size_t index) {
    return CfgManager::GetDisorderlyValue(DisorderlyType::WorkAcceleration, index).value_or(0);
}

}  // namespace

void UpgradeProxy::Init() {
    InitUpgradeData();
}

void UpgradeProxy::InitUpgradeData() {
    allDataList_ = CfgManager::GetCfgList<PromoteCfg>();
    perSpeedUpConsume_ = Constant(0);
    perUpgradTimeConsume_ = Constant(1);
    resumeSpeedUpTime_ = Constant(2);
    maxSpeedUpTime_ = Constant(3);
    RefreshUnlockData();
}

int UpgradeProxy::LockFloor(const PromoteCfg& cfg) {
    if (cfg.Limit == 0) return 0;
    const LimitCfg* limit = CfgManager::GetCfg<LimitCfg>(cfg.Limit);
    return limit && !limit->limitValue1.empty() ? limit->limitValue1[0] : 0;
}

// Every open course overwrites the index, so it names the last open course, gaps or not; with no
// open course the index keeps its value.
void UpgradeProxy::RefreshUnlockData() {
    for (size_t i = 0; i < allDataList_.size(); ++i) {
        const PromoteCfg& cfg = *allDataList_[i];
        bool open = cfg.Limit == 0;
        if (!open) {
            const FloorInfo* floor = HouseProxy::GetFloorInfo(LockFloor(cfg));
            open = floor && floor->LockState == static_cast<int>(LockEnum::Open);
        }
        if (open) unlockIndex_ = static_cast<int>(i);
    }
}

// The catch-up, after every good clock read: the seconds since the last counted one come off
// (Countdown: a clock behind the stamp counts none and leaves it). A save from before the stamp
// existed falls back to the time since the start, which never ends early because the remaining
// time can only shrink.
void UpgradeProxy::InitTime() {
    UpgradeInfo& info = Info();
    if (info.startUpdateTime <= 0) {
        SetSpeedUpTime();
        return;
    }
    if (info.lastCountTime > 0) {
        if (CountDown()) PlayerPrefsManager::Save();
        return;
    }
    double now = TimeHelper::netTimeStamp;
    if (!isUpgradeOver_ && info.upgradingRemainTime > 0) {
        int before = info.upgradingRemainTime;
        double left = std::floor(info.maxTime - (now - info.startUpdateTime));
        info.upgradingRemainTime = static_cast<int>(std::clamp(left, 0.0, static_cast<double>(before)));
        if (info.upgradingRemainTime != before) PlayerPrefsManager::Save();
    }
    info.lastCountTime = now;
}

// The seconds since the course's stamp come off its time left; it is over once the time left has
// gone below 0 (the tick after the one that reached 0). True when the time left changed.
bool UpgradeProxy::CountDown() {
    UpgradeInfo& info = Info();
    double e = Countdown::Take(info.lastCountTime);
    if (isUpgradeOver_ || info.upgradingRemainTime < 0 || e < 1) return false;
    double left = info.upgradingRemainTime - e;
    if (left < 0) {
        left = 0;
        isUpgradeOver_ = true;
    }
    info.upgradingRemainTime = static_cast<int>(left);
    return true;
}

void UpgradeProxy::RefreshTime() {
    UpgradeInfo& info = Info();
    if (info.lastCountTime <= 0) info.lastCountTime = TimeHelper::netTimeStamp;  // counts from now
    bool changed = CountDown();
    if (info.isUpdating && ++startNum_ >= resumeSpeedUpTime_) {
        startNum_ = 0;
        info.upgradeSpeedUpRemainTime = std::min(info.upgradeSpeedUpRemainTime + 1, maxSpeedUpTime_);
        changed = true;
    }
    if (changed) PlayerPrefsManager::Save();
}

void UpgradeProxy::BeginUpgrade(int id) {
    const PromoteCfg* cfg = CfgManager::GetCfg<PromoteCfg>(id);
    if (!cfg) return;
    if (IsUpgrading()) {
        StateSink::instance().ShowToast(CfgManager::GetLanguage(kRefusedStartText));
        return;
    }
    if (StateHooks::GuideViewExists() && StateHooks::GuideCurStep() == kGuideFreeStartStep) {
        ConsumeAtt(*cfg, false);
        return;
    }
    if (!CommonProxy::CheckConsumeEnough(cfg->Consume, 1, true)) return;
    CommonProxy::CheckPopMoonWin(
        [id] {
            const PromoteCfg* c = CfgManager::GetCfg<PromoteCfg>(id);
            if (c && !IsUpgrading()) ConsumeAtt(*c, true);
        },
        "提升");
}

// Pays the course and starts it. A tested start pays through the cost path (which tests again and
// takes nothing when something ran short since); the tutorial's start pays each entry as far as it
// goes, the amounts stopping at 0.
void UpgradeProxy::ConsumeAtt(const PromoteCfg& cfg, bool tested) {
    if (tested) {
        if (!CommonProxy::CheckAndConsume(cfg.Consume, 1, false)) return;
    } else if (const ConsumeCfg* cost = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(cfg.Consume, 1, false)) {
        size_t n = std::min({cost->consumeType.size(), cost->itemId.size(), cost->consumeNumber.size()});
        for (size_t i = 0; i < n; ++i) {
            int item = cost->itemId[i], num = cost->consumeNumber[i];
            if (cost->consumeType[i] == kConsumeItem) ItemProxy::AddItem(item, -num);
            if (cost->consumeType[i] == kConsumeAtt) RoleProxy::AddAtt(AttOf(item), -num, false);
            if (cost->consumeType[i] == kConsumeCoin) CommonProxy::AddCoin(item == 1 ? 1 : 2, -num);
        }
    }
    if (!StartUpdating(cfg.Id, cfg.Time)) return;
    ListenerManager::Trigger(GEventType::ShowUpdatingView,
                             {std::vector<std::string>{}, CfgManager::GetLanguage(cfg.Name)});
}

bool UpgradeProxy::StartUpdating(int id, int time) {
    UpgradeInfo& info = Info();
    if (info.isUpdating) {
        engine::Log::Error("UpgradeProxy: a promote is under way; start of course " + std::to_string(id) +
                           " refused");
        return false;
    }
    info.nowUpgradeId = id;
    info.startUpdateTime = TimeHelper::netTimeStamp;
    info.lastCountTime = TimeHelper::netTimeStamp;
    info.upgradingRemainTime = info.maxTime = std::max(0, time);
    info.passSecretaryTalk = false;
    info.isUpdating = true;
    isUpgradeOver_ = false;
    SecretaryProxy::ResetLastUpgradeSecretaryData();
    PlayerPrefsManager::Save();
    return true;
}

void UpgradeProxy::RedeceSpeedUpTime(int seconds) {
    if (seconds == -1) seconds = perSpeedUpConsume_;
    UpgradeInfo& info = Info();
    info.upgradeSpeedUpRemainTime -= seconds;
    info.upgradingRemainTime -= seconds;
    if (info.isUpdating &&
        SecretaryProxy::CheckUnlockAndTakeEffect(SecretaryType::AutomaticBoostAcceleration))
        SecretaryProxy::AddUpgradeSubTime(static_cast<float>(seconds));
    info.upgradeSpeedUpRemainTime = std::max(0, info.upgradeSpeedUpRemainTime);
    if (info.upgradingRemainTime < 0) {
        info.upgradingRemainTime = 0;
        SecretaryProxy::ShowUpgradeTalk();
    }
    PlayerPrefsManager::Save();
}

void UpgradeProxy::SetSpeedUpTime() {
    Info().upgradeSpeedUpRemainTime = maxSpeedUpTime_;
    PlayerPrefsManager::Save();
}

void UpgradeProxy::CleanUpgradeData() {
    SetSpeedUpTime();
    isUpgradeOver_ = true;
    SetIsUpgrading(false);
}

void UpgradeProxy::SetIsUpgrading(bool state) {
    Info().isUpdating = state;
    PlayerPrefsManager::Save();
}

void UpgradeProxy::GiveUp() {
    SetIsUpgrading(false);
}

int UpgradeProxy::EndAmount(int value2) {
    return CommonProxy::GrantAmount(value2, static_cast<float>(nowPer_) / 100.0f + 1.0f);
}

bool UpgradeProxy::RefreshEndUI() {
    UpgradeInfo& info = Info();
    if (!info.isUpdating || info.upgradingRemainTime > 0) return false;
    isUpgradeOver_ = true;
    const PromoteCfg* cfg = CfgManager::GetCfg<PromoteCfg>(info.nowUpgradeId);
    if (!cfg) {
        SetIsUpgrading(false);
        return false;
    }
    RewardData d;
    d.isBusiness = true;
    d.rewardTitle = "提升收益";
    d.rewardDesc = TextFormat::Format("已完成提升：{0}！", {CfgManager::GetLanguage(cfg->Name)});
    d.rewardTime = TextFormat::Format("提升时间：{0}", {TimeHelper::GetFormatTime(cfg->Time)});
    d.rewardId = cfg->BaseReward;
    for (int pool : cfg->BaseReward) {
        const DropCfg* row = CommonProxy::GetDropCfgFromPool(pool);
        d.rewardNum.push_back(row && !row->value2.empty() ? EndAmount(row->value2[0]) : 0);
    }
    d.ad_type = "提升奖励";
    d.ad_scene_id = "1";
    d.videoMultiple = cfg->VideoMultiple;
    int id = cfg->Id;
    d.callBack = [id] { UpgradeHooks::OfferRandomEvent(id); };
    d.callBackOnce = true;
    OwedRewardProxy::Claim(d);
    SecretaryProxy::ShowUpgradeTalk();
    SetIsUpgrading(false);
    ListenerManager::Trigger(GEventType::TaskCountAdd, {kTaskPromoteFinished, id, 1});
    return true;
}

bool UpgradeProxy::TakeEndTalk() {
    UpgradeInfo& info = Info();
    if (!info.isUpdating || info.upgradingRemainTime > 0 || info.passSecretaryTalk) return false;
    info.passSecretaryTalk = true;
    PlayerPrefsManager::Save();
    return true;
}

bool UpgradeProxy::IsUpgrading() {
    return Info().isUpdating;
}
bool UpgradeProxy::IsUpgradingOver() {
    return Info().upgradingRemainTime <= 0;
}
int UpgradeProxy::GetUpgradingRemainTime() {
    return Info().upgradingRemainTime;
}
int UpgradeProxy::GetMaxTime() {
    return Info().maxTime;
}
int UpgradeProxy::GetUpgradingId() {
    return Info().nowUpgradeId;
}
int UpgradeProxy::GetSpeedUpTime() {
    return Info().upgradeSpeedUpRemainTime;
}

// The bands are the attribute rows that carry the promote bonus, a row once for every promote entry
// of its list; all are measured on the first band's attribute. Above the last band the last one
// holds; below the first or in a gap none does.
const AdditionCfg* UpgradeProxy::GetAdditionPercentage() {
    std::vector<const AdditionCfg*> bands;
    for (const AdditionCfg* r : CfgManager::GetCfgList<AdditionCfg>()) {
        if (r->AdditionAttType != kAdditionAtt) continue;
        for (int t : r->AdditionType)
            if (t == kPromoteAtt) bands.push_back(r);
    }
    if (bands.empty()) return nullptr;
    int v = RoleProxy::GetAtt(AttOf(bands.front()->AttType));
    for (const AdditionCfg* b : bands)
        if (b->MinAtt <= v && v <= b->MaxAtt) return b;
    return v > bands.back()->MaxAtt ? bands.back() : nullptr;
}

const AdditionCfg* UpgradeProxy::RefreshNowPer() {
    const AdditionCfg* band = GetAdditionPercentage();
    if (band && band->Percentage.size() > 1) nowPer_ = band->Percentage[1];
    return band;
}

std::string UpgradeProxy::GetAttName(int attType) {
    if (attType < kAttTypeFirst || attType > kAttTypeLast) return "";
    return kAttNames[static_cast<size_t>(attType - 1)];
}

void UpgradeProxy::Reset() {
    allDataList_.clear();
    perSpeedUpConsume_ = perUpgradTimeConsume_ = resumeSpeedUpTime_ = maxSpeedUpTime_ = 0;
    startNum_ = 0;
    isUpgradeOver_ = false;
    unlockIndex_ = -1;
    nowPer_ = 0;
    UpgradeHooks::Reset();
}
