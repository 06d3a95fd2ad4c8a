#pragma once
// Today's refills of the currencies and of spirit and mood (UserData::Currency): one free money and
// one free diamond claim a day, and a daily number of rewarded-video refills of money, diamond,
// spirit and mood. Every refill grants the DropCfg row (drop id, house level - 1) whole. Refilled
// for a new save and at every day reset. The callers show the video first and call GetLimit or
// GetAttLimit when it was watched.
//
// `type` is a CoinType (1 money; any other value counts as diamond), `aType` an AttType value.

#include <vector>

class CurrencyProxy {
public:
    static void Init();
    static void Reset();  // refills every counter (and asks for a save)
    static void DayReset();

    static int GetFreeTimes(int type);
    static void GetFree(int type);
    static int GetLimitTimes(int type);
    static void GetLimit(int type);
    static int GetAttLimitTimes(int aType);
    static int GetAttDayLimitTimes(int aType);
    static void GetAttLimit(int aType);

    static int DayLimitTimes();
    static int SpiritDropId();
    static int MoodDropId();

    static void ResetModel();  // forgets the rows read at Init (tests, restarts)
};
