#pragma once
// The single entry point for rewarded videos and analytics reports. Picks the wrapper (the desktop
// CommonSDK here) and forwards to it, adding a gate that accepts at most one video request per
// 3 s of scaled game time, and the catalogue of rewarded-video placements.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/platform/CommonSDK.h"

// A place in the game that offers a rewarded video: its name and its scene id (not unique).
struct VideoPlacement {
    const char* name;
    const char* sceneId;
};

namespace VideoPlacements {
inline constexpr VideoPlacement Upgrade{"提升奖励", "1"};
inline constexpr VideoPlacement Work{"打工奖励", "2"};
inline constexpr VideoPlacement RandomEvent{"随机事件奖励", "3"};
inline constexpr VideoPlacement MiniGamePass{"小游戏通关奖励", "5"};
inline constexpr VideoPlacement MiniGameGrade{"小游戏评级奖励(一次性)", "6"};
inline constexpr VideoPlacement TaskBox{"任务宝箱奖励", "7"};
inline constexpr VideoPlacement Travel{"旅游奖励", "8"};
inline constexpr VideoPlacement BuildProgress{"住所建筑进度奖励", "9"};
inline constexpr VideoPlacement PhotoWall{"回忆照片墙奖励", "10"};
inline constexpr VideoPlacement CollectionHouse{"回忆藏品屋奖励", "11"};
inline constexpr VideoPlacement SpiritRefill{"体力回复", "12"};
inline constexpr VideoPlacement MoodRefill{"心情回复", "13"};
inline constexpr VideoPlacement SpeedUpRefill{"加速值恢复", "14"};
inline constexpr VideoPlacement GetMoney{"金币获取", "15"};
inline constexpr VideoPlacement GetDiamond{"钻石获取", "16"};
inline constexpr VideoPlacement BuildSpeedUp{"建筑加速", "17"};
inline constexpr VideoPlacement GetItem{"道具不足获取", "18"};
inline constexpr VideoPlacement LotteryDraw{"广告抽奖", "19"};
inline constexpr VideoPlacement TravelSpeedUp{"旅游加速", "20"};
inline constexpr VideoPlacement MemoryReward{"回忆奖励", "20"};
inline constexpr VideoPlacement PlacedReward{"放置奖励", "21"};
inline constexpr VideoPlacement SignReward{"签到奖励", "21"};
inline constexpr VideoPlacement OnLineReward{"在线奖励", "22"};
inline constexpr VideoPlacement HouseworkReward{"劳动奖励", "23"};
inline constexpr VideoPlacement HireSecretary{"聘用管家", "24"};
inline constexpr VideoPlacement AccumulateReward{"实物抽奖奖励", "25"};
inline constexpr VideoPlacement None{"", ""};
// Shown-button name of a won eating battle of a travel event (its button still requests MiniGamePass).
inline constexpr const char* EatingBattlePassShown = "旅游对战通关奖励";
}  // namespace VideoPlacements

class Platform {
public:
    static constexpr float kVideoGateSeconds = 3.0f;
    static constexpr float kRegisterDelaySeconds = 20.0f;  // the activity registration after the start

    static inline std::unique_ptr<CommonSDK> commonSDK;  // the wrapper chosen by Init
    static inline bool isCanClick = true;                // a video request is accepted
    static inline float startTime = 0;                   // scaled seconds since the gate closed

    // Chooses and starts the wrapper, and hooks the gate timer into the frame (Update phase). Then
    // schedules the activity registration (BootFeatures::calls.playerRegister) once, 20 s of game
    // time later, when it is set.
    static void Init(const std::function<void()>& callBack);

    // Requests a rewarded video. Inside the gate the request is dropped: no report, no callback.
    static void CreateRewardVideo(const std::function<void(bool)>& callBack, const std::string& strParam1,
                                  const std::string& strParam2);
    static void CreateRewardVideo(const std::function<void(bool)>& callBack,
                                  const VideoPlacement& placement) {
        CreateRewardVideo(callBack, placement.name, placement.sceneId);
    }
    static void OnCreateRewardVideoCb(bool bSuc);

    static void ReportGameInit(int initId, const std::string& initName, int initResult);
    static void ReportGameGuide(int id, const std::string& desc);
    static void ShowVideoButton(const std::string& param);
    static void VideoBtnClick(const std::string& param);
    static void ReportMiniGame(const std::string& gameName, const std::string& result);
    static void ReportKuaiShou(const std::string& param);
    static void ReportKuaiShou();
    static void ReportTurnTableShow(const std::string& param);
    static void ReportTurnTableReward(const std::string& type, int id);
    static void ReportCaiDan(const std::string& name);
    static void ReportMontitor(const std::optional<std::string>& EventName,
                               const std::optional<std::string>& paramJson);
    static void CreateFullScreenVideoAd();
    // Applies UserData::isExpressAD to the wrapper's personalised-ads switch (the desktop has none).
    static void SetExpressAD();

    // The text with each of / ? % # & ! = replaced by '-'.
    static std::string FormatString(std::string desc);
    // Height / width above 1.7777778 (taller than 16:9).
    static bool isLongScreen(float width, float height);
    static bool isLongScreen();  // of the game window (or the offscreen picture) as it is now

    // The gate timer: while closed, counts scaled frame time and reopens after 3 s.
    static void Update();
    static void Reset();  // no wrapper, gate open, frame hook removed

private:
    static inline int hookId_ = -1;
};
