// The role window, the gift window, the partner-reward window, the claim list and the piggy bank,
// driven on the shipped content with a few rows laid over it.
#include <sstream>

#include "CharactersFixture.h"
#include "characters/GiftView.h"
#include "characters/PartnerRewardText.h"
#include "characters/PiggyBankCtr.h"
#include "characters/PlacedRewardView.h"
#include "characters/RoleRewardProxy.h"
#include "characters/RoleRewardTipsView.h"
#include "characters/RoleView.h"

namespace characters {
namespace {

// The shipped role rows with every character unlocked from the start.
std::string UnlockedRoles() {
    // The table is read straight from the assets folder, so the result can be laid over the
    // shipped rows with just one column changed.
    std::istringstream in(*CfgFile::Read(std::filesystem::path(HM_ASSETS_DIR) / "Cfg" / "Auto" / "Role.txt"));
    std::string out, line;
    while (std::getline(in, line)) {
        std::vector<std::string> cols;
        std::stringstream s(line);
        // An empty column between two separators is kept as an empty string, so "1^^3" gives three
        // columns and later indexes don't shift.
        for (std::string c; std::getline(s, c, '^');) cols.push_back(c);
        // Index 5 is the sixth column, so "a^b^c^d^e^7^g" becomes "a^b^c^d^e^0^g". A row with five
        // columns or fewer passes through unchanged.
        if (cols.size() > 5) cols[5] = "0";
        for (size_t i = 0; i < cols.size(); ++i) out += (i ? "^" : "") + cols[i];
        out += "\n";
    }
    return out;
}

class RoleWindowsTest : public CharactersTest {
protected:
    // The window is looked up on each call, so a test that closes and reopens it doesn't hold on
    // to an old pointer.
    RoleView* Role() { return View<RoleView>(ViewType::RoleView); }
    GiftView* Gift() { return View<GiftView>(ViewType::GiftView); }
};

TEST_F(RoleWindowsTest, ALockedCharacterAskedForGivesTheToastAndTheLead) {
    Start();
    // The shipped rows must leave role 2 locked, or the fallback to role 1 below would prove
    // nothing.
    ASSERT_FALSE(RoleProxy::IsNpcUnlock(2));
    Open(ViewType::RoleView, {2});
    EXPECT_EQ(Role()->CurRoleId(), 1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"阿桃未解锁！"}));
    EXPECT_TRUE(Shown("#RoleView/Bg/AmuAttNode"));
    EXPECT_FALSE(Shown("#RoleView/Bg/OtherAttNode"));
    EXPECT_FALSE(Shown("#RoleView/Bg/GiftBtnObj"));
    EXPECT_TRUE(Shown("#RoleSpineNode/npc_amu_1"));  // the lead's figure in its worn outfit
    EXPECT_EQ(Text("#achievemenText"), "0%");

    ASSERT_TRUE(driver->Tap("#RoleItem3"));  // locked: its unlock conditions, the lead stays
    EXPECT_EQ(Role()->CurRoleId(), 1);
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(RoleWindowsTest, TheListFollowsTheSortAndAPartnerShowsItsFavour) {
    Start({{"Role.txt", UnlockedRoles()}});
    Open(ViewType::RoleView);
    ASSERT_TRUE(driver->Tap("#RoleItem2"));
    driver->Step();
    EXPECT_EQ(Role()->CurRoleId(), 2);
    EXPECT_TRUE(Shown("#RoleView/Bg/OtherAttNode"));
    EXPECT_TRUE(Shown("#RoleView/Bg/GiftBtnObj"));
    EXPECT_TRUE(Shown("#RoleSpineNode/npc_atao_1"));
    EXPECT_EQ(Text("#FriendText"), std::to_string(Att(AttType::AttFavor1)) + "/" +
                                       std::to_string(Att(AttType::MaxAttFavor1)));
    // The window stays open while the favour changes, and the expected text is built from the new
    // values, so a match shows that the label follows the attribute without a reopen.
    RoleProxy::AddAtt(AttType::AttFavor1, 5, false);
    EXPECT_EQ(Text("#FriendText"), std::to_string(Att(AttType::AttFavor1)) + "/" +
                                       std::to_string(Att(AttType::MaxAttFavor1)));
}

TEST_F(RoleWindowsTest, PartnerSentencesNameTheNextRoomOrFavourAndCongratulateAtTheTop) {
    Start({{"Role.txt", UnlockedRoles()}});
    // Rooms 2 and 3 are open, so the next in the list is 5, and its name is text 4010000 + 5. With
    // no room open the first one, 2, is named instead.
    SetRooms({2, 3});  // the lead's rooms are 2, 3, 5, 8, 11, 14
    EXPECT_EQ(PartnerRewardText::RoleViewLine(1), "解锁<color=#6e9914>" + CfgManager::GetLanguage(4010005) +
                                                      "</color>可提升奖励");
    SetRooms({});
    EXPECT_EQ(PartnerRewardText::RoleViewLine(1), "解锁<color=#6e9914>" + CfgManager::GetLanguage(4010002) +
                                                      "</color>可提升奖励");
    SetRooms({2, 3, 5, 8, 11, 14});
    EXPECT_EQ(PartnerRewardText::RoleViewLine(1), "恭喜伙伴奖励已达到最大值!");
    EXPECT_EQ(PartnerRewardText::PlacedPreview(1), "恭喜伙伴奖励已达到最大值!");

    // The maximum lies above each favour set below, so it can't hide which threshold is being
    // tested.
    RoleProxy::SetAtt(AttType::MaxAttFavor1, 2000);
    RoleProxy::SetAtt(AttType::AttFavor1, 150);  // thresholds 100, 300, 600, 1000
    // 150 is past 100 but short of 300, so 300 is the next threshold to name.
    EXPECT_EQ(PartnerRewardText::RoleViewLine(2), "好感度达到<color=#6e9914>300</color>可提升奖励");
    EXPECT_EQ(PartnerRewardText::PlacedPreview(2), "阿桃好感度达到<color=#E4FF00>300</color>可提升奖励");
    // Past 600 the preview already congratulates, while the role window's own line is checked for
    // that only at 1000.
    RoleProxy::SetAtt(AttType::AttFavor1, 650);  // above the second-to-last threshold
    EXPECT_TRUE(PartnerRewardText::IsLastTier(2));
    EXPECT_EQ(PartnerRewardText::PlacedPreview(2), "恭喜伙伴奖励已达到最大值!");
    RoleProxy::SetAtt(AttType::AttFavor1, 1000);
    EXPECT_EQ(PartnerRewardText::RoleViewLine(2), "恭喜伙伴奖励已达到最大值!");
}

TEST_F(RoleWindowsTest, ThePartnerRedPointShowsFromHalfTheMaximum) {
    // The lead's bank: a multiple a second up to 300, worth 1 each while room 2 is open.
    Start({{"RoleReward.txt", "1^1^1^300^1^2^0^9001^t1\n"}, {"Drop.txt", "1^9001^1^1^1^1^1^0\n"}});
    SetRooms({2});
    // 149 seconds give 149 multiples worth 1 each, one short of half of 300.
    Later(149);
    Open(ViewType::RoleView);
    EXPECT_EQ(Text("#textPartnerReward"), "149/300");
    EXPECT_FALSE(Shown("#partnerRedPoint"));
    // The window is still open, so both the text and the red point have to change on the tick that
    // reaches 150.
    Later(1);
    EXPECT_EQ(Text("#textPartnerReward"), "150/300");
    EXPECT_TRUE(Shown("#partnerRedPoint"));
}

// Favour 95 of 100 with 4 a gift: giving all gives 2 (the second one capped); at 96 it gives 1.
TEST_F(RoleWindowsTest, GiveAllGivesWhatTheFavourCanStillUse) {
    Start({{"Gift.txt", "300001^4^4^4^4^4\n300002^4^4^4^4^4\n"}});
    std::vector<std::vector<int>> counted;
    ListenerManager::Add(GEventType::TaskCountAdd, {{this, "count"}, [&](const EventArgs& a) {
                             std::vector<int> v;
                             // The arguments arrive as std::any, and the cast throws for anything
                             // but an int, so senders of this event must pass plain ints.
                             for (const auto& x : a) v.push_back(std::any_cast<int>(x));
                             // Counts for other tasks share this event, so only those whose first
                             // argument is the gift task are kept.
                             if (v[0] == GiftView::kTaskGiftGiven) counted.push_back(v);
                         }});
    struct Case {
        int favour, given;
    };
    for (Case c : {Case{95, 2}, Case{96, 1}}) {
        // Adding the difference brings the stock to exactly 10 in each round: the second one
        // starts with the 8 left by the first and adds 2.
        ItemProxy::AddItem(300001, 10 - ItemProxy::GetItemNum(300001));
        RoleProxy::SetAtt(AttType::MaxAttFavor1, 100);
        RoleProxy::SetAtt(AttType::AttFavor1, c.favour);
        // Cleared for each case, so that the single entry expected below can't come from the round
        // before.
        counted.clear();
        Open(ViewType::GiftView, {2});
        EXPECT_EQ(Gift()->SelectedItem(), 300001);
        Gift()->OnGiveAllBtnClick();
        Gift()->OnGiveAllBtnClick();  // while the box opens: ignored
        // The gift is checked only after the opening time has run out, with a tenth of a second to
        // spare.
        driver->Advance(GiftView::kOpenSeconds + 0.1);
        EXPECT_EQ(Att(AttType::AttFavor1), 100) << c.favour;
        EXPECT_EQ(ItemProxy::GetItemNum(300001), 10 - c.given) << c.favour;
        // Giving two items reports one event with the count 2, not two events. A second entry
        // would mean that the repeated click had counted.
        EXPECT_EQ(counted, (std::vector<std::vector<int>>{{GiftView::kTaskGiftGiven, 2, c.given}}));
        EXPECT_EQ(Text("#GiftView/Bg/ModText"), "100");
        // The tip shows the full worth of the gifts, not the favour gained: from 95 it reads +8,
        // although the favour rises by only 5 to 100.
        EXPECT_EQ(Text("#TipsNode/NumText"), "+" + std::to_string(4 * c.given));
        ViewManager::CloseView(ViewType::GiftView);
        driver->Advance(0.4);
    }
    EXPECT_TRUE(RoleProxy::IsGiftViewOpened);

    Open(ViewType::GiftView, {2});
    Gift()->OnGiveOneBtnClick();  // at the maximum: the toast, nothing taken
    driver->Advance(GiftView::kOpenSeconds + 0.1);
    EXPECT_EQ(ItemProxy::GetItemNum(300001), 9);
    EXPECT_EQ(Toasts().back(), "已达到好感上限");
}

TEST_F(RoleWindowsTest, GivingTheLastItemRebuildsTheListOnTheFirstOneLeft) {
    Start();
    // One of each is added so that a single gift can use up a kind. The number of kinds is read
    // afterwards and so includes them.
    for (int id : {300001, 300002, 300003, 300004, 300005, 300006}) ItemProxy::AddItem(id, 1);
    size_t kinds = ItemProxy::GetIdListByType(ItemType::Gift).size();
    Open(ViewType::GiftView, {3});
    EXPECT_TRUE(Shown("#GiftView/Bg/SVContent/Line1"));
    // The division drops the remainder: six kinds give 2 and the line is expected, five give 1 and
    // it is not.
    EXPECT_EQ(Shown("#GiftView/Bg/SVContent/Line2"), kinds / 3 >= 2);
    int first = Gift()->SelectedItem();
    Gift()->OnGiveOneBtnClick();
    driver->Advance(GiftView::kOpenSeconds + 0.1);
    EXPECT_EQ(ItemProxy::GetItemNum(first), 0);
    // A kind with none left drops out of the held list, so the selection must move to whatever is
    // now at its front.
    EXPECT_EQ(Gift()->SelectedItem(), ItemProxy::GetIdListByType(ItemType::Gift).front());
    EXPECT_NE(Gift()->SelectedItem(), first);

    while (!ItemProxy::GetIdListByType(ItemType::Gift).empty()) ItemProxy::AddItem(ItemProxy::GetIdListByType(ItemType::Gift)[0], -1);
    driver->Step(2);
    Gift()->OnGiveOneBtnClick();  // nothing held: the gift hints
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::CommonJumpView));
}

TEST_F(RoleWindowsTest, ThePartnerWindowShowsTheVideoFrom1860SecondsAndTheVideoPaysTwice) {
    Start();
    SetRooms({2});  // the lead at tier 0: 20 money a multiple
    // 1859 seconds are 30 minutes and 59 seconds, one second short of the video button.
    Later(1859);
    Open(ViewType::PlacedRewardView, {1});
    EXPECT_FALSE(Shown("#PlacedRewardView/Bg/btnVideo"));
    EXPECT_EQ(Text("#PlacedRewardView/Bg/textTime"), "00:30:59");
    ViewManager::CloseView(ViewType::PlacedRewardView);
    driver->Advance(0.4);
    Later(1);
    // The window is opened afresh, so the button is judged with the clock at 1860.
    Open(ViewType::PlacedRewardView, {1});
    EXPECT_TRUE(Shown("#PlacedRewardView/Bg/btnVideo"));
    // 1860 / 600 gives 3 whole multiples, and the 60 seconds left over pay nothing.
    EXPECT_EQ(Text("#RewardItem0/textNum"), "60");  // 3 multiples of 20
    EXPECT_EQ(Text("#currentMaxReward"), "960");    // 48 multiples

    double money = PlayerPrefsManager::userData.money;
    Platform::isCanClick = true;
    ASSERT_TRUE(driver->Tap("#PlacedRewardView/Bg/btnVideo"));
    driver->Step();
    View<PlacedRewardView>(ViewType::PlacedRewardView)->GetBenefit(1);  // a second claim: nothing
    // The video doubles the 60 to 120. The first claim has reset the bank, so the direct call
    // after it finds nothing to pay.
    EXPECT_EQ(PlayerPrefsManager::userData.money, money + 120);
    EXPECT_EQ(RoleRewardProxy::GetRoleMult(1), 0);
    EXPECT_EQ(RoleRewardProxy::GetTotalRewardTime(1), 0);
    driver->Advance(0.4);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::PlacedRewardView));
}

TEST_F(RoleWindowsTest, TheClaimListPaysEachCellOnceAndClosesWhenEmpty) {
    Start();
    SetRooms({2});
    Later(7200);  // 12 multiples of 20
    Open(ViewType::RoleRewardTipsView);
    auto* list = View<RoleRewardTipsView>(ViewType::RoleRewardTipsView);
    ASSERT_EQ(list->CellCount(), 1u);  // only the lead is unlocked
    EXPECT_EQ(Text("#RoleItem0/textGold"), "240");
    // Read before the tap, so that the difference covers both the tap and the direct call after
    // it.
    double money = PlayerPrefsManager::userData.money;
    ASSERT_TRUE(driver->Tap("#RoleItem0/btnGot"));
    // This bypasses the button and claims the same cell while it is still shrinking, which must
    // add nothing to the 240.
    list->GetMoney(0, 1);
    EXPECT_EQ(PlayerPrefsManager::userData.money, money + 240);
    EXPECT_EQ(RoleRewardProxy::GetTotalIdleTime(), 0);
    driver->Advance(RoleRewardTipsView::kShrinkSeconds + 0.05);
    // By now the list may show its empty picture or have closed already, and either is accepted.
    // The closed state is required only after the further wait.
    EXPECT_TRUE(Shown("#imageNull") || !ViewManager::IsViewOpened(ViewType::RoleRewardTipsView));
    driver->Advance(0.4);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::RoleRewardTipsView));
}

TEST_F(RoleWindowsTest, ThePiggyBankClipFollowsTheBankAndATapOpensItsWindow) {
    struct Case {
        int mult, most;
        const char* clip;
    };
    // Zero or less is idle, anything between is idle_yq, and a multiple at or above the maximum is
    // idle_man, so 13 of 12 still counts as full.
    for (Case c : {Case{0, 12, "idle"}, {-1, 12, "idle"}, {3, 12, "idle_yq"}, {12, 12, "idle_man"}, {13, 12, "idle_man"}})
        EXPECT_STREQ(PiggyBankCtr::ClipFor(c.mult, c.most), c.clip) << c.mult;

    Start();
    SetRooms({2});
    // The bank sits on a bare node here, so its clip and click are tested without the house scene.
    PiggyBankCtr* bank = PiggyBankCtr::Attach(engine::Node::Create("PiggyBank"), 1);
    EXPECT_EQ(bank->clip(), "idle");
    bank->OnClick();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"当前无奖励可领取，请耐心等待"}));
    Later(600 * 3);
    EXPECT_EQ(bank->clip(), "idle_yq");
    // Together with the 1800 seconds before, this passes the cap of 28800, so the bank is full
    // whatever the exact start.
    Later(28800);  // the lead's bank is full after eight hours
    EXPECT_EQ(bank->clip(), "idle_man");
    bank->OnClick();
    driver->Step();
    EXPECT_TRUE(ViewManager::IsViewOpened(ViewType::PlacedRewardView));
    RoleRewardProxy::RefrewhRoleStartTime(1);
    // The reset only restarts the clock, and the tick lets the clip follow. One second is far
    // below the 600 of a multiple, so the bank counts as empty.
    Later(1);
    EXPECT_EQ(bank->clip(), "idle");
}

}  // namespace
}  // namespace characters
