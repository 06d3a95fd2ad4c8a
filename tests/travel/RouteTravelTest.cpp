// The route trip model and its souvenir shops: the route drawn at a start (at most four ornaments,
// one per road point, in road order), the events and shops it holds, the result's drop and favour,
// the shop's purchases (paid and granted once), and the check of a stored trip at load.
#include <set>

#include "TravelFixture.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "state/AttType.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "state/RewardData.h"
#include "travel/NewTravelDataProxy.h"
#include "travel/SouvenirShopProxy.h"

namespace travel {
namespace {

// Map `id`'s row with the given ornament count, candidates, weights, roles and favours.
std::string MapRow(int id, int count, const std::string& ornaments, const std::string& weights,
                   const std::string& roles = "2|3|4|5|6", const std::string& favour = "3|3|3|3|3") {
    // Columns are joined with ^ and list entries with |, so the list arguments must arrive already
    // joined with |. Each caller here passes as many weights as ornaments. The favour list always
    // has five entries, because it is read by role id and not by position in the role list.
    return std::to_string(id) + "^7401^7400101^map_title_1^map_1^900^600^1|2^80|20^" + std::to_string(count) + "^" + ornaments + "^" +
           weights + "^100^7402^0^5^" + roles + "^" + favour + "^7401^1^7400201^11^3|6|9|12^20|20|30|30";
}

// The road point is the fifth column. Cases change it to put ornaments on the same point or at 0
// while the id stays the same.
std::string Ornament(int id, int road, const std::string& pool = "4101") {
    return std::to_string(id) + "^orn^0^0|0^" + std::to_string(road) + "^^0^" + pool + "^100";
}

class RouteTest : public TravelTest {
protected:
    // Each stored ornament is a pair of id and road point. This collects the second number in
    // stored order, so comparing with a fixed list checks the points and their order at once.
    static std::vector<int> Roads() {
        std::vector<int> r;
        for (const travelItemIDArr& o : NewTravelDataProxy::Data().travelItemID) r.push_back(o.value[1]);
        return r;
    }
    // A shop is three goods of nine numbers each. In a good, the first number is its kind, the
    // second what it gives, the third how much and the fourth the price. The shop's one budget
    // sits in value0[5]; the same place in the other two goods is not the budget. The third good
    // is left as an empty slot.
    static SouvenirShopData Shop(std::vector<int> g0, std::vector<int> g1 = {1, 1, 10, 5, 1, 0, 0, 0, 0}) {
        SouvenirShopData s;
        s.value0 = std::move(g0);
        s.value1 = std::move(g1);
        s.value2 = {0, 0, 0, 0, 0, -1, 0, 0, 0};
        return s;
    }
    // Keys and values are parallel lists, so both are replaced together. Any shop stored before is
    // gone, which gives each case a good that is not yet bought.
    static void PutShop(int ornament, const SouvenirShopData& s) {
        NewTravelData& d = NewTravelDataProxy::Data();
        d.souvenirItemDataListKey = {ornament};
        d.souvenirItemDataListValue = {s};
    }
};

// The map asks for six of ten equally weighted candidates, yet each seed must end with the same
// four points. The outcome therefore may not depend on which ornaments the draw picks.
TEST_F(RouteTest, TheRouteKeepsOneOrnamentPerRoadPointAtMostFourInRoadOrder) {
    std::string ten = "101|102|103|104|201|202|203|204|301|302", w = "10|10|10|10|10|10|10|10|10|10";
    Start({{"TravelMap.txt", Shipped("TravelMap.txt", {{1, MapRow(1, 6, ten, w)}})}});
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        NewTravelDataProxy::StartTraveling(1, {1, 2});
        EXPECT_EQ(Roads(), (std::vector<int>{3, 6, 9, 12})) << "seed " << seed;
    }
    // -1 stands for a party that has not gone to any point. Zero could not serve, because an
    // ornament may stand at road point 0.
    EXPECT_EQ(NewTravelDataProxy::Data().roadCoordinate, -1);
    EXPECT_EQ(NewTravelDataProxy::Data().reward, 7401);
}

TEST_F(RouteTest, ASecondOrnamentOnATakenPointIsDroppedAndCoordinateZeroIsAnOrdinaryPoint) {
    // Map 1 asks for three ornaments and has exactly three, but 101 and 102 share point 0.
    // Whichever of the two comes second is dropped and not replaced, so two ornaments remain, at 0
    // and 9.
    Start({{"TravelMap.txt", Shipped("TravelMap.txt", {{1, MapRow(1, 3, "101|102|103", "10|10|10")}, {2, MapRow(2, 0, "101", "10")}})},
           {"TravelOrnaments.txt", Shipped("TravelOrnaments.txt", {{101, Ornament(101, 0)}, {102, Ornament(102, 0)}, {103, Ornament(103, 9)}})}});
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        NewTravelDataProxy::StartTraveling(1, {1, 2});
        EXPECT_EQ(Roads(), (std::vector<int>{0, 9})) << "seed " << seed;
    }
    NewTravelDataProxy::StartTraveling(2, {1, 2});  // the map's count is 0
    // The last start on map 1 left two ornaments in the record, so an empty list also shows that a
    // new start replaces the old route.
    EXPECT_TRUE(NewTravelDataProxy::Data().travelItemID.empty());
    EXPECT_FALSE(NewTravelDataProxy::HaveAnyEvent());
}

TEST_F(RouteTest, OnlyShopEventsGetAShopWhoseBudgetWaitsForTheBoard) {
    Start();
    NewTravelDataProxy::StartTraveling(2, {1, 2, 4});  // the shipped map 2: three of its four ornaments
    // This is a reference into the save, so the checks after TravelingComplete read the cleared
    // record and not a copy taken during the trip.
    const NewTravelData& d = NewTravelDataProxy::Data();
    ASSERT_EQ(d.travelItemID.size(), 3u);
    for (const travelItemIDArr& o : d.travelItemID) {
        const RandomEventData* e = NewTravelDataProxy::GetItemEvent(o.value[0]);
        ASSERT_NE(e, nullptr) << o.value[0];
        bool shop = e->newMinigameType == NewTravelDataProxy::kShopEvent;
        EXPECT_EQ(SouvenirShopProxy::Find(o.value[0]) != nullptr, shop) << o.value[0];
        if (shop) {
            // -1 means that no score has come in yet. It differs from 0, which is a real budget
            // that can still take a free good.
            EXPECT_EQ(SouvenirShopProxy::Budget(o.value[0]), -1);
        }
    }
    NewTravelDataProxy::TravelingComplete(2);
    EXPECT_FALSE(d.isTraveling);
    // The map id outlives the trip, while the ornaments, shops and events are emptied.
    EXPECT_EQ(d.mapID, 2);
    EXPECT_TRUE(d.travelItemID.empty() && d.souvenirItemDataListKey.empty() && d.itemEventDataListKey.empty());
}

TEST_F(RouteTest, TheResultPaysFavourByRoleIdAndNoDropWithoutABonus) {
    // Favour is read at role id minus 2. Role 3 takes entry 1, which is 2, and role 5 takes entry
    // 3, which is 4; reading by position would give 1 and 2. Member 6 is not in the map's role
    // list and earns nothing. The attribute is the role id plus 7, hence 10 and 12.
    Start({{"TravelMap.txt", Shipped("TravelMap.txt", {{1, MapRow(1, 0, "101", "10", "3|5", "1|2|3|4|5")}})}});
    D().carID = -1;  // no car and no ornament: no bonus row applies
    NewTravelDataProxy::StartTraveling(1, {1, 3, 5, 6});
    int runs = 0;
    RewardData r = NewTravelDataProxy::BuildResult([&] { ++runs; });
    EXPECT_EQ(r.traveAttFavor, (std::vector<int>{10, 12}));
    EXPECT_EQ(r.traveAttNum, (std::vector<int>{2, 4}));  // RoleAttFavor[3 - 2], RoleAttFavor[5 - 2]
    // Without a bonus the two entries stay in the list with the number 0; they are not left out.
    EXPECT_EQ(r.rewardNum, (std::vector<int>{0, 0}));
    EXPECT_TRUE(r.callBackOnce);
    EXPECT_EQ(r.ad_scene_id, "8");
}

TEST_F(RouteTest, AShopPaysAndGrantsEachGoodOnce) {
    Start();
    D().newTravelData.isTraveling = true;
    using B = SouvenirShopProxy::Buying;
    struct Case {
        const char* name;
        int budget, price;
        B first;
        int budgetAfter;
    };
    // The cases sit on both sides of the price check: a budget equal to the price is enough, one
    // less is not, and a refused purchase leaves the budget as it was.
    const Case cases[] = {
        {"budget 0, price above 0", 0, 10, B::NotEnough, 0},
        {"budget 0, free good", 0, 0, B::Bought, 0},
        {"exactly the price", 30, 30, B::Bought, 0},
        {"one short", 29, 30, B::NotEnough, 29},
    };
    for (const Case& c : cases) {
        // Money starts from 0 in each case, so exactly 100 after two tries means the good was
        // granted once.
        D().money = 0;
        PutShop(102, Shop({1, 1, 100, c.price, 1, c.budget, 0, 0, 0}));
        EXPECT_EQ(SouvenirShopProxy::Buy(102, 0), c.first) << c.name;
        // A refused good stays unsold, so the second try is refused for the same reason. After a
        // success the bought mark has to stop the repeat; with the free good the budget of 0 would
        // still allow it.
        EXPECT_EQ(SouvenirShopProxy::Buy(102, 0), c.first == B::Bought ? B::AlreadyBought : B::NotEnough) << c.name;
        EXPECT_EQ(SouvenirShopProxy::Budget(102), c.budgetAfter) << c.name;
        EXPECT_EQ(D().money, c.first == B::Bought ? 100 : 0) << c.name;
    }
    EXPECT_EQ(SouvenirShopProxy::Buy(102, 2), B::NoGood);  // an empty slot
    int favour = RoleProxy::GetAtt(static_cast<AttType>(9));
    // A good of kind 2 raises an attribute where kind 1 adds an item. Here attribute 9, the favour
    // of role 2, goes up by 3.
    PutShop(102, Shop({2, 9, 3, 5, 1, 50, 0, 0, 0}));
    EXPECT_EQ(SouvenirShopProxy::Buy(102, 0), B::Bought);
    EXPECT_EQ(RoleProxy::GetAtt(static_cast<AttType>(9)), favour + 3);
    EXPECT_EQ(SouvenirShopProxy::Buy(102, 1), B::Bought);  // its mark is value0[7]
    EXPECT_TRUE(SouvenirShopProxy::IsBought(102, 1));
    // Both goods cost 5 and draw on the same budget, so 50 - 5 - 5 leaves 40, although value1 has
    // 0 at the budget's place.
    EXPECT_EQ(SouvenirShopProxy::Budget(102), 40);
}

TEST_F(RouteTest, AShopOffersRoleGoodsOnlyToTheirRoleAndEachPieceOnceWhileNotHeld) {
    std::string goods = Shipped("Commodity.txt", {{99, "99^1^0^1^3^720101^1^10^50"}});  // piece 720101 in pools 1 and 3
    Start({{"Commodity.txt", goods}});
    NewTravelData& d = D().newTravelData;
    d.mapID = 1;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        // Role 3 is left out of the party on purpose, since the shop must not offer goods bound to
        // a role that is not travelling.
        d.teamID = {1, 2};
        SouvenirShopProxy::InitNewSouvenirShopData(102);
        const SouvenirShopData& s = *SouvenirShopProxy::Find(102);
        EXPECT_NE(s.value1[1], 10) << "attribute 10 is bound to role 3, who stays home";
        // The added row lets the first and the third good both draw piece 720101, so without a
        // check between the slots some seed could offer it twice.
        EXPECT_FALSE(s.value0[1] == 720101 && s.value2[1] == 720101) << "seed " << seed;
    }
    for (int piece : {720101, 720102, 720103, 720104}) ItemProxy::AddItem(piece, 1);  // map 1's pieces
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        SouvenirShopProxy::InitNewSouvenirShopData(102);
        // With all four pieces held, the third good becomes item 300003 on each seed, so the slot
        // is filled and not left empty.
        EXPECT_EQ(SouvenirShopProxy::Find(102)->value2[1], 300003) << "the held pieces are never offered";
        EXPECT_NE(SouvenirShopProxy::Find(102)->value0[1], 720101);
    }
}

TEST_F(RouteTest, AStoredTripOutOfRangeIsMendedAndKeptRunning) {
    Start();
    NewTravelDataProxy::StartTraveling(1, {1, 2});
    NewTravelData& d = D().newTravelData;
    // The mended party keeps 2, drops 9 and puts 1 in front, which gives {1, 2}.
    d.teamID = {2, 9};
    // This entry has an id but no road point. The route was already full with four ornaments, so
    // the check has to drop it to get back to four.
    d.travelItemID.push_back({{5}});
    // A key without a value leaves the parallel lists unequal in length, so an index taken from
    // one could run past the end of the other.
    d.itemEventDataListKey.push_back(999);
    d.roadCoordinate = -7;
    d.reward = -1;
    PutShop(102, Shop({1, 1, 10, 5, 1, -4}));  // six numbers, a budget below -1
    // The damaged record goes through JSON and back, so the check sees what a load from a stored
    // save would give it.
    PlayerPrefsManager::userData = *UserData::FromJson(PlayerPrefsManager::userData.ToJson());
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](engine::LogLevel l, std::string_view s) {
        if (l == engine::LogLevel::Error) lines.emplace_back(s);
    });
    NewTravelDataProxy::CheckRecord();
    // The sink captures `lines` by reference, so it has to be removed before that list goes out of
    // scope.
    engine::Log::RemoveSink(sink);
    const NewTravelData& m = D().newTravelData;
    EXPECT_TRUE(m.isTraveling);
    EXPECT_EQ(m.teamID, (std::vector<int>{1, 2}));
    EXPECT_EQ(m.travelItemID.size(), 4u);  // map 1 takes all four ornaments
    EXPECT_EQ(m.itemEventDataListKey.size(), m.itemEventDataListValue.size());
    EXPECT_EQ(m.roadCoordinate, -1);
    EXPECT_EQ(m.reward, 0);
    ASSERT_EQ(m.souvenirItemDataListValue.size(), 1u);
    EXPECT_EQ(m.souvenirItemDataListValue[0].value0.size(), 9u);
    // The short list is filled up to nine numbers and the budget of -4 becomes -1, so the shop
    // waits for the board again.
    EXPECT_EQ(m.souvenirItemDataListValue[0].value0[5], -1);
    EXPECT_GE(lines.size(), 6u);
    // Cleared so that only the second pass counts. What the first pass wrote must satisfy the same
    // check, or each load would report the trip again.
    lines.clear();
    sink = engine::Log::AddSink([&](engine::LogLevel l, std::string_view s) {
        if (l == engine::LogLevel::Error) lines.emplace_back(s);
    });
    NewTravelDataProxy::CheckRecord();  // a sound record is left alone
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace travel
