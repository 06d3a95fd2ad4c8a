#pragma once
// The timed travel offers and the timed trip over UserData (travelCellData, travelingData and their
// stamps), and the travel tick's own steps. Offers are built from the travel tables (map, initiator,
// party, car, ornaments, texts, discount, cost); the cost, discount and reward-factor rules serve
// the route trips too.
//
// The tick (TravelTick fills its slots from here): the catch-up applies the whole seconds since
// lastUpdataTravelTime to the offers and the running trip (a stamp in the future counts as no time
// away) and renews the stamp, so a second start right after applies nothing twice; then each second counts the offers and the trip down, fires each stop once, and makes one
// offer per offer period (DisorderlyCfg row 5; 0 never). The tick asks for no save: what it changes
// is derived again from the stamps it writes alongside, so a lost tick loses nothing.
//
// CheckRecord (at load) mends what a stored record holds out of range, with one error line each:
// a broken offer is dropped, offers beyond kMaxOffers are dropped oldest first; the trip is never dropped, its numbers are brought back in range and
// a broken stop layout is cleared for the trip window to lay out again.

#include <string>
#include <vector>

struct TravelCellData;

class TravelCellDataProxy {
public:
    static constexpr int kTeamPlayer = 1;  // the player's character leads every party
    static constexpr int kFavorOffset = 7;  // the favour of role r is attribute r + 7
    static constexpr int kMaxOffers = 10;   // the most offers stored, as many as the offer list holds

    static void CheckRecord();
    // The travel tick's steps (its slots in TravelTick): the catch-up of a start, and one second.
    static void CatchUp();
    static void UpdateTravelCellData();
    static void CheckPassItemEvent();

    // Builds one offer into `out`; false when none can be made (no open map, no initiator, no
    // party size left to draw).
    static bool InitTravelCellData(TravelCellData& out, bool passCheckFavor);
    // Appends one offer when one can be made and fewer than kMaxOffers are stored (CarStateChange),
    // then TravelCellReflesh; renews the refresh stamps either way. No save of its own.
    static void AddNewTravel();

    static int GetDiscount(int roleId, int& textId);
    static int GetTravelConsume(int consumeId, const std::vector<int>& ornaments, const std::vector<int>& team,
                                int car);
    static float GetTravelRewardAddMultiply(const std::vector<int>& ornaments, const std::vector<int>& team, int car);
    static std::string GetTravelRewardString(int mapId, const std::vector<int>& team, float factor);
    static bool IsCanTraveling(const std::vector<int>& team, int favorLimit, int car);
    static int GetUnlockMapIndex();
    static bool TravelUnlock();
    static bool HaveOldTraveling();  // a timed trip record that runs

    // The trip's ornaments of every wait span that has begun by `time` seconds.
    static std::vector<int> CheckPassItemNumByTime(float time, const TravelCellData& trip);
    static void AddPassItem(TravelCellData& trip, int id);
    // The waits of the spans already over at the trip's elapsed time.
    static float GetPassWaitTime(const TravelCellData& trip);

    static int Favor(int roleId);

private:
    static void CatchUpTrip(TravelCellData& trip, int elapsed);
    static void TickTrip(TravelCellData& trip);
    static void RefreshOffers();
    static void Count(int elapsed, bool announce);
    static int Elapsed(std::string& stamp);
};
