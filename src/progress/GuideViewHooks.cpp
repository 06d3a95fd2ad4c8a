// The steps' own actions, by the names the step table uses. Those that need a window of another
// feature go through GuideHooks and are listed only while that feature has set its entry.
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "house/CameraControl.h"
#include "house/HouseCtl.h"
#include "house/HouseHooks.h"
#include "house/PartCtl.h"
#include "house/RoomCtl.h"
#include "house/RoomUpgradeViewHooks.h"
#include "jobs/UpgradeProxy.h"
#include "jobs/WorkingDataProxy.h"
#include "progress/GuideConfig.h"
#include "progress/GuideHooks.h"
#include "progress/GuideView.h"
#include "state/AttType.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "ui/frame/ViewManager.h"

namespace {

// Camera travel time handed to CameraControl::LookAt. The delays below are set against it: 40300's
// focus waits 0.35 s and the WC tip 0.5 s, so both come after a 0.3 s move. Raise it and those
// delays need raising too, or a focus is placed while the view still travels.
constexpr float kLookSeconds = 0.3f;
constexpr float kPartFocusAfter = 0.35f;   // 40300: the focus once the camera has arrived
constexpr float kPartBlockerAfter = 0.1f;  // 40300's end: the blocker after the click
constexpr float kWCTipAfter = 0.5f;        // 50400
constexpr float kPiggyAfter = 0.3f;        // 71200
constexpr int kPartMoneyFloor = 50;        // 40300: enough money for the first build
constexpr int kSpiritFloor = 20, kMoodFloor = 10;  // 42100
constexpr int kRoom1 = 1;

// Does nothing without a camera or a target, so an unset scene position costs a step only its
// camera move.
void LookAt(engine::Transform* t) {
    if (CameraControl::instance && t) CameraControl::instance->LookAt(t, kLookSeconds);
}
void Camera(bool on) {
    RoomUpgradeViewHooks::CameraEnabled(on);
}
// Lifts a value but never lowers it: with a floor of 20, 5 becomes 20 and 25 stays 25.
void RaiseAtLeast(AttType type, int floor) {
    if (RoleProxy::GetAtt(type) < floor) RoleProxy::SetAtt(type, floor);
}

using Hooks = std::map<std::string, GuideView::Hook>;
using V = GuideView;
using Act = GuideAct;

// House objects are looked up when an action runs, not while the map is filled, because the house
// may not exist yet. The two Find actions hand the step to Skip when their object is missing; the
// others simply do nothing.
void Scene(Hooks& h) {
    h["FindPart403"] = [](V& v, const Act&, int step) {
        int id = GuideConfig::GuidePartId_403();
        PartCtl* part = HouseCtl::instance ? HouseCtl::instance->GetPart(id) : nullptr;
        // Stored even when null, so ClickPart403 cannot act on a part left from an earlier run.
        v.SetPart403(part ? part->node() : nullptr);
        if (!part) return v.Skip(step, "the furniture part " + std::to_string(id) + " is not in the house");
        // Tops up only below the floor: 30 becomes 50, 80 is left alone.
        if (PlayerPrefsManager::userData.money < kPartMoneyFloor) PlayerPrefsManager::SetMoney(kPartMoneyFloor);
        Camera(false);
        LookAt(part->transform());
        // The part may be destroyed during the wait. The handle then yields null and no focus is
        // shown, where a raw pointer would dangle.
        engine::Handle<engine::Transform> h(part->transform());
        ScheduleHelper::ScheduleOnce({&v, "GuideView::Part403"}, [&v, h] {
            if (h.get()) v.ShowFocus(h.get());
        }, kPartFocusAfter);
    };
    // Works on the node FindPart403 stored, so that action has to run first. The part's own
    // OnClick is called directly, without an input event.
    h["ClickPart403"] = [](V& v, const Act&, int) {
        engine::Node* n = v.Part403();
        PartCtl* part = n ? n->GetComponent<PartCtl>() : nullptr;
        if (!part) return;
        part->OnClick();
        ScheduleHelper::ScheduleOnce({&v, "GuideView::Blocker"}, [&v] { v.SetBlocker(true); }, kPartBlockerAfter);
    };
    h["FindWCRoom"] = [](V& v, const Act&, int step) {
        RoomCtl* room = HouseCtl::instance ? HouseCtl::instance->GetRoom(HouseProxy::WCRoomId) : nullptr;
        v.SetRoomWC(room ? room->node() : nullptr);
        if (!room) return v.Skip(step, "the WC room is not in the house");
        // The lock message's position is preferred as the camera target; a room without one is
        // centred on its own transform.
        LookAt(room->LockMsgPos ? room->LockMsgPos->transform() : room->transform());
        ScheduleHelper::ScheduleOnce({&v, "GuideView::WC"}, [&v] {
            Camera(false);
            v.ShowTips(v.GConfig->Tips(504), v.GConfig->TipsY(504), 0);
        }, kWCTipAfter);
    };
    h["LookAt606"] = [](V&, const Act&, int) {
        if (HouseCtl::instance) LookAt(HouseCtl::instance->Guide606CamerPos);
    };
    h["LookAtRoom1"] = [](V&, const Act&, int) {
        RoomCtl* room = HouseCtl::instance ? HouseCtl::instance->GetRoom(kRoom1) : nullptr;
        // The camera is checked here because the zoom below calls it directly, while LookAt makes
        // its own check.
        if (!room || !CameraControl::instance) return;
        LookAt(room->CameraFocusPos);
        CameraControl::instance->SetOrthographicSize(room->CameraFocusScale);
    };
    // Undoes the zoom LookAtRoom1 sets; the camera's position is not touched.
    h["ResetZoom"] = [](V&, const Act&, int) {
        if (CameraControl::instance) CameraControl::instance->ResetOrthographicSize();
    };
}

void Models(Hooks& h) {
    // This action and RaiseGuideEnd send the table row's argument as the event's single value.
    h["DoGuide"] = [](V&, const Act& a, int) { ListenerManager::Trigger(GEventType::DoGuide, {a.arg}); };
    h["RaiseGuideEnd"] = [](V&, const Act& a, int) { ListenerManager::Trigger(GEventType::GuideEnd, {a.arg}); };
    h["GuideWorkTimesZero"] = [](V&, const Act&, int) {
        PlayerPrefsManager::userData.GuideWorkTimes = 0;
        // The counter above is written straight into the user data, so it needs this explicit
        // save.
        PlayerPrefsManager::Save();
    };
    // Passes on the row's amount as it is, without the floor test FindPart403 makes.
    h["SetMoney"] = [](V&, const Act& a, int) { PlayerPrefsManager::SetMoney(a.arg); };
    h["StopWorking"] = [](V&, const Act&, int) { WorkingDataProxy::StopWoking(); };
    h["AccelerateToSpeed"] = [](V&, const Act&, int) {
        RoleProxy::SetAtt(AttType::Accelerate, RoleProxy::GetAtt(AttType::AttSpeed));
    };
    h["RaiseSpiritAndMood"] = [](V&, const Act&, int) {
        RaiseAtLeast(AttType::Spirit, kSpiritFloor);
        RaiseAtLeast(AttType::Mood, kMoodFloor);
    };
    h["CleanUpgradeData"] = [](V&, const Act&, int) { UpgradeProxy::CleanUpgradeData(); };
    h["TakeItem705"] = [](V& v, const Act&, int) {
        int id = v.GConfig->Guide_705_ItemId, held = ItemProxy::GetItemNum(id);
        // Removes the whole stock: holding 3 adds -3. With none held no call is made.
        if (held > 0) ItemProxy::AddItem(id, -held);
    };
    h["CloseBuildWindow"] = [](V&, const Act&, int) {
        if (ViewManager::IsViewOpened(ViewType::RoomUpgradeView)) ViewManager::CloseView(ViewType::RoomUpgradeView);
    };
    h["CloseSecretary"] = [](V&, const Act&, int) { ViewManager::CloseView(ViewType::SecretaryView); };
    h["JumpMain"] = [](V&, const Act&, int) { ViewManager::JumpToView("MainView"); };
}

// Those that need another feature's window.
void Windows(Hooks& h) {
    // An entry is added only while its hook is set, so the lambdas can call the hook without
    // testing it. A step that names an absent entry is caught by the table check.
    if (GuideHooks::selectBuildPart)
        h["SelectBuildPart"] = [](V&, const Act& a, int) {
            if (HouseHooks::BuildWindowShown()) GuideHooks::selectBuildPart(a.arg);
        };
    if (GuideHooks::leaveBuildMode) h["LeaveBuildMode"] = [](V&, const Act&, int) { GuideHooks::leaveBuildMode(); };
    // Needs both hooks, one to ask which screen is up and one to act on the answer.
    if (GuideHooks::leaveBuildMode && GuideHooks::homeShown)
        h["HomeScreen"] = [](V&, const Act&, int) {
            if (GuideHooks::homeShown())
                GuideHooks::leaveBuildMode();
            else
                ViewManager::JumpToView("MainView");
        };
    // Registered as a pair, since PiggyGuide uses the bank that FindPiggyBank stores.
    if (GuideHooks::piggyBank && GuideHooks::piggyGuide) {
        h["FindPiggyBank"] = [](V& v, const Act&, int step) {
            engine::Node* bank = GuideHooks::piggyBank();
            v.SetPiggyBank712(bank);
            if (!bank) return v.Skip(step, "the piggy bank of the hall is not in the house");
            LookAt(bank->transform());
            engine::Handle<engine::Transform> b(bank->transform());
            // Runs as the 0.3 s camera move ends. The blocker is lifted first, then focus and tip
            // appear; if the bank has gone meanwhile, the tip still shows without a focus.
            ScheduleHelper::ScheduleOnce({&v, "GuideView::Piggy"}, [&v, b] {
                v.SetBlocker(false);
                if (b.get()) v.ShowFocus(b.get());
                v.ShowTips(v.GConfig->Tips(712), v.GConfig->TipsY(712), -1);
            }, kPiggyAfter);
        };
        h["PiggyGuide"] = [](V& v, const Act&, int) {
            if (engine::Node* bank = v.PiggyBank712()) GuideHooks::piggyGuide(*bank);
        };
    }
}

}  // namespace

std::map<std::string, GuideView::Hook> GuideView::Hooks() {
    // Built on each call: the window entries depend on what the features have set.
    std::map<std::string, Hook> hooks;
    // The groups use distinct names, so their order is free. A name repeated in a later group
    // would silently replace the earlier action.
    Scene(hooks);
    Models(hooks);
    Windows(hooks);
    return hooks;
}
