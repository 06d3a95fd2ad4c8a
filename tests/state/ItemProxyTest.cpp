/*
 * Drives ItemProxy::AddItem with gains, losses, zero amounts and unknown ids, then reads the
 * result back through counts, type lists and the saved item list. Each call is also judged by its
 * side effects: the raised events land in the journal, while task counts, completion checks and
 * decoration marks land in the fixture's own vectors. The last test resets and re-inits the proxy
 * over the same user data to show what is rebuilt from the save.
 */
#include "StateFixture.h"

#include <algorithm>

#include "core/events/ListenerManager.h"
#include "state/ItemType.h"

namespace statetest {
namespace {

class ItemProxyTest : public StateTest {
protected:
    // Boot comes before the listener and hooks, so the two outfits a new save receives leave no
    // trace in the vectors and a test starts from empty ones.
    void SetUp() override {
        StateTest::SetUp();
        Boot();
        // Flattens the three int arguments into one string: a gain of 2 of item 300001 reads
        // "22/300001/2".
        ListenerManager::Add(GEventType::TaskCountAdd, {{this, "task"}, [this](const EventArgs& a) {
                                 counted.push_back(std::to_string(EventArg<int>(a, 0)) + "/" +
                                                   std::to_string(EventArg<int>(a, 1)) + "/" +
                                                   std::to_string(EventArg<int>(a, 2)));
                             }});
        StateHooks::checkCompleted = [this](int t) { checked.push_back(t); };
        StateHooks::decorateNewGet = [this](int id) { newGets.push_back(id); };
        Journal({GEventType::GetNewItem, GEventType::ItemDelete, GEventType::ItemNumChanged,
                 GEventType::MoneyChange, GEventType::DiamondChange});
    }
    std::vector<std::string> counted;
    std::vector<int> checked, newGets;
};

TEST_F(ItemProxyTest, CoinItemsChangeMoneyAndDiamondOnly) {
    // A zero amount stops before any event or save request, even for a valid coin row.
    ItemProxy::AddItem(1, 0);
    ItemProxy::AddItem(2, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(PlayerPrefsManager::needSave);

    ItemProxy::AddItem(1, 250);
    ItemProxy::AddItem(2, 7);
    ItemProxy::AddItem(3, 9);  // a coin row naming no currency: ignored
    EXPECT_EQ(Data().money, 250);
    EXPECT_EQ(Data().diamond, 7);
    // Coins live in the money and diamond balances, so the item count stays 0 and no list entry is
    // made.
    EXPECT_EQ(ItemProxy::GetItemNum(1), 0);
    EXPECT_EQ(Data().itemList.size(), 2u);  // the first outfits only
    EXPECT_EQ(journal, (std::vector<std::string>{Ev(GEventType::MoneyChange), Ev(GEventType::DiamondChange)}));
    EXPECT_EQ(counted, (std::vector<std::string>{"15/1/250", "15/2/7"}));  // the coin-gain task only
    EXPECT_TRUE(checked.empty());
}

TEST_F(ItemProxyTest, GainsAndLossesKeepTheEntriesAndRaiseInOrder) {
    ItemProxy::AddItem(300001, 2);
    ItemProxy::AddItem(300001, 3);
    EXPECT_EQ(ItemProxy::GetItemNum(300001), 5);
    EXPECT_EQ(ItemProxy::GetIdListByType(ItemType::Gift), std::vector<int>{300001});
    ItemProxy::AddItem(300001, -5);  // exactly the held count: the entry goes
    EXPECT_EQ(ItemProxy::GetItemNum(300001), 0);
    EXPECT_TRUE(ItemProxy::GetIdListByType(ItemType::Gift).empty());
    // GetNewItem comes with the first gain only (0 to 2); the second (2 to 5) raises just the
    // number change. On the loss, ItemDelete precedes the number change.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           Ev(GEventType::GetNewItem, 300001), Ev(GEventType::ItemNumChanged, 300001),
                           Ev(GEventType::ItemNumChanged, 300001), Ev(GEventType::ItemDelete, 300001),
                           Ev(GEventType::ItemNumChanged, 300001)}));
    EXPECT_EQ(counted, (std::vector<std::string>{"22/300001/2", "22/300001/3", "22/300001/-5"}));
    // Each of the three calls asks for the same four checks in the same order, the loss included.
    EXPECT_EQ(checked, (std::vector<int>{8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11}));
}

TEST_F(ItemProxyTest, TakingAnItemNotHeldStillSavesRaisesAndCounts) {
    ItemProxy::AddItem(400001, -3);
    EXPECT_EQ(ItemProxy::GetItemNum(400001), 0);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    EXPECT_EQ(journal, std::vector<std::string>{Ev(GEventType::ItemNumChanged, 400001)});
    EXPECT_EQ(counted, std::vector<std::string>{"22/400001/-3"});
    // An unknown id changes nothing at all.
    journal.clear();
    // The loss above set the flag, so it must be cleared for the last check to speak for the
    // unknown id alone.
    PlayerPrefsManager::needSave = false;
    ItemProxy::AddItem(123456, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(PlayerPrefsManager::needSave);
}

TEST_F(ItemProxyTest, TypeListsKeepSavedThenGainOrderAndDecorationsAreMarkedWhenGained) {
    EXPECT_TRUE(newGets.empty());  // the first outfits entered at Init, before the hook was set
    ItemProxy::AddItem(600102, 1);
    ItemProxy::AddItem(600102, -1);
    ItemProxy::AddItem(600102, 1);
    // Two marks for three calls: losing the item marks nothing, and gaining it again after its
    // entry went counts as new.
    EXPECT_EQ(newGets, (std::vector<int>{600102, 600102}));
    EXPECT_EQ(ItemProxy::GetIdListByType(ItemType::Decoration), (std::vector<int>{600101, 600201, 600102}));

    // Reloaded from the save: the same order, nothing marked.
    ItemProxy::AddItem(500001, 4);
    newGets.clear();
    // Reset and Init leave the user data in place, so the lists and counts below can only come
    // from the saved item list.
    ItemProxy::Reset();
    ItemProxy::Init();
    EXPECT_TRUE(newGets.empty());
    EXPECT_EQ(ItemProxy::GetIdListByType(ItemType::Decoration), (std::vector<int>{600101, 600201, 600102}));
    EXPECT_EQ(ItemProxy::GetIdListByType(ItemType::Consumables), std::vector<int>{500001});
    EXPECT_EQ(ItemProxy::GetItemNum(500001), 4);

    // A saved item whose row is gone stays held by id, in no type list.
    Data().itemList.push_back({999999, 3});
    ItemProxy::Reset();
    ItemProxy::Init();
    EXPECT_EQ(ItemProxy::GetItemNum(999999), 3);
    for (int type = 1; type <= 6; ++type) {
        const auto& ids = ItemProxy::GetIdListByType(type);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 999999), 0);
    }
}

}  // namespace
}  // namespace statetest
