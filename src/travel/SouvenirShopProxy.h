#pragma once
// The souvenir shops of the route trip's ornaments (NewTravelData's shop lists, keyed by ornament
// id). A shop is stocked when the trip starts with one good from each of the map's first three
// goods pools, drawn by weight among those that suit the party; its budget is -1 until the
// tap-to-clear board's score sets it. A good is [kind, item id, amount, price, weight, budget,
// bought 0, bought 1, bought 2]; only the first good holds the budget and the bought marks.
// A slot with no good left to offer holds kind 0 and cannot be bought. No call saves by itself
// but Buy, which pays and grants once and saves.

#include <optional>
#include <vector>

struct souvenirItemDataListKey;
using SouvenirShopData = souvenirItemDataListKey;

class SouvenirShopProxy {
public:
    static constexpr int kGoods = 3;
    static constexpr int kBudget = 5, kBoughtMark = 6;
    enum Kind { Coin = 1, Attribute = 2, Item = 3 };
    enum class Buying { Bought, AlreadyBought, NotEnough, NoGood };

    static std::vector<int> GetItemPoolFromMapID(int mapId);
    static std::optional<std::vector<int>> GetItemFromPool(int pool, int budget);
    static void InitNewSouvenirShopData(int ornamentId);
    static void SetSouvenirShopScore(int ornamentId, int score);
    static void RemoveSouvenirShopData(int ornamentId);

    static SouvenirShopData* Find(int ornamentId);  // nullptr without a shop
    static const std::vector<int>& Good(const SouvenirShopData& s, int index);
    static int Budget(int ornamentId);  // -1 without a shop or before the board
    static bool IsBought(int ornamentId, int index);
    // Buys good `index` of the ornament's shop: takes its price from the budget, marks it and grants
    // it (attribute or item), then saves. A bought good, a short budget or an empty slot changes
    // nothing.
    static Buying Buy(int ornamentId, int index);

    static inline std::vector<int> savePassCollectionItemID;
};
