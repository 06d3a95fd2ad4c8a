#pragma once
// The prize-lottery activity's model over UserData::acLotteryInfo, the two activity items (the draw
// ticket and the activity coin) and the activity's tables. Unlike the rest of the game its dates are
// compared with the device's own clock (local date and time); only the daily draw count follows the
// network clock, through the game's day reset. The windows: ActivityCfg row 1 (the activity, the
// rules and the mailing address stay reachable) and the first ActivityLottery row (draws). Every
// change asks for a save.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ActivityLotteryCfg;
struct ActivityLotteryInfo;
struct ExchangeCfg;

class ActivityLotteryProxy {
public:
    static constexpr int kAmuMoney = 200001;     // the activity coin (阿木币)
    static constexpr int kLotteryCard = 200002;  // the draw ticket
    static constexpr int kActivityRow = 1;       // the ActivityCfg row of the activity
    static constexpr int kDailyLimit = 11;       // draws a day, free bonus draws included
    static constexpr int kBonusEvery = 5;        // every fifth draw brings a free one
    static constexpr int kRewardCoins = 1, kRewardGoods = 2, kRewardCash = 3;  // ActivityLotteryType

    // A date window in device-local seconds: open <= now < end.
    struct Window {
        int64_t open = 0, end = 0;
        bool Contains(int64_t t) const { return open <= t && t < end; }
    };
    struct Milestone {
        int count = 0;   // draws needed
        int dropId = 0;  // the reward's DropCfg pool
    };
    // What the end-of-activity conversion pays for the coins and tickets held.
    struct Conversion {
        int coins = 0, tickets = 0;
        int gold = 0, diamond = 0;
    };

    // Binds the record and reads the tables' dates (a bad date is logged naming its row and leaves
    // that window closed). A stored count below 0 starts at 0 (logged); the milestone flags get one
    // unclaimed flag per milestone when empty, and flags for milestones added since.
    static void Init();
    static void DayReset();  // everyDayCount = 0
    // The first registration with the activity service: the conversion, the total and every
    // milestone flag start over (one flag per milestone).
    static void ResetForRegister();

    static void AddLotteryCardCount(int num);
    static int GetLotteryCardCount();
    static void AddAmuMoney(int num);
    static int GetAmuMoney();
    static bool CheckAmuMenoeyEnough(int id, int num);
    static void AddLotteryTotalCount();  // total + 1, today + 1
    static int GetLotteryTotalCount();
    static int GetEveryDayCount();

    static bool IsRewardByIndex(int index);      // past the end: not claimed
    static void SetRewardGetByIndex(int index);  // past the end: ignored
    static std::vector<Milestone> Milestones();  // DisorderlyCfg 21 counts with the 22 pools
    // Marks milestone `index` claimed when it is reached and not yet claimed; false otherwise.
    static bool ClaimMilestone(int index);

    static std::vector<const ActivityLotteryCfg*> GetLotteryData();  // today's prize slots
    static int ActivityDayIndex();  // whole days since the draw window opened (toward zero)
    static bool IsInActivityTime();
    static bool IsInLotteryTime();
    static bool IsBiggerThanLotteryTime();
    static bool IsActivityLotteryUnlock();
    static std::optional<Window> ActivityWindow() { return _activityWindow; }
    static std::optional<Window> LotteryWindow() { return _lotteryWindow; }
    // From the house model at each room unlock: once the open limit passes, marks the activity
    // unlocked and reports it to the service (once; the window repeats the report until confirmed).
    static void PlayerUnlock();
    static bool isAnyTaskComplete();
    static bool IsAnyExchagneEnough();
    static bool CanExchange(const ExchangeCfg& row);
    // Pays and grants one exchange offer when it is affordable; false (nothing changed) otherwise.
    static bool Exchange(const ExchangeCfg& row);

    // The draw in flight, kept here so no window can lose or repeat it. SendDraw holds back a paid
    // draw's ticket (it stays in the save until the answer spends it, so a quit while the draw
    // waits loses nothing; a free draw needs an earned bonus draw) and keeps the prize slots shown now;
    // one draw waits at a time. Returns the draw's token, 0 when refused (one waits already, no
    // ticket, no bonus draw).
    static int SendDraw(bool isFree);
    static bool DrawWaiting() { return _sent.has_value(); }
    // The service's answer to draw `token`: counted, the prize looked up in the slots kept at
    // sending, a coin prize granted, a free draw's bonus spent; reaching a multiple of five earns
    // one bonus draw (once per multiple). A draw given up earlier still counts once (its ticket taken
    // again when one is held). Null when the token is unknown or the prize is none of the slots.
    static const ActivityLotteryCfg* AnswerDraw(int token, int prizeId);
    // The draw failed, or waited too long: its ticket is free again (a late answer still counts).
    static void FailDraw(int token);
    // A free bonus draw is earned, not yet made, and no draw waits.
    static bool BonusDrawReady() { return _bonusDraws > 0 && !_sent; }

    // The home page's button: shown, its red dot, and which window a tap opens.
    static bool IsMainBtnAct();
    static bool IsMainBtnRed();
    static bool HasLeftover();  // coins or tickets held
    static Conversion GetConversion();
    // Pays the conversion once and takes every coin and ticket; false when already claimed.
    static bool ClaimConversion();

    static ActivityLotteryInfo& Info();
    // "2026-01-01 00:00:00" as local seconds; nothing for another form or an impossible date.
    static std::optional<int64_t> ParseDate(const std::string& text);
    static int64_t Now();  // the device's local date-time in seconds
    static void Reset();

private:
    static std::optional<Window> ReadWindow(const std::string& table, int id, const std::string& open,
                                            const std::string& end);
    static inline std::optional<Window> _activityWindow, _lotteryWindow;
    struct SentDraw {
        int token = 0;
        bool isFree = false;
        std::vector<const ActivityLotteryCfg*> slots;  // today's slots when the draw was sent
    };
    static const ActivityLotteryCfg* Settle(const SentDraw& draw, int prizeId);
    static inline std::optional<SentDraw> _sent, _givenUp;
    static inline int _nextToken = 0;
    static inline int _bonusDraws = 0;      // free bonus draws earned and not yet made
    static inline int _bonusCountedAt = 0;  // the total whose bonus draw was counted
};
