#pragma once
// Item kinds (the itemType column of ItemCfg) and the two currencies. Items 1 and 2 are the money
// and diamond items: their ids equal the CoinType values.

enum class ItemType : int {
    Coins = 1,  // itemValue[0] is a CoinType
    Collection = 2,
    Gift = 3,
    Consumables = 4,
    Att = 5,         // itemValue[0] is an AttType
    Decoration = 6,  // outfits and room skins
};

enum class CoinType : int { Money = 1, Diamond = 2 };
