// The dress-up window, its transition and its preview scene: where it opens and what it selects,
// the action button of each cell state, the door row [0], staging a change and committing it under
// the transition with the camera off, and the preview's requests (a stale load is dropped).
#include <cstdlib>

#include "characters/CharactersFixture.h"
#include "characters/DecorateChangView.h"
#include "characters/DecorateProxy.h"
#include "characters/DecorateRoleItem.h"
#include "characters/DecorateRoomItem.h"
#include "characters/DecorateSceneMgr.h"
#include "characters/DecorateView.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "house/CameraControl.h"
#include "house/HouseSceneBuilder.h"
#include "house/RoomDecorateCtl.h"
#include "house/RoomCtl.h"
#include "state/StateHooks.h"
#include "ui/widgets/GuideBtn.h"

namespace characters {
namespace {

// Role 1: A 610011 (worn), B 610012, C 610013. Room 1: walls 620011 (worn), 620012; doors 630011
// (worn), 630012. Room 2: one wall and a door row [0].
const std::map<std::string, std::string> kTables = {
    {"DresUp.txt",
     "1^1^1^0^610011|610012|610013\n"
     "2^2^1^2^620011|620012\n"
     "3^2^1^3^630011|630012\n"
     "4^2^2^2^620021\n"
     "5^2^2^3^0\n"},
};
constexpr int kA = 610011, kB = 610012, kC = 610013, kWall1 = 620012;

class DecorateViewTest : public CharactersTest {
protected:
    void SetUp() override {
        CharactersTest::SetUp();
        Start(Tables());
        StateHooks::mainChapterFinishNum = [](int) { return 15; };  // the dress-up is open
        ASSERT_TRUE(DecorateProxy::CheckActive());
        engine::Node* cam = engine::Node::Create("HouseCamera");
        cam->AddComponent<engine::Camera>();
        cam->AddComponent<CameraControl>();
        ViewManager::OpenView(ViewType::DecorateChangView);
        driver->Step(2);
    }
    virtual std::map<std::string, std::string> Tables() const { return kTables; }
    DecorateView* Window() { return View<DecorateView>(ViewType::DecorateView); }
    static std::vector<int> ShownIds(const std::vector<DecorateRoomItem*>& cells) {
        std::vector<int> out;
        for (auto* c : cells)
            if (c->node()->activeSelf()) out.push_back(c->DecorateId());
        return out;
    }
    static bool CameraOn() { return CameraControl::instance && CameraControl::instance->enabled(); }
    static int Outfit(int role) { return RoleProxy::GetDecorateInfo(role)->DecorateId; }
};

TEST_F(DecorateViewTest, OpensOnTheLinkedPageWithTheWornDecorationSelected) {
    Open(ViewType::DecorateView);
    DecorateView* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurType(), DecorateViewType::Role);
    EXPECT_EQ(w->RoleId(), RoleProxy::AmuRoleId);
    ASSERT_NE(w->Selected(), nullptr);
    EXPECT_EQ(w->Selected()->DecorateId(), kA);
    EXPECT_TRUE(w->RoleItems()[0]->IsSelected());
    EXPECT_FALSE(CameraOn());
    w->Close(false);
    driver->Step();

    HouseProxy::GetRoomInfo(1)->WallDecorateId = kWall1;
    Open(ViewType::DecorateView, {std::vector<int>{2, 1, 1}});
    driver->Advance(0.4);
    EXPECT_EQ(w->CurType(), DecorateViewType::Room);
    EXPECT_EQ(w->FloorId(), 1);
    EXPECT_EQ(w->RoomId(), 1);
    ASSERT_NE(w->Selected(), nullptr);
    EXPECT_EQ(w->Selected()->DecorateId(), kWall1);  // the saved wall skin, not the first cell
    EXPECT_EQ(ShownIds(w->DoorItems()), (std::vector<int>{630011, 630012}));

    // Room 2's door row is [0]: no door cell shows.
    w->ChangeRoom(2);
    EXPECT_EQ(ShownIds(w->WallItems()), (std::vector<int>{620021}));
    EXPECT_TRUE(ShownIds(w->DoorItems()).empty());
}

// The drop-down of floor 1 lists 5, 4, 3, 2 (shown while open or next to unlock) and opens to
// 4 + 50 per shown tab; the outfit page always comes back on the lead.
TEST_F(DecorateViewTest, TheFloorDropDownAndThePageSwitch) {
    Open(ViewType::DecorateView, {std::vector<int>{2, 1, 2}});
    driver->Advance(0.4);
    DecorateView* w = Window();
    w->OnFloorSwitchBtnClick();
    driver->Advance(0.4);
    std::vector<std::string> floors;
    int shown = 0;
    for (int j = 0; j < 4; ++j) {
        floors.push_back(Text("#FloorSel" + std::to_string(j) + "/NumText"));
        shown += Shown("#FloorSel" + std::to_string(j)) ? 1 : 0;
    }
    EXPECT_EQ(floors, (std::vector<std::string>{"5F", "4F", "3F", "2F"}));
    EXPECT_EQ(shown, 1);  // a new save: floor 2 is the next to unlock
    engine::Node* frame = engine::Driver::Find("#FloorNodeRect");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->rectTransform()->sizeDelta().y, 4.0f + 50.0f * shown);
    w->OnFloorSwitchBtnClick();
    driver->Advance(0.4);
    EXPECT_FLOAT_EQ(frame->rectTransform()->sizeDelta().y, 0);

    w->OnRoleBtnClick();
    driver->Advance(0.4);
    EXPECT_EQ(w->CurType(), DecorateViewType::Role);
    EXPECT_EQ(w->RoleId(), RoleProxy::AmuRoleId);
    ASSERT_NE(w->Selected(), nullptr);
    EXPECT_EQ(w->Selected()->DecorateId(), kA);
}

// Each state of a cell gives its button: Get "获得", Mix "合成" (dot), Change "换装", Wear hidden.
TEST_F(DecorateViewTest, TheActionButtonFitsTheSelectedCellsState) {
    const ItemCfg* b = CfgManager::GetCfg<ItemCfg>(kB);
    const ItemCfg* c = CfgManager::GetCfg<ItemCfg>(kC);
    ItemProxy::AddItem(b->itemValue[0], b->itemValue[1]);  // B can be mixed
    ItemProxy::AddItem(c->itemValue[0], c->itemValue[1] - 1);  // C is one short
    Open(ViewType::DecorateView, {std::vector<int>{1, 1}});
    DecorateView* w = Window();
    struct Case {
        int cell;
        DecorateFuncType state;
        bool shown;
        const char* text;
    };
    for (const Case& k : {Case{0, DecorateFuncType::Wear, false, ""}, Case{1, DecorateFuncType::Mix, true, "合成"},
                          Case{2, DecorateFuncType::Get, true, "获得"}}) {
        w->RoleItems()[k.cell]->OnClick();
        EXPECT_EQ(w->Selected()->FuncType(), k.state) << k.cell;
        EXPECT_EQ(Shown("#DecorateView/MainNode/Msg/BtnObj"), k.shown) << k.cell;
        if (k.shown) {
            EXPECT_EQ(Text("#DecorateView/MainNode/Msg/BtnObj/BtnText"), k.text) << k.cell;
        }
    }

    // Mixing B after the confirm: the role's effect plays and B turns to Change with a dot.
    w->RoleItems()[1]->OnClick();
    w->OnMsgBtnClick();
    driver->Advance(0.4);
    ASSERT_TRUE(driver->Tap("#CommonTipsView/Bg/okGo"));
    driver->Step();
    EXPECT_EQ(w->MixEffect(), "amu");
    EXPECT_EQ(ItemProxy::GetItemNum(kB), 1);
    EXPECT_EQ(ItemProxy::GetItemNum(b->itemValue[0]), 0);
    EXPECT_EQ(w->Selected()->FuncType(), DecorateFuncType::Change);
    EXPECT_TRUE(DecorateProxy::IsNewGet(kB));
    EXPECT_EQ(Text("#DecorateView/MainNode/Msg/BtnObj/BtnText"), "换装");

    // Changing clears the mark and hides the button; nothing is saved until the window hides.
    w->OnMsgBtnClick();
    EXPECT_FALSE(DecorateProxy::IsNewGet(kB));
    EXPECT_FALSE(Shown("#DecorateView/MainNode/Msg/BtnObj"));
    EXPECT_EQ(w->Selected()->FuncType(), DecorateFuncType::Wear);
    EXPECT_EQ(Outfit(1), kA);
}

TEST_F(DecorateViewTest, ClosingCommitsHalfASecondIntoTheTransitionWithTheCameraOff) {
    ItemProxy::AddItem(kB, 1);
    Open(ViewType::DecorateView);
    DecorateView* w = Window();
    w->RoleItems()[1]->OnClick();
    w->OnMsgBtnClick();
    ASSERT_TRUE(driver->Tap("#DecorateView/MainNode/btnClose"));
    ASSERT_NE(DecorateChangView::instance, nullptr);
    EXPECT_TRUE(DecorateChangView::instance->Playing());
    EXPECT_FALSE(CameraOn());
    driver->Advance(0.45);
    EXPECT_EQ(Outfit(1), kA);  // still covered, not committed yet
    driver->Advance(0.1);
    EXPECT_EQ(Outfit(1), kB);
    EXPECT_FALSE(CameraOn());
    // start (0.4) + idle (2) + end (0.4): then hidden and the camera is back.
    driver->Advance(2.1);
    EXPECT_TRUE(DecorateChangView::instance->Playing());
    EXPECT_FALSE(CameraOn());
    driver->Advance(0.3);
    EXPECT_FALSE(DecorateChangView::instance->Playing());
    EXPECT_FALSE(DecorateChangView::instance->node()->activeSelf());
    EXPECT_TRUE(CameraOn());
}

// The tutorial's dress-up sequence: the skin-page tab (72500), the tab of room 1 (72600), the cell
// of skin 520103 (72700), the action button to mix (72800), the confirm (72900), the action button
// to change (73000) and the close (73100) are marked, and the end of the mix effect shows 73000
// while the tutorial window exists.
class DecorateGuideTest : public DecorateViewTest {
protected:
    std::map<std::string, std::string> Tables() const override { return {}; }  // the shipped rows
};

TEST_F(DecorateGuideTest, TheTutorialMarksEachButtonOfItsSequenceAndTheMixShowsTheNext) {
    std::map<int, std::string> marks;  // the latest button of each step
    GuideBtn::markGuideBtn = [&marks](int step, engine::Transform& button) { marks[step] = button.node()->name(); };
    std::vector<int> shown;
    StateHooks::guideViewExists = [] { return true; };
    StateHooks::guideShow = [&shown](int step) { shown.push_back(step); };
    const ItemCfg* skin = CfgManager::GetCfg<ItemCfg>(520103);
    // The fragments come from chapter 1's box of the tutorial's step 72200, enough for the mix.
    const ThreadTaskCfg* chapter = CfgManager::GetCfg<ThreadTaskCfg>(1);
    const DropCfg* box = CfgManager::GetCfgByUniqueKey<DropCfg>(chapter->Value2.back(), 1);
    ASSERT_EQ(box->value1, std::vector<int>{skin->itemValue[0]});
    ASSERT_EQ(skin->itemValue[0], 530103);
    ASSERT_GE(box->value2.at(0), skin->itemValue[1]);
    ItemProxy::AddItem(box->value1[0], box->value2[0]);

    Open(ViewType::DecorateView);  // as the home screen's button opens it
    driver->Advance(0.6);
    EXPECT_EQ(marks, (std::map<int, std::string>{{72500, "btnRoomPage"}, {73100, "btnClose"}}));  // the worn outfit: no button
    ASSERT_TRUE(driver->Tap("#DecorateView/MainNode/btnRoomPage"));
    driver->Advance(0.4);
    DecorateView* w = Window();
    ASSERT_EQ(ShownIds(w->WallItems()), (std::vector<int>{620011, 620012, 520103}));
    EXPECT_EQ(marks[72600], "RoomSel0");
    EXPECT_EQ(marks[72700], "WallItem2");

    w->WallItems()[2]->OnClick();
    driver->Advance(0.6);
    EXPECT_EQ(marks[72800], "BtnObj");  // shown to mix, the button serves the change too
    EXPECT_EQ(marks[73000], "BtnObj");
    ASSERT_TRUE(driver->Tap("#DecorateView/MainNode/Msg/BtnObj"));
    driver->Advance(0.6);
    EXPECT_EQ(marks[72900], "okGo");
    ASSERT_TRUE(driver->Tap("#CommonTipsView/Bg/okGo"));
    EXPECT_EQ(w->MixEffect(), "diban");
    EXPECT_TRUE(shown.empty());
    driver->Advance(DecorateView::kMixSeconds + 0.1);
    EXPECT_EQ(shown, (std::vector<int>{73000}));
    GuideBtn::markGuideBtn = nullptr;
}

// The preview scene with stand-in room templates: a selection replaced before its template
// arrives leaves only the newest room, also when both arrive in one frame; a clean drops a load
// under way; a room without a row loads nothing.
TEST_F(DecorateViewTest, APreviewLoadArrivingAfterANewerSelectionIsDropped) {
    for (int id : {1, 2, 3}) {
        const BuildRoomCfg* cfg = CfgManager::GetCfg<BuildRoomCfg>(id);
        engine::Assets::RegisterTemplate(HouseSceneBuilder::RoomTemplateAddress(cfg->PrefabName), [id](engine::Node& root) {
            auto* room = engine::Node::Create("Room_" + std::to_string(id), &root)->AddComponent<RoomCtl>();
            room->RoomID = id;
        });
    }
    engine::Node* scene = engine::Assets::BuildTemplate(DecorateSceneMgr::kSceneAddress);
    scene->SetParent(nullptr);
    DecorateSceneMgr* mgr = DecorateSceneMgr::instance;
    ASSERT_NE(mgr, nullptr);

    ListenerManager::Trigger(GEventType::RoomDresSelRoom, {1, 1});
    ListenerManager::Trigger(GEventType::RoomDresSelRoom, {1, 2});
    driver->Step(2);
    EXPECT_EQ(mgr->ShownRoomId(), 2);
    EXPECT_EQ(mgr->RoomNode->childCount(), 1);
    EXPECT_EQ(mgr->ShownRoom()->runType, RoomRunType::DresView);

    mgr->OnSelRoom(1, 3);
    driver->Step(2);
    EXPECT_EQ(mgr->ShownRoomId(), 3);
    EXPECT_EQ(mgr->RoomNode->childCount(), 1);

    mgr->OnSelRoom(1, 1);
    mgr->Clean();
    driver->Step(2);
    EXPECT_EQ(mgr->ShownRoomId(), 0);
    EXPECT_EQ(mgr->RoomNode->childCount(), 0);

    mgr->OnSelRoom(1, 2);
    driver->Step(2);
    mgr->OnSelRoom(1, 4040);  // no row: the room stays
    driver->Step(2);
    EXPECT_EQ(mgr->ShownRoomId(), 2);
}

// The skin page's RoomPreview rect is the preview scene seen through its view camera: the selected
// room with the previewed wall inside the rect, nothing of it outside.
TEST_F(DecorateViewTest, TheSkinPageShowsThePreviewedRoomInsideItsRect) {
    ASSERT_TRUE(engine::Render::Init({engine::RenderBackend::Offscreen}));
    const BuildRoomCfg* cfg = CfgManager::GetCfg<BuildRoomCfg>(1);
    engine::Assets::RegisterTemplate(HouseSceneBuilder::RoomTemplateAddress(cfg->PrefabName), [](engine::Node& root) {
        auto* room = engine::Node::Create("Room_1", &root)->AddComponent<RoomCtl>();
        room->RoomID = 1;
        engine::Node* wall = engine::Node::Create("Wall", room->node());
        wall->AddComponent<engine::SpriteRenderer>();
        wall->AddComponent<RoomDecorateCtl>()->DecorateSubId = 1;
    });
    engine::Assets::BuildTemplate(DecorateSceneMgr::kSceneAddress)->SetParent(nullptr);
    // The middle of the wall's picture: its art recipe's, or its placeholder's flat colour.
    auto wallColour = [](int decorateId) {
        for (const DecorationCfg* row : *HouseProxy::GetDresCfgTeam(decorateId)) {
            if (row->ResourceId != 1) continue;
            std::string address = std::string(RoomDecorateCtl::kTextureFolder) + row->Resource + ".png";
            auto sprite = engine::SpriteAssets::Peek(address);
            if (sprite && !sprite->placeholder())
                return sprite->texture->Pixel(sprite->texture->width() / 2, sprite->texture->height() / 2);
            return engine::PlaceholderColor(address).ToBytes();
        }
        return engine::Color32{};
    };
    auto at = [](int x, int y) {
        engine::Render::Frame();
        return engine::Render::Get()->ReadPixel(x, y).value_or(engine::Color32{});
    };
    // The same colour but for the filtering of a stretched picture.
    auto near = [](engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
    };
    // The rect: 600 x 380 centred 330 pixels above the screen's centre, so x 60..660, y 120..500.
    const engine::Color32 backdrop = engine::Color{0.96f, 0.9f, 0.86f, 1}.ToBytes();

    Open(ViewType::DecorateView, {std::vector<int>{2, 1, 1}});
    driver->Advance(1);
    DecorateView* w = Window();
    ASSERT_EQ(DecorateSceneMgr::instance->ShownRoomId(), 1);
    EXPECT_TRUE(near(at(360, 310), wallColour(620011)));  // the saved wall, at the room's centre
    EXPECT_EQ(at(70, 130), backdrop);             // the preview scene fills the rect
    EXPECT_NE(at(50, 130), backdrop);             // and is clipped outside it
    EXPECT_NE(at(70, 110), backdrop);

    w->WallItems()[1]->OnClick();  // previewed, not bought
    driver->Step(3);
    EXPECT_TRUE(near(at(360, 310), wallColour(kWall1)));
    EXPECT_FALSE(near(wallColour(kWall1), wallColour(620011)));

    // The outfit page leaves no trace of the room.
    w->ChangeType(DecorateViewType::Role, false);
    driver->Advance(1);
    EXPECT_FALSE(near(at(360, 310), wallColour(kWall1)));
    EXPECT_NE(at(70, 130), backdrop);
}

}  // namespace
}  // namespace characters
