#pragma once
// The tutorial's content: the walk spots and zoom of the opening, the dialogue of each talk step,
// the tip of each step group (a LanguageCfg text, 9600000 + group, and the tip box's height), the
// furniture part of step 40300 (the house document's), the trigger numbers of the later sequences
// and the item that step 70400 takes away. `instance` holds the shipped values; Check() lists what
// the loaded tables lack.

#include <map>
#include <string>
#include <vector>

#include "progress/GuideTalkIds.h"

class GuideConfig {
public:
    static inline constexpr int kTipTextBase = 9600000;

    std::string GuideTGPos_1 = "Guide_TG_1", GuideTGPos_2 = "Guide_TG_2", GuideTGPos_3 = "Guide_TG_3";
    float CameraOrthographicSize = 5.2f;  // the opening's zoom
    float WaitTime = 1.0f;                // before the first dialogue of 20200
    int GuideTalkId_202 = GuideTalkIds::kTalk202;
    int GuideTalkId_401 = GuideTalkIds::kTalk401;
    int GuideTalkId_407 = GuideTalkIds::kTalk407;
    int GuideTalkId_501 = GuideTalkIds::kTalk501;
    int GuideTalkId_601 = GuideTalkIds::kTalk601;
    int GuideTriggerNum_501 = 4;   // main-chain tasks finished before 50100
    int GuideTriggerNum_601 = 8;
    int GuideTriggerNum_701 = 10;
    int GuideTriggerMoney_701 = 300;  // the WC room's price
    int GuideTriggerNum_721 = 15;
    int Guide_705_ItemId = 300005;
    // GuideTips_Y_<group>: the tip box's local height of each group that shows a tip.
    std::map<int, int> GuideTips_Y;

    static GuideConfig instance;
    static GuideConfig Shipped();  // the shipped values (Reset puts them back)

    // GuideTips_<group>: the tip's text (empty text, logged, for a group without one).
    std::string Tips(int group) const;
    int TipsY(int group) const;
    // The furniture part of step 40300: the house document's tutorial part.
    static int GuidePartId_403();
    // Every text id the tips read (for the content linter).
    std::vector<int> TipTextIds() const;
    // What the loaded tables lack: tips without text, talks without their lines; empty when sound.
    std::vector<std::string> Check() const;
};
