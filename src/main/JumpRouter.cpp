/*
 * Turns a window name and an optional list of numbers into navigation. JumpToView resolves the
 * name, packs a Link and hands it to the route for that window. A route with a lock checks it
 * first and answers with a toast, so a refused jump leaves the open windows alone; after that it
 * usually closes popups, switches the page and opens the target. Nothing is stored here: progress
 * is read from the proxies, the save data and the hooks at each jump. Register has to run before
 * ViewManager can send jumps this way.
 */
#include "main/JumpRouter.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "liveops/ActivityLotteryProxy.h"
#include "main/MainHooks.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/RoleProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/MainFuncChangeEventData.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr int kJVPart = 1;   // RUViewOpenType JVPart: the build window opened for one part
constexpr int kFloor = 0;    // BuildingUnlockType Floor
constexpr int kRoom = 1;     // BuildingUnlockType Room
constexpr int kRoleAni = 3;  // RandomEvent ROLE_ANI: the event list of the characters
constexpr int kCarRoom = 999;           // the garage: the car is bought once it opens
constexpr int kSecretaryLimitRow = 18;  // DisorderlyCfg row naming the secretary's limit

// The list [2, 5] gives a = 2, b = 5 and c = 0. A number that is absent looks the same as a 0 in
// the list.
struct Link {
    ViewType type;
    // A reference to the caller's list, so a Link must not be kept beyond the jump, for example in
    // a scheduled callback.
    const std::optional<std::vector<int>>& value;
    bool opened;  // the target window is open already
    int a = 0, b = 0, c = 0;
};

int At(const std::optional<std::vector<int>>& v, size_t i) {
    return v && v->size() > i ? (*v)[i] : 0;
}

// An absent list becomes an empty std::any, not one holding an empty vector, so the receiver can
// tell the two apart.
std::any Boxed(const std::optional<std::vector<int>>& v) {
    return v ? std::any(*v) : std::any();
}

void Toast(const std::string& text) {
    ToastManager::ShowToast(text, ToastEnum::Tips);
}

// Without a config row the name is empty and the toast shows just its fixed ending.
std::string RoomName(int id) {
    const BuildRoomCfg* r = CfgManager::GetCfg<BuildRoomCfg>(id);
    return r ? CfgManager::GetLanguage(r->name) : "";
}

std::string FloorName(int id) {
    const BuildFloorCfg* f = CfgManager::GetCfg<BuildFloorCfg>(id);
    return f ? CfgManager::GetLanguage(f->name) : "";
}

// The state of a floor or room; a missing record counts as locked.
LockEnum FloorState(int id) {
    const FloorInfo* f = HouseProxy::GetFloorInfo(id);
    return f ? static_cast<LockEnum>(f->LockState) : LockEnum::Lock;
}

LockEnum RoomState(const RoomInfo* r) {
    return r ? static_cast<LockEnum>(r->LockState) : LockEnum::Lock;
}

void ClosePopups(const Link& l) {
    // Skipped when the target is already open, since closing all windows would take it down too.
    if (!l.opened) ViewManager::CloseAllWindows();
}

// The first event carries just the page, the second the page with the link's numbers; both name
// the same page so that their listeners stay in step.
void SwitchPage(ViewType page, const std::optional<std::vector<int>>& data) {
    ListenerManager::Trigger(GEventType::BNavigationBarChange, {page});
    ListenerManager::Trigger(GEventType::ChangeMainFunc, {MainFuncChangeEventData(page, data)});
}

void HomeSwitch() {
    SwitchPage(ViewType::MainView, std::nullopt);
}

void PageSwitch(const Link& l) {
    MainHooks::Call(MainHooks::instance().homeOnViewBtnClick);  // the home page leaves build mode
    SwitchPage(l.type, l.value);
}

void JumpHome(const Link& l) {
    const MainHooks& h = MainHooks::instance();
    ClosePopups(l);
    HomeSwitch();
    // Asked first, unlike in PageSwitch, so the hook runs here only while the home page is in
    // upgrade mode.
    if (MainHooks::Ask(h.homeIsUpgradeModel)) MainHooks::Call(h.homeOnViewBtnClick);
    // 0 stands for no character, so a link without numbers only goes home.
    if (l.a != 0 && h.homeLookAtNpc) h.homeLookAtNpc(l.a, false);
}

void JumpRoomUpgrade(const Link& l) {
    // The link names a part, and its room is found from it. An unknown part gives a null room,
    // which counts as locked and is refused with an empty name.
    const RoomInfo* room = HouseProxy::GetRoomInfoByPartId(l.a);
    if (RoomState(room) != LockEnum::Open) {
        Toast((room ? RoomName(room->ID) : "") + "未开启！");
        return;
    }
    ClosePopups(l);
    HomeSwitch();
    // The timer is set before the window is opened, but the button hook runs only after the delay
    // and is looked up at that moment.
    ScheduleHelper::ScheduleOnce(
        {nullptr, "JumpRouter::OnUpgradeBtnClick"},
        [] { MainHooks::Call(MainHooks::instance().homeOnUpgradeBtnClick); }, JumpRouter::kUpgradeBtnDelay);
    ViewManager::OpenView(ViewType::RoomUpgradeView, {kJVPart, l.a});
}

void JumpBuildingUnlock(const Link& l) {
    const MainHooks& h = MainHooks::instance();
    // The second number is the room, and below 1 the link means a floor. [3] opens the unlock
    // window only if floor 3 is next in line; [2, 5] points the home page at room 5 if floor 2 is
    // not locked.
    if (l.b < 1) {
        if (l.a != HouseProxy::NextUnlockFloor) {
            Toast(FloorName(l.a) + "未开启！");  // names the floor the link asks for
            return;
        }
        ViewManager::OpenView(ViewType::BuildingUnlockView, {kFloor, l.a});
        if (h.homeLookAtUnlockMsg) h.homeLookAtUnlockMsg(kFloor, l.a);
        return;
    }
    if (FloorState(l.a) == LockEnum::Lock) {
        Toast(FloorName(l.a) + "未开启！");
        return;
    }
    ClosePopups(l);
    HomeSwitch();
    if (h.homeLookAtUnlockMsg) h.homeLookAtUnlockMsg(kRoom, l.b);
}

// Popups are closed before the new window opens, otherwise it would be closed with them.
void OpenOverHome(const Link& l, const ViewData& payload) {
    ClosePopups(l);
    HomeSwitch();
    ViewManager::OpenView(l.type, payload);
}

void JumpTravel(const Link& l) {
    if (!MainHooks::Ask(MainHooks::instance().travelUnlock)) {
        Toast("旅游未开启!");
        return;
    }
    ClosePopups(l);
    // A journey under way has its own window, which opens without a page switch and without the
    // link's numbers.
    if (PlayerPrefsManager::userData.newTravelData.isTraveling) {
        ViewManager::OpenView(ViewType::NewTravelingView, {});
        return;
    }
    HomeSwitch();
    ViewManager::OpenView(ViewType::TravelPreView, {Boxed(l.value)});
}

// [1, role id] or [2, floor id, room id]; a link of another kind is ignored.
void JumpDecorate(const Link& l) {
    const MainHooks& h = MainHooks::instance();
    if (!MainHooks::Ask(h.decorateCheckActive)) {
        Toast("换装功能未开启！");
        return;
    }
    if (l.a == 1) {
        if (!RoleProxy::IsNpcUnlock(l.b)) {
            const RoleCfg* role = CfgManager::GetCfg<RoleCfg>(l.b);
            Toast((role ? CfgManager::GetLanguage(role->Name) : "") + "未解锁！");
            return;
        }
    } else if (l.a == 2) {
        // Only floor 2 is checked: [2, 1, 4] goes straight through. The floor is tested before the
        // room, so the toast names the outer obstacle first.
        if (l.b == 2 && FloorState(2) != LockEnum::Open) {
            Toast("2层未解锁！");
            return;
        }
        if (l.b == 2 && RoomState(HouseProxy::GetRoomInfo(l.c)) != LockEnum::Open) {
            Toast(RoomName(l.c) + "未解锁！");
            return;
        }
    } else {
        engine::Log::Info("JumpTo DecorateView: the link " + std::to_string(l.a) + " is no role or room link");
        return;
    }
    // The window gets the whole list, including the leading kind number.
    OpenOverHome(l, {Boxed(l.value)});
}

void JumpIfActive(const Link& l, const std::function<bool()>& active, const char* locked,
                  void (*jump)(const Link&)) {
    if (!MainHooks::Ask(active)) {
        Toast(locked);
        return;
    }
    jump(l);
}

void JumpPage(const Link& l) {
    ClosePopups(l);
    PageSwitch(l);
}

// a: a photo wall; a link naming none opens the album page, which lists every wall.
void JumpPhotoWall(const Link& l) {
    if (!CfgManager::GetCfg<PhotoWallCfg>(l.a, false)) {
        // Builds a new Link because the opened flag must describe the album page and not the photo
        // wall the jump asked for.
        JumpPage({ViewType::MemoriesView, l.value, ViewManager::IsViewOpened(ViewType::MemoriesView)});
        return;
    }
    OpenOverHome(l, {l.a});
}

// The car window once the garage is open: buying the first car, or the level-up of the one owned.
void JumpCar(const Link& l) {
    const UserData& u = PlayerPrefsManager::userData;
    if (!u.carUnlock) {
        Toast(RoomName(kCarRoom) + "未开启！");
        return;
    }
    // The payload is one bool, true when a car is owned; a carID of -1 means none.
    OpenOverHome(l, {u.carID != -1});
}

void JumpSecretary(const Link& l) {
    const DisorderlyCfg* row = CfgManager::GetCfg<DisorderlyCfg>(kSecretaryLimitRow, false);
    // A missing row or an empty list counts as not yet open, just like a limit that is not met.
    if (!row || row->mixedValue.empty() || !CommonProxy::CheckLimit(row->mixedValue[0])) {
        Toast("秘书未开启！");
        return;
    }
    OpenOverHome(l, {});
}

// The prize-lottery activity while it runs; after it, the conversion of what is left, as the home
// page's button does.
void JumpActivityLottery(const Link& l) {
    // The running activity is tested first, so leftovers lead to the conversion window only
    // outside its time.
    if (ActivityLotteryProxy::IsInActivityTime()) return OpenOverHome(l, {});
    if (ActivityLotteryProxy::HasLeftover()) {
        return OpenOverHome({ViewType::LotteryTipsView, l.value, ViewManager::IsViewOpened(ViewType::LotteryTipsView)},
                            {});
    }
    Toast("活动未开启！");
}

}  // namespace

void JumpRouter::JumpToView(const std::string& typeStr, const std::optional<std::vector<int>>& value) {
    ViewType type{};
    if (!ViewTypeFromName(typeStr, type)) {
        engine::Log::Error("JumpTo: \"" + typeStr + "\" is no window type");
        return;
    }
    // Done before the Link is built, so that both its type and its opened flag refer to the window
    // that will really open.
    if (type == ViewType::TravelSelectView) type = ViewType::TravelPreView;
    Link l{type, value, ViewManager::IsViewOpened(type), At(value, 0), At(value, 1), At(value, 2)};
    const MainHooks& h = MainHooks::instance();
    switch (type) {
        case ViewType::MainView:
            return JumpHome(l);
        case ViewType::WorkView:
        case ViewType::UpgradeView:
        case ViewType::MemoriesView:
            return JumpPage(l);
        case ViewType::LotteryView:
            return JumpIfActive(l, h.isLotteryUnlock, "抽奖未开启!", &JumpPage);
        case ViewType::RoomUpgradeView:
            return JumpRoomUpgrade(l);
        case ViewType::BuildingUnlockView:
            return JumpBuildingUnlock(l);
        case ViewType::RoleView:
        case ViewType::TaskView:
            return OpenOverHome(l, {Boxed(value)});
        case ViewType::RandomEventListView:
            // The link's own numbers are dropped here; the window always gets the characters'
            // list.
            return OpenOverHome(l, {kRoleAni});
        case ViewType::TravelPreView:
            return JumpTravel(l);
        case ViewType::DecorateView:
            return JumpDecorate(l);
        case ViewType::SignView:
        case ViewType::SettingView:
            return OpenOverHome(l, {});
        case ViewType::PhotoWallView:
            return JumpPhotoWall(l);
        case ViewType::CarPopView:
            return JumpCar(l);
        case ViewType::SecretaryView:
            return JumpSecretary(l);
        case ViewType::ActivityLotteryView:
            return JumpActivityLottery(l);
        case ViewType::PartyView:
            // The route is a plain function pointer, so this lambda cannot capture anything and
            // takes the link as its argument.
            return JumpIfActive(l, h.partyIsActive, "聚会未开启！",
                                [](const Link& link) { OpenOverHome(link, {}); });
        default:
            // A known window without a route is only logged, and nothing opens or closes.
            engine::Log::Info("JumpTo " + std::string(ViewTypeName(type)) + " 功能待完善");
    }
}

void JumpRouter::Register() {
    // From here on ViewManager can pass jumps, such as those of the get-more popup's link buttons,
    // to JumpToView.
    ViewManager::SetJumpRouter(&JumpToView);
}
