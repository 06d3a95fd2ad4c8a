/*
 * Drives the settings window: the sound switch, the finger that points at the questionnaire, the
 * links to other pages and the redemption of codes. A code goes from the input through the list of
 * used codes to one of two service checks, and the answer comes back through OnCodeChecked to
 * DoExchangeCode, which validates everything before it grants anything. The flag checking_ is
 * raised before a check is sent and lowered when it ends, so checks do not overlap.
 */
#include "liveops/SettingView.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/skeleton/SpineHelper.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Utf8.h"
#include "liveops/HttpManager.h"
#include "progress/RandomEventProxy.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/RewardData.h"
#include "state/RoleProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr float kFullVolume = 100;  // the audio output plays anything from 1 up at full volume
constexpr const char* kHideFingerOp = "SettingView::HideFinger";

// `text` split at '|' into integers; false at the first entry that is not a whole decimal int32.
bool SplitInts(const std::string& text, std::vector<int>& out) {
    // For "12|5" the first part is "12", start moves to 3, and the last part "5" ends the loop
    // with {12, 5}. An empty text, or "12|" with its empty last part, gives false. After false,
    // out may hold the entries read so far and must not be used.
    out.clear();
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        std::string_view part(text.data() + start, (bar == std::string::npos ? text.size() : bar) - start);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Comparing end with the end of the part rejects "12a", which from_chars would accept as
        // 12; ec catches values beyond int32, such as 2147483648.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return false;
        out.push_back(value);
        if (bar == std::string::npos) return true;
        start = bar + 1;
    }
}

void Grant(const ItemCfg& item, int num) {
    // For attributes and coins the first itemValue says which one to raise, with 0 standing in for
    // an empty list; other types are added under the item's own id.
    int value = item.itemValue.empty() ? 0 : item.itemValue[0];
    if (item.itemType == static_cast<int>(ItemType::Att)) {
        RoleProxy::AddAtt(static_cast<AttType>(value), num, false);
    } else if (item.itemType == static_cast<int>(ItemType::Coins)) {
        CommonProxy::AddCoin(value, num);
    } else {
        ItemProxy::AddItem(item.Id, num);
    }
}

}  // namespace

void SettingView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // The window survives closing, so the switch is read from the user data once and keeps its own
    // state afterwards. The stored flag means muted, hence the negation.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (toggle) toggle->SetIsOnWithoutNotify(!PlayerPrefsManager::userData.isMuteAudio);
    }
    std::optional<bool> pointAtQuestion = ViewArg<bool>(data, 0);
    // No argument means an ordinary opening, so a finger left from an earlier one is hidden. An
    // explicit false leaves the finger as it is.
    if (!pointAtQuestion) {
        HideFinger();
        return;
    }
    if (!*pointAtQuestion) return;
    if (questionFingerSpine) {
        questionFingerSpine->node()->SetActive(true);
        questionFingerSpine->PlayAnim(0, kFingerAni, true);
    }
    // The event counts as complete once the window has opened for it, whether or not the
    // questionnaire is then tapped.
    if (auto event = RandomEventProxy::FindEventIDInRandomEventData(kQuestionEventId))
        RandomEventProxy::SetRandomEventComplete(*event);
    // Drops the timer of an earlier opening. If the window is opened again after 2 seconds, the
    // old timer would otherwise hide the finger 1.5 seconds later instead of the full 3.5.
    ScheduleHelper::UnSchedule(CallbackKey{this, kHideFingerOp});
    ScheduleHelper::ScheduleOnce({this, kHideFingerOp}, [this] { HideFinger(); }, kFingerSeconds);
}

void SettingView::HideFinger() {
    if (questionFingerSpine) questionFingerSpine->node()->SetActive(false);
}

void SettingView::OnClose() {
    Close(false);
}

void SettingView::OnSound(bool isOn) {
    UserData& u = PlayerPrefsManager::userData;
    u.isMuteAudio = !isOn;
    float volume = u.isMuteAudio ? 0 : kFullVolume;
    AudioManager::instance().SetVolume(volume, volume);
    PlayerPrefsManager::Save();
}

void SettingView::SwitchToInfo(int index) {
    ViewManager::OpenView(ViewType::SettingInfoView, {index});
}

void SettingView::OnBtnQuestionClick() {
    HideFinger();
    if (questionnaireUrl.empty()) {
        engine::Log::Info("SettingView: no questionnaire address (questionnaireUrl) in the settings");
        return;
    }
    if (!engine::Host::IsOpenableUrl(questionnaireUrl)) {
        engine::Log::Error("SettingView: the questionnaire address (questionnaireUrl) is not an http(s) address");
        return;
    }
    engine::Host::OpenUrl(questionnaireUrl);
}

void SettingView::OnBtnActivationCodeClick() {
    if (checking_) return;  // the code under way answers first
    std::string code = textActivationCode ? textActivationCode->text() : "";
    const auto& used = PlayerPrefsManager::userData.codeGet;
    if (std::find(used.begin(), used.end(), code) != used.end()) {
        ToastManager::ShowToast(kUsedCodeToast, ToastEnum::Tips);
        if (textActivationCode) textActivationCode->SetText("");
        return;
    }
    // Raised before the request is made: if it were raised afterwards, an end reported at once
    // would be overwritten and the box would stay blocked.
    checking_ = true;
    // The answer can arrive after the window is gone. The handle then yields null, while code is
    // captured by copy, so the reward can still be granted and stored.
    engine::Handle<SettingView> self(this);
    auto answered = [self, code](bool ok, const HttpBackData& a) { OnCodeChecked(self.get(), code, ok, a); };
    auto ended = [self] {
        if (SettingView* v = self.get()) v->checking_ = false;
    };
    // Counts characters, not bytes: 13 characters go to the exchange number check and 14 to the
    // special one, however many bytes each takes in UTF-8.
    if (engine::utf8::Length(code) <= kExchangeNumberMaxChars)
        HttpManager::CheckExchangeNumber(code, answered, ended);
    else
        HttpManager::CheckSpecialCode(code, answered, ended);
}

void SettingView::OnCodeChecked(SettingView* view, const std::string& code, bool ok, const HttpBackData& answer) {
    if (!ok) {
        ToastManager::ShowToast(answer.error_msg, ToastEnum::Tips);
        if (view && view->textActivationCode) view->textActivationCode->SetText("");
        return;
    }
    // An answer that cannot be granted leaves the code out of codeGet, so the player can enter it
    // again.
    if (!DoExchangeCode(answer)) return;
    PlayerPrefsManager::userData.codeGet.push_back(code);
    PlayerPrefsManager::Save();
}

bool SettingView::DoExchangeCode(const HttpBackData& answer) {
    std::vector<int> ids, nums;
    // Logs the reason together with both raw fields and returns false, so each check below can
    // leave in one statement.
    auto refuse = [&](const std::string& why) {
        engine::Log::Error("SettingView: the redemption answer " + why + " (base_id \"" + answer.base_id +
                           "\", num \"" + answer.num + "\"); nothing granted");
        return false;
    };
    if (!SplitInts(answer.base_id, ids)) return refuse("has a base_id that is not a '|'-separated list of integers");
    if (!SplitInts(answer.num, nums)) return refuse("has a num that is not a '|'-separated list of integers");
    if (ids.size() != nums.size()) return refuse("lists different numbers of ids and counts");
    // All rows and counts are checked in this pass and granted in the next, so a bad third entry
    // cannot leave the first two already handed out. Ids "3|7" with counts "1|2" give one of item
    // 3 and two of item 7.
    std::vector<const ItemCfg*> items;
    for (size_t i = 0; i < ids.size(); ++i) {
        const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(ids[i]);
        if (!item) return refuse("names the item " + std::to_string(ids[i]) + ", which has no row");
        if (nums[i] < 0) return refuse("has a count below 0");
        items.push_back(item);
    }
    for (size_t i = 0; i < items.size(); ++i) Grant(*items[i], nums[i]);
    RewardData reward;
    reward.isBusiness = false;
    reward.isFormCode = true;
    reward.itemIdList = ids;
    reward.itemRewardNum = nums;
    ViewManager::OpenView(ViewType::CommonRewardView, {reward});
    return true;
}

void SettingView::OnDestroy() {
    // The finger's timer holds a plain pointer to this view, so it has to be cancelled before the
    // view goes.
    ScheduleHelper::UnScheduleOwner(this);
    BaseView::OnDestroy();
}
