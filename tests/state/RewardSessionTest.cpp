/*
 * Drives reward sessions through their steps (Open, then VideoWatched or Got, then End) and reads
 * the results back from the shared save record and the models. Business rewards change money,
 * items and attributes, while text rewards only yield lines to show. Expected numbers come from
 * the small Drop and Item tables of the fixture, so a changed row there changes the results here.
 * The last test stands apart: it checks the text formatter without booting any models.
 */
#include "StateFixture.h"

#include "engine/core/Log.h"
#include "state/ContentFormat.h"
#include "state/RewardSession.h"

namespace statetest {
namespace {

class RewardSessionTest : public StateTest {
protected:
    // The base set-up has to run first: it resets everything, so tables loaded before it would not
    // be the ones the test asked for.
    void SetUp() override {
        StateTest::SetUp();
        Boot();
    }
    // A business reward of drop 5003 (1,000 money), multiple m, counting its callbacks.
    RewardData Money(int m) {
        RewardData d;
        d.isBusiness = true;
        d.rewardId = {5003};
        d.videoMultiple = m;
        // The callback captures the fixture, so the count carries over between sessions until a
        // test sets it to 0.
        d.callBack = [this] { ++callbacks; };
        return d;
    }
    int callbacks = 0;
};

// What opening, the video and Got grant for each multiple, and how often the callback runs.
TEST_F(RewardSessionTest, TheMultipleDecidesTheGrantsAndTheCallbacks) {
    struct Case {
        int multiple;
        bool video;  // watched a video, else pressed Got
        double money;
        int callbacks;
    };
    // Multiple 3 ends at 3000 with the video and 1000 with Got. Multiple 1 gains no money from the
    // video, yet its callback still runs twice. Multiple 0 is reversed: Got takes the 1000 and the
    // video leaves 0. With -1 no video is offered, and calling VideoWatched changes nothing.
    const Case cases[] = {
        {2, true, 2000, 2}, {2, false, 1000, 1}, {3, true, 3000, 2}, {1, true, 1000, 2},
        {0, false, 1000, 1}, {0, true, 0, 1},    {-1, false, 1000, 1}, {-1, true, 1000, 1},
    };
    for (const Case& c : cases) {
        // The cases share one save record, so money and count start from 0 each time.
        Data().money = 0;
        callbacks = 0;
        RewardSession s(Money(c.multiple));
        EXPECT_EQ(s.HasVideo(), c.multiple >= 0);
        s.Open();
        if (c.video) {
            s.VideoWatched();
            s.VideoWatched();  // a second press grants nothing more
        } else {
            s.Got();
            s.Got();
        }
        // End must add nothing here, because Got or the video has already settled the reward.
        s.End();
        EXPECT_EQ(Data().money, c.money) << "multiple " << c.multiple << (c.video ? " video" : " got");
        EXPECT_EQ(callbacks, c.callbacks) << "multiple " << c.multiple << (c.video ? " video" : " got");
    }
    EXPECT_EQ(RewardSession(Money(3)).VideoText(), "3倍领取");
    EXPECT_EQ(RewardSession(Money(0)).VideoText(), "免除惩罚");
}

TEST_F(RewardSessionTest, AWaitingMultipleZeroRewardIsGrantedWhenThePopupGoesAnotherWay) {
    RewardSession s(Money(0));
    s.Open();
    EXPECT_EQ(Data().money, 0);
    s.End();  // closed without Got or video
    EXPECT_EQ(Data().money, 1000);
    EXPECT_EQ(callbacks, 1);
    // Once End has settled the reward, a late Got or a second End must leave the 1000 as it is.
    s.Got();
    s.End();
    EXPECT_EQ(Data().money, 1000);
}

TEST_F(RewardSessionTest, ACompletionCallbackRunsOncePerReward) {
    RewardData d = Money(2);
    // The same reward without this flag runs its callback twice, as the case {2, true, 2000, 2}
    // shows. The money is still doubled.
    d.callBackOnce = true;
    RewardSession s(d);
    s.Open();
    s.VideoWatched();
    EXPECT_EQ(Data().money, 2000);
    EXPECT_EQ(callbacks, 1);
}

// The k-th explicit amount belongs to the k-th entry counted over all rows; favour entries follow.
TEST_F(RewardSessionTest, ExplicitAmountsMapToEntriesOverAllRows) {
    RewardData d;
    d.isBusiness = true;
    d.rewardId = {5003, 7004, 5004};  // 1 entry, 4 entries (one of an unknown kind), 1 entry
    d.rewardNum = {10, 20, 30, 40, 50, 60};
    d.isTraval = true;
    d.traveAttFavor = {9};
    d.traveAttNum = {4};
    RewardSession s(d);
    // Each entry reads kind, id, amount. Drop 5003 takes 10, the four entries of 7004 take 20 to
    // 50, and 5004 takes 60. The unknown kind 9 uses up its 50 too; if it were skipped, 5004 would
    // get 50.
    const std::vector<RewardEntry> expected = {
        {1, 1, 10}, {1, 1, 20}, {2, 7, 30}, {3, 300001, 40}, {9, 1, 50}, {1, 2, 60}, {2, 9, 4}};
    EXPECT_EQ(s.Entries(), expected);
    // Boot leaves mood at its maximum, so it is lowered to 0 to make the final value equal the
    // grant.
    RoleProxy::SetAtt(AttType::Mood, 0);
    s.Open();
    // Both money entries add up: 10 from 5003 and 20 from 7004.
    EXPECT_EQ(Data().money, 30);
    EXPECT_EQ(Data().diamond, 60);
    EXPECT_EQ(RoleProxy::GetAtt(AttType::Mood), 30);
    EXPECT_EQ(ItemProxy::GetItemNum(300001), 40);
    EXPECT_EQ(RoleProxy::GetAtt(AttType::AttFavor1), 9);  // 5 from the first outfit, 4 from the trip
    // Without explicit amounts the rows' own amounts show.
    RewardData own;
    own.isBusiness = true;
    own.rewardId = {5001};
    // The second sub-row of 5001 holds 1000, the first 500.
    own.subId = 2;
    EXPECT_EQ(RewardSession(own).Entries(), (std::vector<RewardEntry>{{1, 1, 1000}}));
}

// Text mode: the first flag that applies decides the lines; nothing is granted.
TEST_F(RewardSessionTest, TextLinesFollowTheFlagsInOrder) {
    // Every case starts from the same data and sets its own flags; two flags together show which
    // one wins.
    auto lines = [](auto setup) {
        RewardData d;
        d.rewardId = {5003, 5004};
        d.rewardNum = {7, 8};
        d.itemIdList = {101, 2, 300001};
        d.itemRewardNum = {1, 2, 3};
        setup(d);
        return RewardSession(d).TextLines();
    };
    using V = std::vector<RewardEntry>;
    EXPECT_EQ(lines([](RewardData& d) { d.isItemSell = d.isItemIDOnly = true; }), (V{{1, 5003, 7}}));
    // The id -100 is shown as currency 1, with the first explicit amount.
    EXPECT_EQ(lines([](RewardData& d) { d.rewardId = {-100}; d.isItemIDOnly = true; }), (V{{1, 1, 7}}));
    EXPECT_EQ(lines([](RewardData& d) { d.isItemIDOnly = d.isAttIDOnly = true; }), (V{{3, 5003, 7}, {3, 5004, 8}}));
    EXPECT_EQ(lines([](RewardData& d) { d.isAttIDOnly = d.isFormCode = true; }), (V{{2, 5003, 7}, {2, 5004, 8}}));
    // Here the Item table turns ids into entries: item 101 is of kind 5 with value 1, giving
    // attribute 1, item 2 gives currency 2, and 300001 stays an item.
    EXPECT_EQ(lines([](RewardData& d) { d.isFormCode = true; }), (V{{2, 1, 1}, {1, 2, 2}, {3, 300001, 3}}));
    EXPECT_EQ(lines([](RewardData&) {}), (V{{1, 1, 1000}, {1, 2, 20}}));
    RewardSession s(RewardData{});
    s.Open();
    s.End();
    EXPECT_EQ(Data().money, 0);
}

TEST_F(RewardSessionTest, AHiddenRewardIsGrantedBeforeItsTextShowsIt) {
    // This text replaces the fixture's whole Drop table. Its row pairs kinds 3|1 with ids 188001|1
    // and amounts 1|500: one item and 500 money.
    Load({{"Drop.txt", "1^188001^1^3|1^188001|1^1|500^100^0\n"}});
    InitModels();
    RewardData d = RewardSession::HiddenReward(188001);
    EXPECT_EQ(ItemProxy::GetItemNum(188001), 1);
    EXPECT_EQ(Data().money, 500);
    // Being no business reward, the returned data only describes what was already granted, so
    // showing it does not pay twice.
    EXPECT_FALSE(d.isBusiness);
    EXPECT_EQ(d.rewardDesc, "获得隐藏奖励");
    EXPECT_EQ(RewardSession(d).TextLines(), (std::vector<RewardEntry>{{3, 188001, 1}, {1, 1, 500}}));
}


TEST(ContentFormatTest, ABadPatternShowsAsWrittenAndIsLoggedOnce) {
    ContentFormat::Reset();
    EXPECT_EQ(ContentFormat::Format("已完成{0}的旅行", {"阿桃"}), "已完成阿桃的旅行");
    // Doubled braces become single ones, and the D2 format leaves a text argument unchanged.
    EXPECT_EQ(ContentFormat::Format("{{{0}}} {1:D2}", {"a", "b"}), "{a} b");
    engine::LogCapture log;
    // An index beyond the arguments, an unclosed brace, a lone closing brace and a name in place
    // of an index.
    for (const char* bad : {"已完成{1}", "收益{0", "收益}", "{x}"}) {
        EXPECT_EQ(ContentFormat::Format(bad, {"阿桃"}), bad);
        EXPECT_EQ(ContentFormat::Format(bad, {"阿桃"}), bad);
    }
    // Eight calls, but one line for each of the four patterns.
    EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace
}  // namespace statetest
