#pragma once
// Sub-records of the save record kept by the gacha, prize-lottery activity, sign-in, online-time
// and party models. Each starts with the fields read outside its owner; the owning model adds the rest.

#include <vector>

#include "core/save/SaveJson.h"

struct LotteryInfo {
    int nowFreeNum = -1;           // free (video) single draws left today; -1 until the first start
    int lotteryColdTime = 0;       // seconds of cooldown left before the next free draw
    double lastFreeStartTime = 0;  // network-clock stamp at which the running cooldown began
    bool isFirstLottery = true;    // set again at every day reset
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("nowFreeNum", r.nowFreeNum);
        v("lotteryColdTime", r.lotteryColdTime);
        v("lastFreeStartTime", r.lastFreeStartTime);
        v("isFirstLottery", r.isFirstLottery);
    }
};

struct ActivityLotteryInfo {
    bool isUnlock = false;              // the unlock condition has passed once and was reported
    int everyDayCount = 0;              // draws made today (paid and free); cleared by the day reset
    int lotteryTotalCount = 0;          // draws made in all
    std::vector<bool> rewardGetList;    // one flag per draw milestone: its reward has been claimed
    bool isAmuMoneyExchanged = false;   // the end-of-activity conversion has been claimed
    bool isFirstLottery = true;         // the rules page has not yet been shown by itself
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("isUnlock", r.isUnlock);
        v("everyDayCount", r.everyDayCount);
        v("lotteryTotalCount", r.lotteryTotalCount);
        v("rewardGetList", r.rewardGetList);
        v("isAmuMoneyExchanged", r.isAmuMoneyExchanged);
        v("isFirstLottery", r.isFirstLottery);
    }
};

struct SignMsg {
    bool haveSign = false;     // today's sign-in has been taken
    int dayCount = 1;          // the board day to claim next, 1 to GameConfig::maxSignDay
    bool isFirstRound = true;  // the first round's rewards; later rounds use the second set
    std::vector<bool> listExtra;  // one flag per board day, filled once by SignProxy::Init
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("haveSign", r.haveSign);
        v("dayCount", r.dayCount);
        v("isFirstRound", r.isFirstRound);
        v("listExtra", r.listExtra);
    }
};

struct OnLineInfo {
    int OnLineSecond = 0;            // today's online seconds
    std::vector<int> ReceiveRecord;  // ids of the TimeReward rows claimed today
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("OnLineSecond", r.OnLineSecond);
        v("ReceiveRecord", r.ReceiveRecord);
    }
};

struct PartyTimesInfo {
    int Id = 0;     // the Party row
    int Times = 0;  // times left today
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("Id", r.Id);
        v("Times", r.Times);
    }
};

struct PartyInfo {
    int RunId = 0;    // the running party; 0 when none runs
    int RunTime = 0;  // its seconds left
    std::vector<PartyTimesInfo> TimesList;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("RunId", r.RunId);
        v("RunTime", r.RunTime);
        v("TimesList", r.TimesList);
    }
};
