#pragma once
// Builds the lines and answer options of a dialogue from the content tables and opens and closes
// the dialogue window (EventTalkView, through StateSink).
//
// The window's payload: [EventTalkList lines, std::function<void()> completion (may be empty),
// TalkCloseAction close action (optional), bool the dialogue has options (optional, false)].

#include <functional>

#include "core/save/records/ProgressRecords.h"
#include "progress/EventTalkData.h"

class EventTalkProxy {
public:
    // The rows of RandomEventsDialogueCfg with this DialogueId, by subId; empty when there is none.
    static EventTalkList GetRandomEventTalkData(int dialogueId);
    // The rows of RandomEventsOptionsCfg with this OptionsId, by subId. The cost is the entry of
    // Conditions2 at the house level (NextUnlockFloor - 2, clamped to the list); 0 for an empty list.
    static std::vector<EventTalkOptionData> GetRandomEventOptionData(int optionsId);

    // Plays the event's dialogue; when it ends the event's options window opens.
    static void OpenTalkView(const RandomEventData& data, TalkCloseAction closeCallback,
                             std::function<void()> completeCallback);
    // Plays the lines; when they end the options window opens with optionID, then completeCallback runs.
    static void OpenTalkView(const EventTalkList& lines, int optionID, TalkCloseAction closeCallBack,
                             std::function<void()> completeCallback);
    // Plays the lines of dialogue talkId without options.
    static void OpenTalkView(int talkId, TalkCloseAction closeCallback,
                             std::function<void()> completeCallback);
    static void OpenTalkView(const EventTalkList& lines, TalkCloseAction closeCallback,
                             std::function<void()> completeCallback);
    // Raises CloseEventTalk [bool isOptionClose]: the window closes and its close action gets the flag.
    static void CloseTalkView(bool isOptionClose);

private:
    static void Open(const EventTalkList& lines, TalkCloseAction close, std::function<void()> complete,
                     bool hasOptions);
};
