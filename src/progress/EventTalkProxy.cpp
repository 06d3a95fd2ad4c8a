#include "progress/EventTalkProxy.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "state/HouseProxy.h"
#include "state/StateSink.h"

namespace {

template <class T>
void SortBySubid(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.subid < b.subid; });
}

// The cost at the house level: floor 1 or 2 the first entry, each floor above one entry further.
int CostForHouseLevel(const std::vector<int>& costs) {
    if (costs.empty()) return 0;
    int k = std::clamp(HouseProxy::NextUnlockFloor - 2, 0, static_cast<int>(costs.size()) - 1);
    return costs[static_cast<size_t>(k)];
}

}  // namespace

EventTalkList EventTalkProxy::GetRandomEventTalkData(int dialogueId) {
    EventTalkList out;
    for (const RandomEventsDialogueCfg* row : CfgManager::GetCfgList<RandomEventsDialogueCfg>()) {
        if (row->DialogueId != dialogueId) continue;
        out.push_back({row->RoleId, CfgManager::GetLanguage(row->Des), row->subId});
    }
    SortBySubid(out);
    return out;
}

std::vector<EventTalkOptionData> EventTalkProxy::GetRandomEventOptionData(int optionsId) {
    std::vector<EventTalkOptionData> out;
    for (const RandomEventsOptionsCfg* row : CfgManager::GetCfgList<RandomEventsOptionsCfg>()) {
        if (row->OptionsId != optionsId) continue;
        out.push_back({CfgManager::GetLanguage(row->OptionsDes), row->OptionsType, row->Conditions1,
                       CostForHouseLevel(row->Conditions2), row->DropId, row->SettlementDes,
                       row->VideoMultiple, row->subId});
    }
    SortBySubid(out);
    return out;
}

void EventTalkProxy::OpenTalkView(const RandomEventData& data, TalkCloseAction closeCallback,
                                  std::function<void()> completeCallback) {
    OpenTalkView(GetRandomEventTalkData(data.dialogue), data.options, std::move(closeCallback),
                 std::move(completeCallback));
}

void EventTalkProxy::OpenTalkView(const EventTalkList& lines, int optionID, TalkCloseAction closeCallBack,
                                  std::function<void()> completeCallback) {
    std::function<void()> openOptions = [optionID, completeCallback] {
        StateSink::instance().OpenView("RandomEventsOptionsView", {optionID});
        if (completeCallback) completeCallback();
    };
    Open(lines, std::move(closeCallBack), std::move(openOptions), true);
}

void EventTalkProxy::OpenTalkView(int talkId, TalkCloseAction closeCallback,
                                  std::function<void()> completeCallback) {
    OpenTalkView(GetRandomEventTalkData(talkId), std::move(closeCallback), std::move(completeCallback));
}

void EventTalkProxy::OpenTalkView(const EventTalkList& lines, TalkCloseAction closeCallback,
                                  std::function<void()> completeCallback) {
    Open(lines, std::move(closeCallback), std::move(completeCallback), false);
}

void EventTalkProxy::Open(const EventTalkList& lines, TalkCloseAction close, std::function<void()> complete,
                          bool hasOptions) {
    StateSink::instance().OpenView("EventTalkView",
                                   {lines, std::move(complete), std::move(close), hasOptions});
}

void EventTalkProxy::CloseTalkView(bool isOptionClose) {
    ListenerManager::Trigger(GEventType::CloseEventTalk, {isOptionClose});
}
