#pragma once
// The car's questions answered from the tables. The car level is UserData::carID (-1 no car, 1 once
// bought, +1 per level-up) and the id of its Transportation row; the price of level L is the Consume
// row (that row's Consume group, L). A travel map opens at car level L when its limit row holds a
// car-level entry (LimitType::CarLimit) of at most L.
//
// BuyCar and LevelUp are the one way the level changes: each pays its price through the shared
// payment (which opens the get-more popup for what is missing), then moves the level by exactly one
// and saves; a second call with the level already moved pays the next price or nothing.

#include <string>
#include <vector>

enum class ConsumeType : int;
struct TransportationCfg;

class CarProxy {
public:
    static int GetCarConsume(int level, ConsumeType type);
    static int GetCarConsumeItemID(int level);
    static std::string GetCorrespondingMap(int level);
    static std::vector<int> GetAllCanTravelingMap(int level);
    static std::string GetAllCanTravelingMapString(int level);
    static bool IsMaxLevel(int level);
    static const TransportationCfg* Row(int level);  // null without one
    static int AttBonus(int level);                   // the first amount of the car's attribute row
    static std::string IconPath(int level);           // the car's picture; empty without a row

    // The first car (level 1) and the next level; true when paid and the level moved.
    static bool BuyCar();
    static bool LevelUp();
};
