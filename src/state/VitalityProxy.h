#pragma once
// Keeps the record's vitality topped up on the device clock: one point per _cdSceond seconds, up to
// MaxVal. The time of the last refill is stored as device date-time text ("YYYY-MM-DD HH:MM:SS",
// local time) in UserData::lastGetVitalityTime.

#include <optional>
#include <string>

#include "core/save/PlayerPrefsManager.h"

class VitalityProxy {
public:
    static inline int& MaxVal = PlayerPrefsManager::vitalityMax;  // the cap of AddVitality
    static inline int _cdSceond = 1;

    // On the run that created the record: stamps now and brings vitality to MaxVal. Then, every run,
    // schedules UpdataGetVitality every 0.1 s.
    static void Init();
    static void UpdataGetVitality();

    static std::string FormatDateTime(long long localSeconds);
    static std::optional<long long> ParseDateTime(const std::string& text);  // local seconds
    static void Reset();
};
