#pragma once
// The kinds the job, idle-income and secretary models use (values as stored in the tables).

enum class BookmarkType : int { LowTime = 1, MiddleTime = 2, HighTime = 3 };

// The secretary's skills; the value is also the SecretaryCfg row id.
enum class SecretaryType : int {
    AutomaticWorkPlacingRewards = 1,  // collects idle income on a timer
    AutomaticWorkSpeedUp = 2,         // cuts time off a running job once a second
    AutomaticBoostAcceleration = 3,   // cuts time off a running promote once a second
    IncreaseWorkingIncome = 4,        // raises job pay by a percentage
};

// The task types these models count (the TaskCountAdd event).
inline constexpr int kTaskWorkFinished = 6;       // a job finished: job id, 1
inline constexpr int kTaskWorkLevelChanged = 20;  // a job's level changed: job id, 1

// Random-event offer of a finished job (RandomEventProxy::CheckRandomEvent).
inline constexpr int kScenesWork = 2;        // ScenesType.Work
inline constexpr int kRandomEventWork = 1;  // RandomEvent.WORK
