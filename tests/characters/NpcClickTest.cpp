// The tap egg on the role-6 character: the fifth tap grants drop 188003 once, before the popup
// shows it; the count lives only as long as the scene.
#include "NpcFxFixture.h"
#include "characters/NpcClick.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "state/RewardData.h"

namespace characters {
namespace {

// Counts the taps' burst events through a listener and records popups and reports in the sink.
// Each test gets its target from Egg and calls OnClick through Tap, so no screen hit test is
// involved and even an inactive target can be tapped. The fixture's TearDown unhooks the sink
// before the member is destroyed.
class EggTest : public NpcFxTest {
protected:
    void SetUp() override {
        NpcFxTest::SetUp();
        StartAll();
        StateSink::Set(&sink);
        ListenerManager::Add(GEventType::PlayClickEff, {{this, "EggTest::Burst"}, [this](const EventArgs&) { ++bursts; }});
    }
    // Attaches before placing, so the target wakes with the node, and the frame lets it settle its
    // state. It works on the current npc, so a test that destroys that node must create a new one
    // first.
    NpcClick* Egg() {
        NpcClick* egg = NpcClick::Attach(npc);
        Place();
        driver->Step();
        return egg;
    }
    static double Money() { return PlayerPrefsManager::userData.money; }
    void Tap(NpcClick* egg, int n) {
        for (int i = 0; i < n; ++i) egg->OnClick();
    }
    int bursts = 0;
};

TEST_F(EggTest, TheFifthTapGrantsTheDropOnceBeforeThePopupShowsIt) {
    NpcClick* egg = Egg();
    EXPECT_EQ(egg->node()->layer(), engine::Layers::NameToLayer(NpcClick::kLayer));
    EXPECT_NE(egg->node()->GetComponent<engine::BoxCollider2D>(), nullptr);
    // Money and favor are compared as gains over these readings, not as fixed totals.
    double money = Money();
    int favor = Att(AttType::AttFavor5);
    Tap(egg, 4);
    EXPECT_EQ(Money(), money) << "four taps reveal nothing";
    EXPECT_TRUE(sink.Rewards().empty());
    EXPECT_EQ(bursts, 4);

    // Cleared after the first four taps, so a true value below can come only from the fifth.
    PlayerPrefsManager::needSave = false;
    Tap(egg, 1);
    EXPECT_EQ(Money(), money + 1000) << "granted by the tap itself";
    EXPECT_EQ(Att(AttType::AttFavor5), favor + 20);
    EXPECT_EQ(PlayerPrefsManager::userData.NpcDOCaiDan, 1);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    // Stops the test here when the list is empty, since the next line indexes it.
    ASSERT_EQ(sink.Rewards().size(), 1u);
    const RewardData shown = sink.Rewards()[0];
    EXPECT_FALSE(shown.isBusiness) << "the popup only lists it: it grants nothing again";
    EXPECT_EQ(shown.rewardId, std::vector<int>{NpcClick::kRewardDrop});
    EXPECT_EQ(sink.reports, std::vector<std::string>{"pelago_game_hide_reward"});
    EXPECT_FALSE(egg->node()->activeSelf());
    EXPECT_EQ(bursts, 5);

    Tap(egg, 3);  // a sixth tap, even one that reaches the hidden target
    EXPECT_EQ(Money(), money + 1000);
    EXPECT_EQ(sink.Rewards().size(), 1u);
    EXPECT_EQ(bursts, 5);
}

TEST_F(EggTest, TheCountIsNotSavedAndAFoundEggNeverComesBack) {
    NpcClick* egg = Egg();
    Tap(egg, 4);
    // A restart of the scene: a new target counts from 0.
    engine::Node::DestroyImmediate(npc);
    npc = engine::Node::CreateDetached("Npc_6");
    egg = Egg();
    EXPECT_EQ(egg->times(), 0);
    // Had the four earlier taps survived, this one would be the fifth and would grant the drop.
    Tap(egg, 1);
    EXPECT_TRUE(sink.Rewards().empty());
    // One tap and four more make five on the new target alone.
    Tap(egg, 4);
    EXPECT_EQ(sink.Rewards().size(), 1u);

    engine::Node::DestroyImmediate(npc);
    npc = engine::Node::CreateDetached("Npc_6");
    egg = Egg();
    EXPECT_FALSE(egg->node()->activeSelf()) << "found: the target hides itself";
}

TEST_F(EggTest, TapsInTheTutorialDuringADragOrInBuildModeAreNotCounted) {
    NpcClick* egg = Egg();
    // The fixture's guideWindow is true from the start, so this switch alone closes the tutorial
    // gate.
    guiding = true;
    Tap(egg, 1);
    guiding = false;
    buildMode = true;
    Tap(egg, 1);
    buildMode = false;
    buildWindow = true;
    Tap(egg, 1);
    buildWindow = false;
    EXPECT_EQ(egg->times(), 0);
    EXPECT_EQ(bursts, 0);
    // With the switches off again the same target counts from 0 to 1, so a blocked tap leaves no
    // lasting lock.
    Tap(egg, 1);
    EXPECT_EQ(egg->times(), 1);
}

}  // namespace
}  // namespace characters
