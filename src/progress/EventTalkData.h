#pragma once
// The records the dialogue player plays: a line and an answer option of a random event.

#include <functional>
#include <string>
#include <vector>

struct EventTalkData {
    int roldID = 0;  // the speaking character's role id, 1 based
    std::string talkString;
    int subid = 0;  // order
};

struct EventTalkOptionData {
    std::string optionString;
    int optionType = 0;
    int conditions1 = 0;
    int conditions2 = 0;  // the cost for the house level
    int dropId = 0;
    int resultStingID = 0;  // language id of the result text
    int multiple = 0;       // video multiple
    int subid = 0;          // order
};

using EventTalkList = std::vector<EventTalkData>;
// Run once when the dialogue window closes: true when an option was chosen.
using TalkCloseAction = std::function<void(bool isOptionClose)>;
