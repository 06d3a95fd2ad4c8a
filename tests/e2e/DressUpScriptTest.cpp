// The dress-up in whole-game runs on a new save: the debug panel opens the house (which opens the
// feature), the role window opens the dress-up window, the lead's second outfit is mixed from its
// fragments and put on, a wall skin of the first room is mixed and put on; closing the window
// commits both behind the transition: the lead in the house and in the role window wears the
// outfit and the room shows the skin, and both are there again after a restart. The fragments come
// from this test's own "add-item"; the dress-up opens with chapter 1's fifteenth claim ("claim",
// the claims in the task window); "expect-outfit ROLE RESOURCE" reads the outfit the
// character in the house has put on.
#include <sstream>

#include "ScriptCommands.h"
#include "ScriptFixture.h"
#include "ScriptRunner.h"
#include "characters/NpcBase.h"
#include "house/MapTargetMgr.h"
#include "state/ItemProxy.h"

namespace {

class DressUpScript : public e2e::ScriptTest {
protected:
    e2e::GameCommands game;
    void SetUp() override {
        e2e::ScriptTest::SetUp();
        debug = true;
        ScriptRunner::Register("add-item", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 2) return "needs an item id and a count";
            ItemProxy::AddItem(std::stoi(a.words[0]), std::stoi(a.words[1]));
            return {};
        });
        ScriptRunner::Register("expect-outfit", [](engine::Driver&, const ScriptRunner::Args& a, std::ostream&) -> std::string {
            if (a.words.size() != 2) return "needs a role id and a resource";
            auto* npc = MapTargetMgr::instance ? dynamic_cast<NpcBase*>(MapTargetMgr::instance->GetNpcCtl(std::stoi(a.words[0])))
                                               : nullptr;
            if (!npc) return "no character " + a.words[0] + " in the house";
            return npc->outfitResource() == a.words[1] ? "" : "wears \"" + npc->outfitResource() + "\"";
        });
    }
    void TearDown() override {
        ScriptRunner::Unregister("add-item");
        ScriptRunner::Unregister("expect-outfit");
        e2e::ScriptTest::TearDown();
    }
};

constexpr const char* kMsg = "#DecorateView/MainNode/Msg/";

TEST_F(DressUpScript, AnOutfitAndAWallSkinAreMixedPutOnSeenInTheHouseAndKeptAfterARestart) {
    std::string err;
    std::ostringstream s;
    s << e2e::kFirstRunStart
      << "tap #SwitchBtn\nadvance 1\ntap #UnlockHouse\ntap #SwitchBtn\nadvance 2\n"
      << e2e::kCloseSignBoard
      << "claim 5\n"  // fifteen claims open the dress-up
      << "expect-outfit 1 npc_amu_1\n"
      << "expect-shown #Room_1/MainObj/wall_1_1\n"
      << "add-item 510012 10\n"  // the fragments of the lead's second outfit
      << "add-item 520012 10\n"  // and of the first room's second wall skin
      << "tap #btnRole\nadvance 0.5\n"
      << "expect-shown #RoleView/Bg/RoleSpineNode/npc_amu_1\n"
      << "tap #RoleView/Bg/btnClothes\nadvance 1\n"
      << "expect-hidden #RoleView/Bg\n"  // the router closed it
      << "expect-shown #DecorateView/MainNode/BgMsgNode/RoleNode\n"
      << "expect-hidden " << kMsg << "BtnObj\n"  // the worn outfit is selected
      << "tap #OutfitItem1\nadvance 0.2\n"
      << "expect-text " << kMsg << "BtnObj/BtnText 合成\n"
      << "tap " << kMsg << "BtnObj\nadvance 0.5\n"
      << "tap #CommonTipsView/Bg/okGo\nadvance 0.5\n"
      << "expect-text " << kMsg << "BtnObj/BtnText 换装\n"
      << "tap " << kMsg << "BtnObj\nadvance 0.2\n"
      << "expect-hidden " << kMsg << "BtnObj\n"
      << "tap #btnRoomPage\nadvance 1\n"
      << "expect-shown #DecorateView/MainNode/BgMsgNode/RoomNode/RoomSVNode\n"
      << "expect-text #CurFloorText 1F\n"
      << "expect-shown #RoomPreview\n"
      << "expect-shown #PreviewRoom_1/MainObj/wall_1_1\n"
      << "tap #WallItem1\nadvance 0.2\n"
      << "expect-shown #PreviewRoom_1/MainObj/wall_1_2\n"  // previewed in the window's room
      << "expect-shown #PreviewRoom_1/MainObj/floor_1_2\n"
      << "tap " << kMsg << "BtnObj\nadvance 0.5\n"
      << "tap #CommonTipsView/Bg/okGo\nadvance 0.5\n"
      << "tap " << kMsg << "BtnObj\nadvance 0.2\n"
      << "expect-hidden " << kMsg << "BtnObj\n"
      << "expect-shown #Room_1/MainObj/wall_1_1\n"  // staged only
      << "tap #DecorateView/MainNode/btnClose\nadvance 0.2\n"
      << "expect-shown #DecorateChangView/Spine\n"
      << "advance 3.5\n"
      << "expect-hidden #DecorateChangView/Spine\n"
      << "expect-outfit 1 npc_amu_2\n"
      << "expect-shown #Room_1/MainObj/wall_1_2\n"
      << "expect-shown #Room_1/MainObj/floor_1_2\n"
      << "tap #btnRole\nadvance 0.5\n"
      << "expect-shown #RoleView/Bg/RoleSpineNode/npc_amu_2\n";
    int code = RunScript(s.str(), Url(), err);
    ASSERT_EQ(code, 0) << err;

    std::ostringstream again;
    again << "advance 4\ntap #StartBtnObj\nadvance 2\n"
          << e2e::kCloseSignBoard
          << "expect-outfit 1 npc_amu_2\n"
          << "expect-shown #Room_1/MainObj/wall_1_2\n"
          << "tap #btnRole\nadvance 0.5\n"
          << "expect-shown #RoleView/Bg/RoleSpineNode/npc_amu_2\n";
    code = RunScript(again.str(), Url(), err);
    EXPECT_EQ(code, 0) << err;
}

}  // namespace
