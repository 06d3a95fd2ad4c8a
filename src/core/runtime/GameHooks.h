#pragma once
// Where the save manager calls into the feature models. The order of every call list is fixed here,
// once: each feature model fills its own slot when the game is put together (the boot registers
// them before PlayerPrefsManager::Init), and an empty slot is skipped. The vitality model is core's
// own and fills its slot itself.
//
//   GameHooks::SetInit(InitSlot::HouseProxy, [] { HouseProxy::Init(); });
//   GameHooks::SetSecond(SecondSlot::HouseProxy_SecondUpdate, [] { HouseProxy::SecondUpdate(); });
//   GameHooks::SetDayReset(DayResetSlot::TaskProxy_DayReset, [] { TaskProxy::DayReset(); });

#include <functional>
#include <string>

// The boot's calls between loading the record and starting the save timer, in call order.
enum class InitSlot {
    AudioMute,  // applies UserData::isMuteAudio to the audio manager (volumes 0 when set)
    GuideProxy,
    ItemProxy,
    HouseProxy,
    TaskProxy,
    RoleProxy,
    DecorateProxy,
    HouseworkProxy,
    VitalityProxy,
    UpgradeProxy,
    MemoryProxy,
    CommonProxy,
    LotteryProxy,
    ActivityLotteryProxy,
    RandomEventProxy,
    CurrencyProxy,
    RoleRewardProxy,
    SignProxy,
    OnLineProxy,
    PartyProxy,
    Count
};

// The game tick's per-second hooks, in call order.
enum class SecondSlot {
    RoleProxy_SecondUpdate,
    HouseProxy_SecondUpdate,
    LotteryProxy_RefreshLotteryColdTime,
    LotteryProxy_RefreshTime,
    RoleRewardProxy_InitRewardData,
    RoleRewardProxy_RefreshTime,
    UpgradeProxy_RefreshTime,
    HouseworkProxy_SecondUpdate,
    OnLineProxy_SecondUpdate,
    PartyProxy_SecondUpdate,
    Count
};

// The day reset's hooks, in call order.
enum class DayResetSlot {
    RoleProxy_DayReset,
    LotteryProxy_DayReset,
    TaskProxy_DayReset,
    CurrencyProxy_DayReset,
    HouseworkProxy_DayReset,
    SignProxy_SetHavSign,  // SignProxy::SetHavSign(false)
    OnLineProxy_DayReset,
    PartyProxy_DayReset,
    ActivityLotteryProxy_DayReset,
    Count
};

class GameHooks {
public:
    using Hook = std::function<void()>;
    static void SetInit(InitSlot slot, Hook hook);
    static void SetSecond(SecondSlot slot, Hook hook);
    static void SetDayReset(DayResetSlot slot, Hook hook);

    // Calls out of the money operations: the sound of a gain, and the task counter
    // (TaskProxy::AddTaskCount(type, value1, value2)).
    static void SetSoundPlayer(std::function<void(const std::string& name)> play);
    static void SetTaskCounter(std::function<void(int type, int value1, int value2)> count);

    static void RunInits();
    static void RunSecond();
    static void RunDayReset();
    static void PlaySound(const std::string& name);
    static void AddTaskCount(int type, int value1, int value2);

    static void Reset();  // empties every slot, then puts the vitality model back in its own
};
