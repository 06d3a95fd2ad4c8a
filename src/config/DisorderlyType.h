#pragma once
// The ids of the numbered game constants (DisorderlyCfg rows). Read them through
// CfgManager::GetDisorderlyValue, which checks the row and the index.

enum class DisorderlyType {
    WorkAcceleration = 1,
    MoodTime = 2,
    SpiritTime = 3,
    BuildAd = 4,
    TravelCd = 5,
    RecallValueMax = 6,
    FavorSection = 7,
    FavorName = 8,
    DailyTask = 9,
    FreeCurrency = 10,
    AdvertisingCurrency = 11,
    VideoTrength = 12,
    VideoFeeling = 13,
    TravelSpeed = 14,
    FavorMax = 15,
    RoleRewardTime = 16,
    BuildInteractiveLimit = 17,
    SecretaryLimit = 18,
    BuildInteractiveTime = 19,
    DresUpLimit = 20,
    ActivityLotteryTimes = 21,
    ActivityLotteryReward = 22,
};
