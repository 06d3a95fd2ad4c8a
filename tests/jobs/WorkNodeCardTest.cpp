// Job cards: the pay drawn from a pool of at most five weighted rows, the level values, the cost
// check and the unlock texts.
#include <set>

#include "JobsFixture.h"

namespace jobstest {
namespace {

class WorkNodeCardTest : public JobsTest {
protected:
    // Job 90 with one level whose pay pool 9901 has the given weights (money 10, 20, 30, ...).
    void BootPool(const std::vector<int>& weights) {
        std::string drops = Shipped("Drop.txt");
        for (size_t i = 0; i < weights.size(); ++i) {
            int sub = static_cast<int>(i) + 1;
            drops += std::to_string(990100 + sub) + "^9901^" + std::to_string(sub) + "^1^1^" +
                     std::to_string(10 * sub) + "^" + std::to_string(weights[i]) + "^0\n";
        }
        Boot({{"Work.txt", "90^1^8600001^w^w^0^3^10^1\n"},
              {"WorkLevel.txt", "9001^90^1^45^9901^10^4^6^2^60^600^5\n"},
              {"Drop.txt", drops}});
    }
    std::set<int> DrawnSubRows(int draws) {
        std::set<int> subs;
        const WorkCfg* cfg = CfgManager::GetCfg<WorkCfg>(90);
        for (int i = 0; i < draws; ++i) {
            WorkNodeData card = WorkNodeProxy::MakeCard(*cfg);
            if (!card.RewardList.empty()) subs.insert(card.RewardList[0].subId);
        }
        return subs;
    }
};

TEST_F(WorkNodeCardTest, ACardCarriesItsLevelValuesAndADrawnPayRow) {
    BootPool({1, 1, 1});
    WorkNodeData card = WorkNodeProxy::MakeCard(*CfgManager::GetCfg<WorkCfg>(90));
    EXPECT_EQ(card.Id, 90);
    EXPECT_EQ(card.WorkName, "发传单");
    EXPECT_FLOAT_EQ(card.UseTime, 45);
    EXPECT_FLOAT_EQ(card.BaseUseTime, 45);
    EXPECT_EQ(card.VideoMultiple, 3);
    EXPECT_EQ(card.IncreaseProficiency, 2);
    ASSERT_EQ(card.ConsumeNode.size(), 2u);  // mood first, then spirit
    EXPECT_EQ(card.ConsumeNode[0].itemId, static_cast<int>(AttType::Mood));
    EXPECT_EQ(card.ConsumeNode[0].consumeNumber, 4);
    EXPECT_EQ(card.ConsumeNode[1].itemId, static_cast<int>(AttType::Spirit));
    EXPECT_EQ(card.ConsumeNode[1].consumeNumber, 6);
    ASSERT_EQ(card.RewardList.size(), 1u);
    ASSERT_EQ(card.BaseRewardList.size(), 1u);
    EXPECT_EQ(card.BaseRewardList[0].subId, card.RewardList[0].subId);
    EXPECT_EQ(WorkingDataProxy::GetMoneyReward(card.RewardList), 10 * card.RewardList[0].subId);
    EXPECT_TRUE(card.AddRewardList.empty());
}

TEST_F(WorkNodeCardTest, PoolsDrawAmongTheFirstFiveRowsWithPositiveWeight) {
    struct Case {
        std::vector<int> weights;
        std::set<int> drawn;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1, 1, 1, 1000}, {1, 2, 3, 4, 5}},  // a sixth row is never part of the pool
        {{0, 5, 0, 5}, {2, 4}},                    // zero weights never win
        {{0, 0, 0}, {1}},                          // all zero: always the first row
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        BootPool(c.weights);
        EXPECT_EQ(DrawnSubRows(300), c.drawn) << c.weights.size() << " rows";
    }
}

TEST_F(WorkNodeCardTest, CostsAreCheckedInOrderAndAnAmountEqualToTheBalanceIsAffordable) {
    Boot();
    RoleProxy::SetAtt(AttType::Mood, 4);
    RoleProxy::SetAtt(AttType::Spirit, 6);
    std::vector<ConsumeData> costs = {{2, 7, 4}, {2, 6, 6}};
    EXPECT_TRUE(WorkNodeProxy::CheckEnoughConsume(costs, true));
    EXPECT_TRUE(sink.views.empty());

    RoleProxy::SetAtt(AttType::Mood, 3);
    RoleProxy::SetAtt(AttType::Spirit, 5);
    EXPECT_FALSE(WorkNodeProxy::CheckEnoughConsume(costs, true));
    EXPECT_EQ(sink.LastInts("CommonJumpView"), (std::vector<int>{107, 4}));  // mood, the first entry
    EXPECT_EQ(Att(AttType::Mood), 3);                                        // a check takes nothing
    EXPECT_EQ(Att(AttType::Spirit), 5);

    Data().money = 50;
    EXPECT_TRUE(WorkNodeProxy::CheckEnoughConsume({{1, 1, 50}}, true));
    EXPECT_FALSE(WorkNodeProxy::CheckEnoughConsume({{1, 1, 51}}, true));
    EXPECT_EQ(sink.LastInts("CommonJumpView"), (std::vector<int>{1, 51}));
    size_t popups = sink.views.size();
    EXPECT_FALSE(WorkNodeProxy::CheckEnoughConsume({{1, 9, 1}}, true));  // unknown coin
    EXPECT_FALSE(WorkNodeProxy::CheckEnoughConsume({{3, 300001, 1}}, true));  // items are not job costs
    EXPECT_EQ(sink.views.size(), popups);

    WorkNodeProxy::SubtractConsume({{2, 7, 5}, {1, 1, 20}});
    EXPECT_EQ(Att(AttType::Mood), 0);  // never below 0
    EXPECT_EQ(Data().money, 30);
}

TEST_F(WorkNodeCardTest, TheCatalogueIsOneListAndLockedJobsWordTheirConditions) {
    Boot();
    std::vector<const WorkCfg*> low, middle, high;
    WorkNodeProxy::GetWorkFormCfg(low, middle, high);
    ASSERT_GE(low.size(), 8u);
    EXPECT_TRUE(middle.empty());
    EXPECT_TRUE(high.empty());
    std::set<int> bookmarks;
    for (const WorkCfg* w : low) bookmarks.insert(w->Bookmark);
    EXPECT_EQ(bookmarks, (std::set<int>{1, 2, 3}));

    // Job 4 needs floor 2 open and a work ability of 25: two lines in the row's order.
    const LimitCfg* lim = CfgManager::GetCfg<LimitCfg>(CfgManager::GetCfg<WorkCfg>(4)->LockLimit);
    ASSERT_NE(lim, nullptr);
    EXPECT_EQ(WorkNodeProxy::GetUnlockString(*lim), "开放楼层2\n工作能力达到25\n");
    EXPECT_TRUE(CommonProxy::CheckLimit(CfgManager::GetCfg<WorkCfg>(1)->LockLimit));
    EXPECT_FALSE(CommonProxy::CheckLimit(lim->Id));

    // The page's list: open jobs first, then the first locked one, then the others.
    RoleProxy::SetAtt(AttType::AttWork, 15);  // jobs 1 to 3 open; 4 needs floor 2 as well
    int last = 0;
    std::vector<WorkNodeData> cards = WorkNodeProxy::BuildCards(&last);
    ASSERT_EQ(cards.size(), low.size());
    EXPECT_EQ(last, 3);
    using Face = WorkNodeProxy::CardFace;
    EXPECT_EQ(WorkNodeProxy::FaceOf(cards[2]), Face::Unlocked);
    EXPECT_EQ(cards[3].Id, 4);
    EXPECT_EQ(WorkNodeProxy::FaceOf(cards[3]), Face::FirstLocked);
    EXPECT_EQ(WorkNodeProxy::FaceOf(cards[4]), Face::Locked);
    WorkingDataProxy::AddWorkLevelExp(1, 12);
    EXPECT_EQ(WorkNodeProxy::CardTitle(cards[0]), "Lv.2发传单(12/30)");
    WorkingDataProxy::AddWorkLevelExp(1, 500);
    EXPECT_EQ(WorkNodeProxy::CardTitle(cards[0]), "Lv.5发传单(MAX)");

    RoleProxy::SetAtt(AttType::Mood, 3);
    EXPECT_EQ(WorkNodeProxy::GetConsumeString(7, 4), "<color=#ff0500>4</color>");
    EXPECT_EQ(WorkNodeProxy::GetConsumeString(7, 3), "3");
}

}  // namespace
}  // namespace jobstest
