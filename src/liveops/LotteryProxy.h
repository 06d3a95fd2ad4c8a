#pragma once
// The gacha's model: the prices, free draws and pools read from the Lottery table at start, the
// day's free (video) single draws and the cooldown between them kept in UserData::lotteryInfo, and
// the prizes of a draw picked from the drop pools. The game tick counts the cooldown down (also
// while the gacha page is hidden); the day reset restores the free draws.

#include <vector>

struct DropCfg;

class LotteryProxy {
public:
    struct Prize {
        int itemId = 0;
        int count = 0;
    };

    static void Init();            // binds the record, then InitLotteryData
    static void InitLotteryData();  // reads the tables; a new save gets the day's free draws
    static int GetConsumeById(int consumeId);  // consumeNumber[0] of the id's last row; 0 without one
    static bool IsLotteryUnlock();  // the first row's OpenLimit
    static bool IsLotteryRed();     // a free draw is ready
    static void RefreshLotteryColdTime();  // the first tick after start: the cooldown's time away
    static void RefreshTime();             // each tick: the cooldown countdown
    static void DayReset();
    static void RereshFreeCount();  // after a free draw was watched
    // The prizes of one draw: mult 1 one pick of the single pool; any other mult the ten draw's
    // picks from its pool, then one from the guaranteed pool. A pool without a usable row adds none.
    static std::vector<Prize> GetLotteryReardList(int mult);
    static std::vector<const DropCfg*> GetAllDropData();  // the three pools' rows, each once
    // The page's hidden gift draw, once per save: the single draw's prizes granted and the gift
    // counter spent together (saved); empty, spending nothing, when the gift was drawn already.
    static std::vector<Prize> DrawGift();

    static int GetTotalFreeNum() { return freeNum; }
    static int GetNowFreeNum();
    static int GetNowColdTime();
    static int GetOnceGoldNum() { return onceGoldNum; }
    static int GetTenGoldNum() { return tenGoldNum; }
    static bool IsLotteryCold() { return isLotteryCold; }  // true while no cooldown runs
    static void Reset();

private:
    static inline int onceGoldNum = 0, tenGoldNum = 0, freeNum = 0, freeColdTime = 0;
    static inline int lotteryOnceRewardId = 0, lotteryTenMustTimes = 0, lotteryTenMustRewardId = 0;
    static inline int lotteryTenNormalReardId = 0, lotteryTenFirstReardId = 0;
    static inline bool isLotteryCold = true, isColdTimeInit = false;
    static inline std::vector<const DropCfg*> tempNormalList, tempTenNormalList, tempTenMustList;
};
