#pragma once
// Sub-records of the save record kept by the gacha, prize-lottery activity, sign-in, online-time
// and party models. Each starts with the fields read outside its owner; the owning model adds the rest.

#include "core/save/SaveJson.h"

struct LotteryInfo {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};

struct ActivityLotteryInfo {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};

struct SignMsg {
    bool haveSign = false;  // today's sign-in has been taken
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("haveSign", r.haveSign);
    }
};

struct OnLineInfo {
    int OnLineSecond = 0;  // today's online seconds
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("OnLineSecond", r.OnLineSecond);
    }
};

struct PartyInfo {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};
