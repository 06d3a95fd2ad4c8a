// The interaction skins on the furniture: built from the part interactions of the table, following
// the character's outfit, shown only while an interaction plays them.
#include "HouseSceneFixture.h"
#include "core/events/ListenerManager.h"
#include "core/skeleton/SpriteSpineHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "house/ICSpineCtl.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"
#include "house/PartCtl.h"

namespace house_test {
namespace {

constexpr int kPiggy = 102004;  // the lead's "save_coin" interaction plays on it (row 8)

class ICSpineTest : public HouseSceneTest {
protected:
    void SetUp() override {
        HouseSceneTest::SetUp();
        engine::Assets::SetRoot(HM_ASSETS_DIR);  // the skins' clip data
    }
    // Gives the role one outfit in the record, replacing its entry if there is one, so a role has
    // no second entry. It raises no event: after the house is built, RoleDresChange must be
    // triggered for the skins to notice.
    void Wear(int roleId, int outfit) {
        auto& list = PlayerPrefsManager::userData.roleDecorateList;
        for (auto& r : list) {
            if (r.RoleId == roleId) {
                r.DecorateId = outfit;
                return;
            }
        }
        list.push_back({roleId, outfit});
    }
    static ICSpineCtl* Skin(int partId, int roleId) { return House().GetPart(partId)->GetICSpine(roleId); }
    // Names the skeleton in use, or gives an empty string while the component or its data is
    // absent, so a comparison fails cleanly instead of reading through null.
    static std::string Skeleton(ICSpineCtl* s) {
        auto* a = s->node()->GetComponent<engine::SkeletonAnimation>();
        return a && a->skeletonData() ? a->skeletonData()->name : "";
    }
    static std::string Clip(ICSpineCtl* s) { return s->node()->GetComponent<SpriteSpineHelper>()->GetCurAnimationName(); }
};

TEST_F(ICSpineTest, APartInteractionShowsTheOutfitsSkinOnlyWhileItPlays) {
    // The outfit must be in the record before the house is built, because the skin picks its
    // skeleton when it starts. The name is made of the part id and the outfit id: 102004 and
    // 610011.
    Wear(1, 610011);
    BuildHouse();
    ICSpineCtl* skin = Skin(kPiggy, 1);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->BoundPartId(), kPiggy);
    EXPECT_EQ(Skeleton(skin), "am_102004_610011");
    EXPECT_FALSE(skin->IsShown()) << "hidden once the outfit's skeleton is in place";

    MapTargetEvent* spot = MapTargetMgr::instance->GetEventTarget("piggy_102004");
    ASSERT_NE(spot, nullptr);
    // The list holds the roles whose skins should play. The spot passes the call on to the part it
    // is bound to, so that part's state changes as well.
    spot->PlayICSpine("save_coin", true, {1});
    EXPECT_TRUE(skin->IsShown());
    EXPECT_EQ(Clip(skin), "save_coin");
    EXPECT_EQ(spot->BindPart->CurState(), PartState::MapEvent);
    engine::Vec3 pos = spot->GetICSpinePos();
    EXPECT_FLOAT_EQ(pos.x, skin->transform()->position().x);
    EXPECT_FLOAT_EQ(pos.y, skin->transform()->position().y);
    auto* anim = skin->node()->GetComponent<engine::SkeletonAnimation>();
    // The skin is drawn relative to its furniture: the part's order plus its own NodeIndex. It has
    // to move along whenever the part is sorted anew.
    EXPECT_EQ(anim->sortingOrder, spot->BindPart->Sprite->sortingOrder() + skin->NodeIndex);

    // A new outfit while it plays: the skeleton is swapped, the skin stays and plays on.
    Wear(1, 610012);
    ListenerManager::Trigger(GEventType::RoleDresChange, {1});
    // The swap is given 0.2 seconds to finish. A swap hides the skin when nothing plays, so this
    // case checks that a running clip is taken over and the skin stays visible.
    Advance(0.2f);
    EXPECT_EQ(Skeleton(skin), "am_102004_610012");
    EXPECT_TRUE(skin->IsShown());
    EXPECT_EQ(Clip(skin), "save_coin");

    // Ending the interaction undoes both effects of the start: the skin is hidden and the part
    // goes back from MapEvent to Wait.
    spot->HideICSpine({1});
    EXPECT_FALSE(skin->IsShown());
    EXPECT_EQ(spot->BindPart->CurState(), PartState::Wait);
}

TEST_F(ICSpineTest, WithoutAnOutfitTheScenesSkinStaysUntilAnInteractionEnds) {
    BuildHouse();  // a record without outfits
    ICSpineCtl* skin = Skin(kPiggy, 1);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(Skeleton(skin), "am_102004_610011");  // the role in its first outfit
    // No outfit means no skeleton swap, and it is the swap that hid the skin in the test above. So
    // it remains visible until HideICSpine is called.
    EXPECT_TRUE(skin->IsShown());
    PartCtl* part = House().GetPart(kPiggy);
    engine::LogCapture log;
    // Role 3 has no skin on this part. That is logged, and role 1 in the same list still plays.
    part->PlayICSpine("save_coin", true, {1, 3});
    EXPECT_EQ(Clip(skin), "save_coin");
    EXPECT_TRUE(log.Contains("icSpine lack NpcBindSpine npcId = 3"));
    part->HideICSpine({1});
    EXPECT_FALSE(skin->IsShown());
    // This part has no interaction skins at all, which gives a different message, one that names
    // the part and not the role.
    PartCtl* bare = House().GetPart(101003);
    bare->PlayICSpine("sleep", true, {1});
    EXPECT_TRUE(log.Contains("PartCtl ICSpine is null! PartName = Part_101003"));
}

TEST_F(ICSpineTest, ASkinWithoutItsSkeletonComponentIsLoggedAndDoesNothing) {
    // The tree is built detached so that BindNpcId is set before the skin starts. The log capture
    // must also exist before SetParent, since joining the scene is what triggers the first
    // message.
    engine::Node* root = engine::Node::CreateDetached("Part");
    engine::Node* holder = engine::Node::Create("ICSpineNode", root);
    engine::Node* n = engine::Node::Create("IC_9", holder);
    auto* skin = n->AddComponent<ICSpineCtl>();
    skin->BindNpcId = 9;
    engine::LogCapture log;
    root->SetParent(nullptr);
    EXPECT_TRUE(log.Contains("Part -> IC_9 not find SpriteSpineHelper !"));
    skin->Play("sleep", true);
    skin->SetSortIndex(3);
    skin->ChangeSpineData("am_1_2", nullptr);
    // Joining the scene already logged this message, so the three calls above add only one more
    // between them.
    EXPECT_EQ(log.Count("not find SpriteSpineHelper !"), 2u);
    engine::Node::Destroy(root);
}

}  // namespace
}  // namespace house_test
