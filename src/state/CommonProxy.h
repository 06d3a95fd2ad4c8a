#pragma once
// The economy rules every feature shares, and the one path through which features pay and are
// paid: whether a limit row holds, the weighted pick of one row of a drop pool and the grant of a
// row, the test and payment of a cost row, and the low-mood warning before a mood-dependent action.
//
// Limits: id 0 and an id without row both hold. Drop pools: the DropCfg rows of one dropId, grouped
// once at Init; a pool whose rows all passed their DropLimit is never filtered again. A pick uses the
// game's weighted pick (RandomWeightHelper): each row with positive weight w wins with w / total; a
// pool whose candidates all weigh 0 gives its first candidate. Grants multiply each amount in single
// precision and truncate toward zero (3 x 1.5 = 4, -4.5 gives -4), saturating at the int range.
// Costs: every entry is tested before any is taken; an entry of an unknown kind is not payable.

#include <functional>
#include <string>
#include <vector>

#include "config/CfgRows.h"

class CommonProxy {
public:
    struct DropPoolMsg {
        std::vector<const DropCfg*> list;  // table order
        long long TotalWeight = 0;
        bool IsAllAct = true;  // every row's DropLimit held at the last evaluation
    };

    static void Init();

    static bool CheckLimit(int limitId);
    static std::vector<bool> GetCheckLimitResule(int limitId);

    static const DropCfg* GetDropCfgFromPool(int dropId);
    static int GetRewardByDropId(int dropId, float multiply = 1);
    static int GetDropItemFromDropCfg(const DropCfg* dropCfg, float multiply = 1);
    static void AddCoin(int type, int value);
    static int GetDropItemNumByDropId(int dropId, float multiply = 1);
    static int GetDropItemNumFromDropCfg(const DropCfg* dropCfg, float multiply = 1);
    // value2[i] x multiply in single precision, truncated toward zero (saturating).
    static int GrantAmount(int value2, float multiply);

    static int GetCurrencyConsumeNum(int consumeId, int subId);
    static bool CheckConsumeEnough(int consumeId, int subId, bool showJumpView);
    static bool CheckAndConsume(int consumeId, int subId, bool showJumpView);
    static bool DoConsume(const ConsumeCfg* cfg);

    static void CheckPopMoonWin(std::function<void()> callback, const std::string& infoType);

    static const DropPoolMsg* GetPool(int dropId);  // nullptr for an unknown drop id
    static void Reset();
};
