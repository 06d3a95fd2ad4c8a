#pragma once
// Sub-records of the save record kept by the travel, memories and partner-reward models. Each starts
// with the fields read outside its owner; the owning model adds the rest.

#include "core/save/SaveJson.h"

struct TravelCellData {
    bool isStart = false;
    float useTime = 0;  // seconds left
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("isStart", r.isStart);
        v("useTime", r.useTime);
    }
};

struct NewTravelData {
    bool isTraveling = false;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("isTraveling", r.isTraveling);
    }
};

struct MemoryInfo {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};

struct RoleRewardInfo {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};
