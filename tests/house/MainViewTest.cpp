// The home page over the shipped house: pools sized from the tables, build mode's delayed half, the
// camera lock's rule, and a chore bubble that needs Times taps and settles its chore once.
#include "HouseSceneFixture.h"
#include "core/events/ListenerManager.h"
#include "core/time/TimeHelper.h"
#include "engine/input/Input.h"
#include "engine/testing/Driver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "house/BuildTipsMsgCtl.h"
#include "house/CameraControl.h"
#include "house/HouseTap.h"
#include "house/HouseworkBtnCtl.h"
#include "house/HouseworkMsgCtl.h"
#include "house/MapActorBase.h"
#include "house/PartCtl.h"
#include "house/MainView.h"
#include "house/RoomLockMsgCtl.h"
#include "jobs/SecretaryTextBox.h"
#include "ui/frame/MainCanvas.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"

namespace {

class MainViewTest : public house_test::HouseSceneTest {
protected:
    void SetUp() override {
        HouseSceneTest::SetUp();
        engine::Ui::Reset();
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
        HouseTap::RegisterLayers();  // the new engine's layer names, as the feature registers them
        engine::Node* canvas = MainCanvas::Create();
        BuildHouse();
        page = engine::Node::CreateDetached("MainView");  // as the pager builds its pages
        MainView::BuildLayout(*page);
        page->SetParent(canvas, false);
        Advance(0.1f);
        view = page->GetComponent<MainView>();
        ASSERT_EQ(MainView::instance, view);
    }
    std::unique_ptr<engine::Driver> driver;
    engine::Node* page = nullptr;
    MainView* view = nullptr;
};

TEST_F(MainViewTest, PoolsHoldOnePanelPerRoomAndOneBubblePerChoreOfTheTables) {
    EXPECT_EQ(view->LockPanels().size(), CfgManager::GetCfgList<BuildRoomCfg>().size());
    EXPECT_EQ(view->HouseworkPanels().size(), CfgManager::GetCfgList<BuildInteractiveCfg>().size());
}

TEST_F(MainViewTest, BuildModeTurnsOnOnlyAfterTheDelay) {
    int switches = 0;
    ListenerManager::Add(GEventType::HouseUpgradeStateSwitch, {{this, "t"}, [&](const EventArgs&) { ++switches; }});
    view->OnUpgradeBtnClick();
    EXPECT_FALSE(view->UpgradeBtnObj->activeSelf());
    EXPECT_TRUE(view->HideSecretary());
    Advance(0.3f);
    EXPECT_FALSE(view->IsUpgradeModel);
    Advance(0.2f);
    EXPECT_TRUE(view->IsUpgradeModel);
    EXPECT_TRUE(view->ViewBtnObj->activeSelf());
    EXPECT_EQ(switches, 1);
    view->OnViewBtnClick();
    EXPECT_FALSE(view->IsUpgradeModel);
    EXPECT_EQ(switches, 2);
    Advance(0.5f);
    EXPECT_TRUE(view->UpgradeBtnObj->activeSelf());
    EXPECT_FALSE(view->imageSign->activeSelf());  // sign-in still locked
    EXPECT_FALSE(view->HideSecretary());
}

// The red-point check each second: the task and dress-up dots follow their hooks, the build dot
// the house model; the dress-up button shows once the dress-up opens and stays shown.
TEST_F(MainViewTest, TheRedDotsAndTheDressUpButtonFollowTheirFeaturesEachSecond) {
    bool taskRed = false, decorateOpen = false, decorateRed = false;
    MainViewHooks::taskRedPoint = [&] { return taskRed; };
    MainViewHooks::decorateActive = [&] { return decorateOpen; };
    MainViewHooks::decorateRedPoint = [&] { return decorateRed; };
    Advance(1.1f);
    EXPECT_FALSE(view->TaskRedPoint->IsShown());
    EXPECT_FALSE(view->DecorateBtnObj->activeSelf());
    EXPECT_EQ(view->BuildBtnRedPoint->activeSelf(), HouseProxy::BuildIconIsRed());
    taskRed = decorateOpen = decorateRed = true;
    Advance(1.0f);
    EXPECT_TRUE(view->TaskRedPoint->IsShown());
    EXPECT_TRUE(view->DecorateBtnObj->activeSelf());
    EXPECT_TRUE(view->DecorateRedPoint->IsShown());
    taskRed = decorateOpen = decorateRed = false;
    Advance(1.5f);  // the animated hide has faded
    EXPECT_FALSE(view->TaskRedPoint->IsShown());
    EXPECT_FALSE(view->DecorateRedPoint->IsShown());
    EXPECT_TRUE(view->DecorateBtnObj->activeSelf());
}

// The secretary's chat box rides on the secretary figure: while the figure shows, the secretary's
// talk opens the box with the line.
TEST_F(MainViewTest, TheSecretarysTalkShowsInTheChatBoxBesideTheFigure) {
    view->secretaryGO->SetActive(true);  // as the frame's secretary check does once it passes
    SecretaryTextBox* box = SecretaryTextBox::instance;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->node()->IsChildOf(view->secretaryGO));
    ListenerManager::Trigger(GEventType::SecretaryTalk, {std::string("等待工作安排")});
    box->UpdateBox(SecretaryTextBox::kLineInterval);
    EXPECT_EQ(box->NewestLine(), "等待工作安排");
}

// A collider on the bubbles' layer that carries no bubble does not stop the tap: the part under it
// takes it.
TEST_F(MainViewTest, AUiColliderWithoutABubbleLetsTheTapReachThePart) {
    PartCtl* part = House().GetPart(101002);  // built in a new record
    ASSERT_TRUE(part->Sprite->node()->activeSelf());
    engine::Vec3 at = part->transform()->position();
    engine::Node* bare = engine::Node::Create("BareUiCollider");
    bare->SetLayer(engine::Layers::NameToLayer("UI"));
    bare->AddComponent<engine::BoxCollider2D>()->SetSize({3, 3});
    bare->transform()->SetPosition(at);
    engine::Vec2 screen = engine::Camera::main()->WorldToScreenPoint(at);
    Advance(0.1f);
    EXPECT_EQ(HouseTap::Hit(screen), part);
}

// The chore button moves the camera to the next chore; a second press within the 0.3 s move is
// dropped, one after it moves on to the chore after.
TEST_F(MainViewTest, TheChoreButtonIgnoresAPressDuringItsMove) {
    for (int part : {101003, 102002}) {
        HouseProxy::GetPartInfo(part)->Lv = 1;
        PlayerPrefsManager::userData.Housework.push_back(part);
    }
    CameraControl* cam = CameraControl::instance;
    ASSERT_NE(cam, nullptr);
    auto camX = [cam] { return cam->transform()->position().x; };
    auto anchorX = [this](int part) { return House().GetPart(part)->HouseworkUIPos()->position().x; };
    ASSERT_NE(anchorX(101003), anchorX(102002));
    HouseworkBtnCtl* btn = view->HouseworkBtn;
    btn->OnBtnClick();
    Advance(0.1f);
    btn->OnBtnClick();  // dropped: the camera keeps heading for the first chore
    Advance(0.3f);
    float first = camX();
    EXPECT_TRUE(std::abs(first - anchorX(101003)) < 0.01f || std::abs(first - anchorX(102002)) < 0.01f) << first;
    btn->OnBtnClick();
    Advance(0.4f);
    EXPECT_GT(std::abs(camX() - first), 0.01f) << "the press after the move goes to the other chore";
}

// The garage countdown: the whole time at its start and while the clock is behind the start (never
// more than the unlock lasts), zeros and an empty bar at exactly 0 s left, and no change once the
// remainder is negative.
TEST_F(MainViewTest, TheGarageCountdownStopsAtZero) {
    RoomInfo* car = HouseProxy::GetRoomInfo(MainView::kCarRoom);
    ASSERT_NE(car, nullptr);
    double openTime = CfgManager::GetCfg<BuildRoomCfg>(MainView::kCarRoom)->OpenTime;
    car->LockState = static_cast<int>(LockEnum::UnlockCD);
    const struct {
        double elapsed;
        std::string text;
        float bar;
    } rows[] = {{0, TimeHelper::GetFormatTime(static_cast<int>(openTime)), 1.f},
                {-1011, TimeHelper::GetFormatTime(static_cast<int>(openTime)), 1.f},
                {openTime, "00:00:00", 0.f},
                {openTime + 5, "00:00:00", 0.f}};  // past zero: left as it was
    for (const auto& r : rows) {
        car->UnlockStartTime = TimeHelper::netTimeStamp - r.elapsed;
        view->RefreshCarCountdown();
        EXPECT_EQ(view->unlockCDText->text(), r.text) << r.elapsed;
        EXPECT_FLOAT_EQ(view->unlockCDBar->progress(), r.bar) << r.elapsed;
    }
}

// The build tip names the highest open floor and its progress in whole percent, exactly as the
// build window counts it.
TEST_F(MainViewTest, TheBuildTipShowsTheFloorsProgressInWholePercent) {
    view->BTipsMsgCtl->Show();
    int percent = HouseProxy::GetFloorProgressPercent(1);
    std::string name = CfgManager::GetLanguage(CfgManager::GetCfg<BuildFloorCfg>(1)->name);
    EXPECT_EQ(view->BTipsMsgCtl->PGText->text(), name + "完成度:" + std::to_string(percent) + "%");
    for (int part : {101001, 101001, 101003, 101004}) HouseProxy::UpgradePart(part);
    EXPECT_GT(HouseProxy::GetFloorProgressPercent(1), percent);
    EXPECT_EQ(view->BTipsMsgCtl->PGText->text(),
              name + "完成度:" + std::to_string(HouseProxy::GetFloorProgressPercent(1)) + "%");
}

// Lock panels: a locked room of an open floor shows its panel, with the countdown bar at the share
// of the time left; the fifth floor's rooms never show one, even with the floor open.
TEST_F(MainViewTest, LockPanelsShowTheirCountdownAndNeverOnTheFifthFloor) {
    auto panelOf = [this](int room) -> RoomLockMsgCtl* {
        for (RoomLockMsgCtl* p : view->LockPanels())
            if (p->RoomId() == room) return p;
        return nullptr;
    };
    // the house of this fixture is built before the page: its rooms ask for panels as they do
    // when they start after it
    for (int id : {HouseProxy::WCRoomId, 13, 14, 15}) view->BindRoomLockMsgPlane(House().GetRoom(id));
    Advance(0.1f);
    RoomLockMsgCtl* wc = panelOf(HouseProxy::WCRoomId);
    ASSERT_NE(wc, nullptr);
    EXPECT_TRUE(wc->node()->activeSelf());
    RoomInfo* room = HouseProxy::GetRoomInfo(HouseProxy::WCRoomId);
    double openTime = CfgManager::GetCfg<BuildRoomCfg>(HouseProxy::WCRoomId)->OpenTime;
    room->LockState = static_cast<int>(LockEnum::UnlockCD);
    room->UnlockStartTime = TimeHelper::netTimeStamp - openTime * 0.75;
    ListenerManager::Trigger(GEventType::RoomStateChange, {HouseProxy::WCRoomId});
    Advance(0.1f);
    EXPECT_TRUE(wc->node()->activeSelf());
    EXPECT_NEAR(wc->PGBar->progress(), 0.25f, 0.02f);

    HouseProxy::GetFloorInfo(5)->LockState = static_cast<int>(LockEnum::Open);
    for (int id : {13, 14, 15}) {
        ListenerManager::Trigger(GEventType::RoomStateChange, {id});
        Advance(0.1f);
        ASSERT_NE(panelOf(id), nullptr);
        EXPECT_FALSE(panelOf(id)->node()->activeSelf()) << "room " << id;
    }
}

// Releases that began on the interface stay there: the build button hides itself when it is
// tapped and the house object under it is not clicked; a tap on the bare house is.
class TapProbe : public MapActorBase {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

TEST_F(MainViewTest, ATapOnAButtonThatHidesItselfDoesNotReachTheHouse) {
    engine::Vec2 at = *engine::Driver::Centre(*view->UpgradeBtnObj);
    engine::Vec3 w = engine::Camera::main()->ScreenToWorldPoint(at);
    engine::Node* n = engine::Node::Create("TapProbe");
    n->SetLayer(engine::Layers::NameToLayer("NpcClick"));
    n->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    n->transform()->SetPosition({w.x, w.y, 0});
    auto* probe = n->AddComponent<TapProbe>();
    Advance(0.1f);
    ASSERT_EQ(HouseTap::Hit(at), probe);
    ASSERT_TRUE(driver->Tap("#MainView/UpgradeBtnObj"));
    EXPECT_FALSE(view->UpgradeBtnObj->activeSelf());
    EXPECT_EQ(probe->clicks, 0);
    // the same probe on a bare spot of the house takes a tap
    engine::Vec2 bare{360, 560};
    ASSERT_EQ(engine::EventSystem::RaycastTop(bare), nullptr);
    engine::Vec3 wb = engine::Camera::main()->ScreenToWorldPoint(bare);
    n->transform()->SetPosition({wb.x, wb.y, 0});
    Advance(0.5f);
    engine::Input::InjectPointerDown(0, bare);
    driver->Step();
    engine::Input::InjectPointerUp(0, bare);
    driver->Step();
    EXPECT_EQ(probe->clicks, 1);
}

TEST(MainViewRule, TheCameraWorksOnlyWithNothingOverTheHouse) {
    EXPECT_TRUE(MainView::CameraShouldWork(false, false));
    EXPECT_FALSE(MainView::CameraShouldWork(true, false));
    EXPECT_FALSE(MainView::CameraShouldWork(false, true));
}

TEST_F(MainViewTest, ABubbleFillsPerTapAndSettlesItsChoreOnceAfterTheFinishClip) {
    const int part = 101003;
    PlayerPrefsManager::userData.Housework.push_back(part);
    int ends = 0;
    ListenerManager::Add(GEventType::HouseworkEnd, {{this, "t"}, [&](const EventArgs&) { ++ends; }});
    ListenerManager::Trigger(GEventType::HouseworkStart, {part});
    HouseworkMsgCtl* bubble = view->HouseworkPanels()[0];
    ASSERT_TRUE(bubble->IsWork());
    ASSERT_EQ(bubble->PartId(), part);
    ListenerManager::Trigger(GEventType::HouseworkStart, {part});  // shown again: no second bubble
    EXPECT_FALSE(view->HouseworkPanels()[1]->IsWork());
    int times = CfgManager::GetCfg<BuildInteractiveCfg>(part)->Times;
    for (int i = 1; i < times; ++i) {
        bubble->OnBtnClick();
        EXPECT_FLOAT_EQ(bubble->PGBar->progress(), static_cast<float>(i) / static_cast<float>(times));
    }
    bubble->OnBtnClick();
    EXPECT_TRUE(bubble->FinishSpine->activeSelf());
    bubble->OnBtnClick();  // a tap while the finish clip runs
    EXPECT_EQ(ends, 0);
    Advance(HouseworkMsgCtl::kFinishSeconds + 0.1f);
    bubble->OnFinishClipComplete();  // a late second completion
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(bubble->IsWork());
    EXPECT_TRUE(PlayerPrefsManager::userData.Housework.empty());
}

}  // namespace
