// The fragment sale: what it counts as spare, what it pays, and that the payment matches what is
// taken when the counts move between opening and selling.
#include "characters/CharactersFixture.h"
#include "characters/FragmentSellView.h"

namespace characters {
namespace {

// The shipped items with one fragment of price 3.33 added.
std::map<std::string, std::string> Tables() {
    std::string items = CfgFile::Read(std::filesystem::path(HM_ASSETS_DIR) / "Cfg" / "Auto" / "Item.txt").value_or("");
    items += "999001^4^0^0^0^x^0^3.33^0^0^0^0^0^0^0^0^0\n";
    return {{"Item.txt", items}};
}
constexpr int kOutfit = 610013, kFragment = 510013;  // prices 2.5 and 0.6

class FragmentSellTest : public CharactersTest {
protected:
    void SetUp() override {
        CharactersTest::SetUp();
        Start(Tables());
    }
    static int Diamond() { return static_cast<int>(PlayerPrefsManager::userData.diamond); }
};

TEST_F(FragmentSellTest, SpareDecorationsKeepOnePieceAndFragmentsGoWhole) {
    ItemProxy::AddItem(kOutfit, 3);
    ItemProxy::AddItem(kFragment, 4);
    FragmentSellView::Tally t = FragmentSellView::Count({kOutfit, kFragment});
    EXPECT_EQ(t.pieces, 6);
    EXPECT_EQ(t.diamonds, 7);  // 5.0 + 2.4

    ItemProxy::AddItem(999001, 3);
    EXPECT_EQ(FragmentSellView::Count({999001}).diamonds, 9);  // 9.99

    // An id listed twice (two decorations sharing a fragment) is counted once.
    EXPECT_EQ(FragmentSellView::Count({kFragment, kFragment}).pieces, 4);
    EXPECT_EQ(FragmentSellView::Count({610011}).pieces, 0);  // the worn outfit, held once
}

TEST_F(FragmentSellTest, TheSalePaysForWhatIsHeldWhenItIsMade) {
    ItemProxy::AddItem(kOutfit, 3);
    ItemProxy::AddItem(kFragment, 4);
    int before = Diamond();
    Open(ViewType::FragmentSellView, {std::vector<int>{kOutfit, kFragment, kFragment}});
    EXPECT_EQ(Text("#FragmentNumText"), "6");
    EXPECT_EQ(Text("#DiamondText"), "7");
    EXPECT_EQ(Text("#SellText"), "当前共拥有多余碎片6，出售可获得7钻石");

    ItemProxy::AddItem(kFragment, -4);  // spent elsewhere while the window was open
    auto* view = View<FragmentSellView>(ViewType::FragmentSellView);
    ASSERT_NE(view, nullptr);
    view->OnSellBtnClick();
    view->OnSellBtnClick();
    EXPECT_EQ(ItemProxy::GetItemNum(kOutfit), 1);
    EXPECT_EQ(ItemProxy::GetItemNum(kFragment), 0);
    EXPECT_EQ(Diamond(), before + 5);  // only the two spare outfits were left to sell
}

}  // namespace
}  // namespace characters
