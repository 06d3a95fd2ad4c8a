// The furniture part actor: what it shows by room lock, level, money and build mode, its busy
// state, and the tutorial hold-back.
#include "HouseSceneFixture.h"
#include "core/events/ListenerManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "house/HouseHooks.h"
#include "house/HouseSprites.h"
#include "house/PartCtl.h"
#include "state/StateHooks.h"

namespace house_test {
namespace {

// Drives furniture parts through the model, the hooks and the events, and compares what they show
// with what is expected. PartTest routes build mode and the build window through HouseHooks to two
// plain flags, and LookOf reads the result back from the scene as a Look. Level, money and flags
// are written directly, so a test calls Refresh after them, while selection and chores arrive as
// events. Whatever the tutorial hold-back reads must be set before BuildHouse, since it acts as
// the part comes up. The sprite name test at the end needs no house.
struct Look {
    bool picture, add, upgrade, collider;
};

class PartTest : public HouseSceneTest {
protected:
    Look LookOf(PartCtl* p) {
        return {p->Sprite->node()->activeSelf(), p->AddObj->activeSelf(), p->UpgradeObj->activeSelf(),
                p->node()->GetComponent<engine::BoxCollider2D>()->enabled()};
    }
    // The hooks read these at call time, so a test changes a flag and refreshes the part without
    // installing a hook again.
    bool buildMode = false, windowShown = false;
    void SetUp() override {
        HouseSceneTest::SetUp();
        HouseHooks::isUpgradeModel = [this] { return buildMode; };
        HouseHooks::buildWindowShown = [this] { return windowShown; };
    }
};

TEST_F(PartTest, RefreshShowsWhatTheLevelTheMoneyAndTheModeAllow) {
    BuildHouse();
    PartCtl* p = House().GetPart(101002);  // bedroom, five levels, level-up cost row 3001
    PartCtl* locked = House().GetPart(103001);  // in the locked WC
    // A copy, so the shared table row keeps its own limit. It has to outlive the loop, because the
    // part holds a bare pointer to it.
    BuildPartsCfg failing = *p->cfg;
    failing.OpenLimit = 103;  // unmet on a new save
    struct Case {
        const char* what;
        int lv;
        bool build, window, limitFails;
        double money;
        Look want;
    };
    // The last four flags are picture, add, upgrade and collider. At level 2 in build mode with
    // the window closed, 1e9 money gives picture, upgrade and collider, and no money drops only
    // the upgrade mark. The add mark at level 0 shows even with no money. In each row the collider
    // is on exactly when the picture or the add mark shows.
    const Case cases[] = {
        {"level 0, limit passes", 0, true, false, false, 0, {false, true, false, true}},
        {"level 0, limit fails", 0, true, false, true, 0, {false, false, false, false}},
        {"middle level, rich", 2, true, false, false, 1e9, {true, false, true, true}},
        {"middle level, poor", 2, true, false, false, 0, {true, false, false, true}},
        {"max level", 5, true, false, false, 1e9, {true, false, false, true}},
        {"outside build mode", 2, false, false, false, 1e9, {true, false, false, true}},
        {"build window open", 2, true, true, false, 1e9, {true, false, false, true}},
        {"outside build mode, unbuilt", 0, false, false, false, 1e9, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        HouseProxy::GetPartInfo(101002)->Lv = c.lv;
        buildMode = c.build;
        windowShown = c.window;
        PlayerPrefsManager::userData.money = c.money;
        // Set on each pass, so the failing row of one case does not carry over into the next.
        p->cfg = c.limitFails ? &failing : CfgManager::GetCfg<BuildPartsCfg>(101002);
        p->Refresh();
        Look got = LookOf(p);
        EXPECT_EQ(got.picture, c.want.picture) << c.what;
        EXPECT_EQ(got.add, c.want.add) << c.what;
        EXPECT_EQ(got.upgrade, c.want.upgrade) << c.what;
        EXPECT_EQ(got.collider, c.want.collider) << c.what;
    }
    // The last case left build mode off, where an unbuilt part is blank anyway. Turning it on
    // leaves the room lock as the reason for the empty look.
    buildMode = true;
    locked->Refresh();
    Look l = LookOf(locked);
    EXPECT_FALSE(l.picture || l.add || l.upgrade || l.collider) << "a locked room's part shows nothing and takes no tap";
}

TEST_F(PartTest, TheBuildWindowSelectionPreviewsAnUnbuiltPartAndFocusesTheCamera) {
    BuildHouse();
    PartCtl* p = House().GetPart(101001);
    ASSERT_EQ(p->info->Lv, 0);
    std::vector<float> focus;
    ListenerManager::Add(GEventType::CameraFocus, {{this, "focus"}, [&](const EventArgs& a) { focus.push_back(EventArg<float>(a, 1)); }});
    ListenerManager::Trigger(GEventType::SelectPart, {101001});
    EXPECT_FALSE(p->selected()) << "ignored while the window is closed";
    // The windowShown flag stays false in this test, so it is this event, not the hook, that lets
    // the part accept a selection.
    ListenerManager::Trigger(GEventType::RoomUpgradeViewSwitch, {true});
    ListenerManager::Trigger(GEventType::SelectPart, {101001});
    EXPECT_TRUE(p->selected());
    EXPECT_EQ(p->outlineWidth(), 1);
    EXPECT_TRUE(p->Sprite->node()->activeSelf());
    // An unbuilt part is previewed half transparent, at an alpha of about 0.63. It is hidden again
    // below when the selection moves to another part.
    EXPECT_NEAR(p->Sprite->color().a, 160.f / 255.f, 1e-4);
    ASSERT_EQ(focus.size(), 1u);
    ListenerManager::Trigger(GEventType::SelectPart, {101001});
    EXPECT_EQ(focus.size(), 1u) << "the same selection again changes nothing";
    ListenerManager::Trigger(GEventType::SelectPart, {101002});
    EXPECT_EQ(p->outlineWidth(), 0);
    EXPECT_FALSE(p->Sprite->node()->activeSelf());
    // Closing the window also drops the current selection, here part 101002, without a further
    // SelectPart.
    ListenerManager::Trigger(GEventType::RoomUpgradeViewSwitch, {false});
    EXPECT_FALSE(House().GetPart(101002)->selected());
}

TEST_F(PartTest, ABusyPartIsTakenOnlyFromWait) {
    BuildHouse();
    PartCtl* p = House().GetPart(101003);
    ListenerManager::Trigger(GEventType::HouseworkStart, {101003});
    EXPECT_EQ(p->CurState(), PartState::Housework);
    p->SetState(PartState::MapEvent);
    EXPECT_EQ(p->CurState(), PartState::Housework);
    // Wait is accepted from a busy state and is the way from one busy state to another; the direct
    // change to MapEvent above was refused.
    p->SetState(PartState::Wait);
    p->SetState(PartState::MapEvent);
    EXPECT_EQ(p->CurState(), PartState::MapEvent);
    ListenerManager::Trigger(GEventType::HouseworkStart, {101003});
    EXPECT_EQ(p->CurState(), PartState::MapEvent);
    // The end of a chore frees the part even though MapEvent held it and the second HouseworkStart
    // was refused.
    ListenerManager::Trigger(GEventType::HouseworkEnd, {101003});
    EXPECT_EQ(p->CurState(), PartState::Wait);
    EXPECT_EQ(p->houseworkClip(), "");
    p->HouseworkPlayWork("clean_wardrobe");
    EXPECT_TRUE(p->HouseworkSpine->activeSelf());
    EXPECT_EQ(p->GetICSpinePos().x, 0) << "no interaction skins: the zero vector";
}

TEST_F(PartTest, TheTutorialHoldBackResetsThePartInTheModel) {
    std::vector<std::pair<int, int>> removed;  // bundles taken off the sheet (att id, level)
    HouseProxy::sink.changeAttByAttId = [&](int att, int lv, bool add) {
        if (!add) removed.emplace_back(att, lv);
    };
    bool stepDone = false;
    StateHooks::guideIsEnd = [&](int step) { return step == PartCtl::kGuideHoldStep && stepDone; };
    // Set before the house is built, so the part comes up at level 2 with the step still open and
    // has something to take back.
    HouseProxy::GetPartInfo(doc.guidePartId)->Lv = 2;
    BuildHouse();
    PartCtl* p = House().GetPart(doc.guidePartId);
    EXPECT_EQ(p->info->Lv, 0);
    ASSERT_EQ(removed.size(), 1u) << "the level's bundle leaves the role sheet";
    // The sink gets the level held before the reset, 2, and not the 0 now in the model; otherwise
    // the wrong bundle would be removed.
    EXPECT_EQ(removed[0], std::make_pair(p->cfg->AttId, 2));
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    // Enabled again at level 0: nothing more to take off; once the step is done it keeps its level.
    p->node()->SetActive(false);
    p->node()->SetActive(true);
    Advance(0.6f);
    EXPECT_EQ(removed.size(), 1u);
    stepDone = true;
    // Were the part still held back, this 3 would fall to 0 on the next enable, as the 2 did.
    p->info->Lv = 3;
    p->node()->SetActive(false);
    p->node()->SetActive(true);
    Advance(0.6f);
    EXPECT_EQ(p->info->Lv, 3);
}

TEST(HouseSpritesTest, ContentNamesStayInTheAssetFolderAndARefusalLogsOnce) {
    engine::LogCapture log;
    EXPECT_EQ(HouseSprites::Address(PartCtl::kTextureFolder, "part_1_1"), std::string(PartCtl::kTextureFolder) + "part_1_1.png");
    // A name is joined to the folder only when it is a plain file name; one with a path separator,
    // or an empty one, gives an empty address.
    for (const char* bad : {"../../save", "/etc/passwd", "a/b", ""}) EXPECT_EQ(HouseSprites::Address("X/", bad), "") << bad;
    // The same name is refused a second time, yet the count below stays at 1, so refused names are
    // remembered between calls.
    EXPECT_EQ(HouseSprites::Address("X/", "../../save"), "");
    EXPECT_EQ(log.Count("refused the resource name \"../../save\""), 1u);
}

}  // namespace
}  // namespace house_test
