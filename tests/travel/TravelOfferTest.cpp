// Building a timed offer from the shipped travel tables, and the cost, discount, reward-factor,
// reward-text and take rules of the Addition table.
#include <algorithm>

#include "TravelFixture.h"
#include "config/CfgManager.h"
#include "core/platform/GameConfig.h"
#include "engine/random/Random.h"
#include "state/RoleProxy.h"

namespace travel {
namespace {

using Offers = TravelTest;

// The row is used without a null check, so the ornament must exist in the loaded table.
int Road(int ornament) {
    return CfgManager::GetCfg<TravelOrnamentsCfg>(ornament)->RoadCoordinate;
}

TEST_F(Offers, TheFirstOfferIsFreeOnTheFirstCarAndEveryOfferHoldsTogether) {
    Start();
    GameConfig::instance.passCheckFavor = true;
    D().carID = 3;  // maps 1 to 3 open
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(static_cast<uint32_t>(seed));
        // Seeds 1 to 15 build a first trip and 16 to 30 a later one, so both branches below run.
        D().isFirstTraveling = seed <= 15;
        TravelCellData o;
        ASSERT_TRUE(TravelCellDataProxy::InitTravelCellData(o, true));
        EXPECT_GE(o.mapID, 1);
        EXPECT_LE(o.mapID, 3);
        EXPECT_EQ(o.timeLeft, 900);
        EXPECT_EQ(o.useTime, o.originalTime);
        EXPECT_EQ(o.mapUseTime, -1);
        ASSERT_GE(o.teamID.size(), 2u);
        EXPECT_LE(o.teamID.size(), 4u);
        EXPECT_EQ(o.teamID[0], 1);
        // The order of the party matters: the player comes first and the initiator second, with
        // further companions after them.
        EXPECT_EQ(o.teamID[1], o.initiator);
        std::vector<int> team = o.teamID;
        // Sorting puts equal ids next to each other, which adjacent_find needs. It works on a
        // copy, because the real order was just checked.
        std::sort(team.begin(), team.end());
        EXPECT_EQ(std::adjacent_find(team.begin(), team.end()), team.end()) << "a member twice";
        ASSERT_EQ(o.travelItemID.size(), static_cast<size_t>(CfgManager::GetCfg<TravelMapCfg>(o.mapID)->OrnamentsNum));
        // The comparison is strict, so it rules out two ornaments on one road point as well as a
        // wrong order.
        for (size_t i = 1; i < o.travelItemID.size(); ++i) EXPECT_LT(Road(o.travelItemID[i - 1]), Road(o.travelItemID[i]));
        EXPECT_NE(o.travelTitle, 0);
        if (D().isFirstTraveling) {
            EXPECT_EQ(o.transportationID, 1);
            EXPECT_EQ(o.consume, 0);
        } else {
            // With car 3 owned, a later offer asks for car 3 or better. It can therefore name a
            // car the player does not have, which IsCanTraveling turns away when the offer is
            // taken.
            EXPECT_GE(o.transportationID, 3);
            EXPECT_GT(o.consume, 0);
        }
    }
}

TEST_F(Offers, NoOpenMapNoInitiatorOrNoPartySizeLeftMakeNoOfferButRenewTheStamp) {
    // Party sizes: group 1 holds only parties of three.
    Start({{"TravelRandom.txt", "101^1^1^1^3^0^100\n1101^11^1^2^7400301^7400311^100\n"}});
    // The calls clear one obstacle at a time: first no car, then nobody with the needed favour,
    // then an offer that succeeds. That offer is stored twice to set up the last failure.
    TravelCellData o;
    EXPECT_FALSE(TravelCellDataProxy::InitTravelCellData(o, true)) << "no car: no map open";
    D().carID = 1;
    // Passing false keeps the favour requirement, which a new save does not meet; passing true
    // lifts it.
    EXPECT_FALSE(TravelCellDataProxy::InitTravelCellData(o, false)) << "nobody unlocked with the favour";
    ASSERT_TRUE(TravelCellDataProxy::InitTravelCellData(o, true));
    D().travelCellData = {o, o};  // the second-to-last has three: no size is left to draw
    D().travelCellData[0].teamID = {1, 2, 3};
    EXPECT_FALSE(TravelCellDataProxy::InitTravelCellData(o, true));
    int* cars = Count(GEventType::CarStateChange);
    int* refresh = Count(GEventType::TravelCellReflesh);
    // The clock moves on so that the new stamp cannot equal an earlier one.
    TimeHelper::netTimeStamp += 50;
    TravelCellDataProxy::AddNewTravel();
    EXPECT_EQ(D().travelCellData.size(), 2u);
    // No offer is added and no car change is raised, but the refresh still is. The renewed stamp
    // keeps the next try from following at once.
    EXPECT_EQ(*cars, 0);
    EXPECT_EQ(*refresh, 1);
    EXPECT_EQ(D().lastRefleshTravelTime, TimeHelper::GetNowTimeString());
}

TEST_F(Offers, AFullStoreMakesNoFurtherOfferButRenewsTheStamp) {
    Start();
    GameConfig::instance.passCheckFavor = true;
    D().carID = 1;
    // The store is filled to one below its limit, so the first call adds the last offer that fits
    // and the second meets the limit.
    D().travelCellData.assign(TravelCellDataProxy::kMaxOffers - 1, Offer(100));
    TravelCellDataProxy::AddNewTravel();
    ASSERT_EQ(D().travelCellData.size(), static_cast<size_t>(TravelCellDataProxy::kMaxOffers));
    // Counting starts after the offer that was added, so only the refused one is measured.
    int* cars = Count(GEventType::CarStateChange);
    TimeHelper::netTimeStamp += 50;
    TravelCellDataProxy::AddNewTravel();
    EXPECT_EQ(D().travelCellData.size(), static_cast<size_t>(TravelCellDataProxy::kMaxOffers));
    EXPECT_EQ(*cars, 0);
    EXPECT_EQ(D().lastRefleshTravelTime, TimeHelper::GetNowTimeString()) << "the next try waits a full period";
}

// Base cost 1000 at every house level; the player's role row adds 10 % and takes 5 %; a discount
// of exactly 7 % for every initiator; ornament 102 adds 1.5 to the reward factor.
std::string Rules() {
    // One discount row for each of roles 2 to 6. Role 2, for example, gets row 102 on attribute 9
    // with the range 7|8. The upper end is not drawn, so the discount is always 7.
    std::string a;
    for (int role = 2; role <= 6; ++role)
        a += std::to_string(100 + role) + "^1^" + std::to_string(role + 7) + "^0^9999^5|0^7|8^7400402^0\n";
    a += "201^4^1^0^0^0|4^0|10^0^0\n202^4^1^0^0^0|4^0|-5^0^0\n203^2^102^0^0^3|0^15|0^0^0\n";
    return a;
}

TEST_F(Offers, CostDiscountAndRewardFactorFollowTheAdditionRows) {
    std::map<int, std::string> base;
    // House levels 0 to 6 all get the same base, so the expected costs do not depend on the level
    // of the save.
    for (int k = 0; k <= 6; ++k) base[740200 + k] = std::to_string(740200 + k) + "^7402^" + std::to_string(k) + "^1^1^1^1000";
    Start({{"Addition.txt", Rules()}, {"Consume.txt", Shipped("Consume.txt", base)}});
    // The two percentages are summed before they are applied: 10 - 5 = 5, and 1000 plus 5 % is
    // 1050.
    EXPECT_EQ(TravelCellDataProxy::GetTravelConsume(7402, {}, {1, 2}, 1), 1050);
    EXPECT_EQ(TravelCellDataProxy::GetTravelConsume(7402, {}, {2, 3}, 1), 1000) << "no row applies";
    EXPECT_FLOAT_EQ(TravelCellDataProxy::GetTravelRewardAddMultiply({101, 102}, {1, 2}, 1), 1.5f);
    // The factor is the share added to the reward, so 0 means the plain reward and not none.
    EXPECT_FLOAT_EQ(TravelCellDataProxy::GetTravelRewardAddMultiply({101}, {1, 2}, 1), 0);
    GameConfig::instance.passCheckFavor = true;
    D().carID = 1;
    // A first offer is free, which would leave no cost for the discount to act on.
    D().isFirstTraveling = false;
    TravelCellData o;
    ASSERT_TRUE(TravelCellDataProxy::InitTravelCellData(o, true));
    EXPECT_EQ(o.discount, 7);
    EXPECT_EQ(o.discountInfo, 7400402);
    EXPECT_EQ(o.consume, 976);  // trunc(93 x 1050 x 0.01)
}

TEST_F(Offers, TheShippedDiscountBandDrawsFromItsRangeAndTheRewardTextScalesByTheFactor) {
    Start();
    RoleProxy::SetAtt(AttType::AttFavor1, 50);  // role 2 in the 30-79 band: 5 to 9 %
    // The draw is random, so it is repeated to test both ends of the band.
    for (int i = 0; i < 40; ++i) {
        int text = 0;
        int d = TravelCellDataProxy::GetDiscount(2, text);
        EXPECT_GE(d, 5);
        EXPECT_LE(d, 9);
        EXPECT_EQ(text, 7400402);
    }
    // Map 1: favour 3 per companion, 1000 money and 2 diamonds; a factor of 1 doubles each.
    std::string text = TravelCellDataProxy::GetTravelRewardString(1, {1, 2, 9}, 1.0f);
    // Each number is multiplied by 1 + factor: favour 3 becomes 6, money 1000 becomes 2000 and
    // diamonds 2 become 4. Members 1 and 9 add no favour entry, and each entry ends with a space.
    EXPECT_EQ(text, CfgManager::GetRoleAttLanguage(9) + "+6 金币+2000 钻石+4 ");
}

TEST_F(Offers, AnOfferIsTakenOnlyWithTheCarAndTheCompanionsFavour) {
    Start();
    D().carID = 2;
    // The arguments below are the party, the favour needed and the car needed. Having exactly the
    // needed favour is enough: 10 passes for 10 and fails for 11.
    RoleProxy::SetAtt(AttType::AttFavor2, 10);  // role 3
    EXPECT_TRUE(TravelCellDataProxy::IsCanTraveling({1, 2, 3}, 10, 2));
    EXPECT_FALSE(TravelCellDataProxy::IsCanTraveling({1, 2, 3}, 11, 2)) << "a companion short of favour";
    EXPECT_TRUE(TravelCellDataProxy::IsCanTraveling({1, 2}, 99, 2)) << "the initiator is no companion";
    EXPECT_FALSE(TravelCellDataProxy::IsCanTraveling({1, 2}, 0, 3)) << "a better car than owned";
    GameConfig::instance.passCheckFavor = true;
    // The flag lifts both limits at once, since here the favour falls short and car 3 is better
    // than the one owned.
    EXPECT_TRUE(TravelCellDataProxy::IsCanTraveling({1, 2, 3}, 99, 3));
}

}  // namespace
}  // namespace travel
