#pragma once
// The online-time rewards' model over UserData::onLine: the game tick counts today's seconds up to
// the largest Time of the TimeReward rows, and each row pays its drop once a day when the count has
// reached its Time (through the shared reward popup, a video triples it). The day reset starts the
// count and the claims over, forgetting rewards reached but not claimed.
// Online time is time played: the game tick counts each played second once (the play clock,
// Countdown.h); time away (the game closed, asleep, or its frames stopped) and readings of the
// network clock never count.

#include <vector>

struct OnLineInfo;
struct TimeRewardCfg;

class OnLineProxy {
public:
    static constexpr int kButtonGuideStep = 45400;  // the home button waits for this tutorial step
    static constexpr int kVideoMultiple = 3;

    // Binds the record and reads the rows: a negative stored count starts at 0; ids claimed twice
    // or without a row are dropped (each logged).
    static void Init();
    static void SecondUpdate();  // one second, below the cap only; each second asks for a save
    static void DayReset();      // no save of its own: the day reset saves after its calls
    static int OnLineSecond();
    static bool IsReceived(int id);
    // Claims row `id` and opens the reward popup. Refused (false) when the id has no row, was
    // claimed today or its Time is not reached today (a cell left shown across the day reset).
    static bool GetReward(int id);
    static bool IsMainBtnRedPoint();  // a row not claimed today has been reached
    static bool IsMainBtnAct();       // step 45400 done and a row still to claim today
    static void AddOnLineSecond(int n);  // the debug panel's: no cap

    static int MaxCount() { return _maxCount; }
    static int MaxSecond() { return _maxSecond; }
    static void Reset();

private:
    static OnLineInfo& Info();
    static inline int _maxCount = 0, _maxSecond = 0;
};
