#pragma once
// The kinds that the limit, drop and cost rows use (LimitCfg.limitType, DropCfg.dropType,
// ConsumeCfg.consumeType), values as stored.

enum class LimitType : int {
    None = 0,  // the position holds no condition
    Att = 1,
    Floor = 2,
    PartLv = 3,
    RoomLimit = 4,
    FloorLimit = 5,
    CarLimit = 6,
    EvevtLimit = 7,
    TaskLimit = 8,
    WorkLimit = 9,
    WorkOpenLimit = 10,
    VidioLimit = 11,
};

enum class DropType : int { GameCoin = 1, Att = 2, Item = 3 };

enum class ConsumeType : int { Coin = 1, Att = 2, Item = 3 };
