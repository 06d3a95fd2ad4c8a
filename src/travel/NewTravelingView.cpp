/*
 * Shows the route trip and runs it to its end: a tap on an ornament walks the party there, the
 * arrival starts the ornament's event, and the trip is paid once no event is left or the player
 * gives up. Walking, pausing and ending are driven from Update by countdown fields, where a
 * negative value means off. isMoveing stays set from the start of a move until shortly after its
 * action has run and holds back taps, further moves and closing. The trip itself lives in the
 * saved record, so closing the window does not end it.
 */
#include "travel/NewTravelingView.h"

#include <algorithm>
#include <cmath>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/util/MathHelper.h"
#include "core/util/PathManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "house/CameraControl.h"
#include "progress/EventTalkProxy.h"
#include "progress/TaskProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "travel/NewTravelDataProxy.h"
#include "travel/SouvenirShopProxy.h"
#include "travel/TravelingView.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/UIRedPoint.h"

namespace {


using ui::Show;

void Camera(bool on) {
    if (CameraControl::instance) CameraControl::instance->SetEnabled(on);
}

// Slow at both ends, with 0, 0.5 and 1 mapped to themselves; 0.25 gives about 0.16.
float Ease(float t) {
    return t * t * (3 - 2 * t);
}

// The road's point at relative position `at` (0 the start, 1 the end).
engine::Vec2 RoadPoint(float at) {
    static const std::vector<engine::Vec2> p = TravelingView::PathPoints();
    // Scales the share to point indexes: with 11 points, 0.25 gives 2.5, halfway between points 2
    // and 3.
    float f = std::clamp(at, 0.f, 1.f) * static_cast<float>(p.size() - 1);
    // At the very end the index is held at the last but one point, so p[i + 1] still exists and k
    // becomes 1. The path needs at least two points.
    size_t i = std::min(static_cast<size_t>(f), p.size() - 2);
    float k = f - static_cast<float>(i);
    return {p[i].x + (p[i + 1].x - p[i].x) * k, p[i].y + (p[i + 1].y - p[i].y) * k};
}

// Turns a road coordinate into a share of the road. The start value -1 clamps to 0, and the last
// path point gives 1.
float RoadShare(int coordinate) {
    return std::clamp(static_cast<float>(coordinate) / static_cast<float>(TravelingView::kPathPoints - 1), 0.f, 1.f);
}

}  // namespace

NewTravelData& NewTravelingView::Trip() const {
    return NewTravelDataProxy::Data();
}

void NewTravelingView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    instance = this;
    Show(eventWarningBT, false);
    Show(mask, false);
    // Without a running trip the window closes before it builds ornaments or figures.
    if (!Trip().isTraveling) {
        engine::Log::Error("NewTravelingView: there is no route trip to show");
        Close(true);
        return;
    }
    AudioManager::instance().PlayBgm("auto_travelBgm", true);
    UIHelper::SetImage(bgImage, std::string(PathManager::TravelMapPath) + Trip().mapBackgroundImage, false);
    UIHelper::SetImage(locationTextImage, std::string(PathManager::TravelMapPath) + Trip().mapNameImage);
    GameHooks::PlaySound("OpenMap");
    InitItem();
    SetRoleToPathNew();
    // The party had already gone to an ornament when the trip was last shown; Update puts it back
    // there after the delay, without a walk.
    if (Trip().roadCoordinate != -1) _restoreIn = kRestoreDelay;
}

void NewTravelingView::OnEnable() {
    BaseView::OnEnable();
    Camera(false);
    isEnd = false;
    // Registered on enable and removed on disable under the same owner, so a disabled window does
    // not react to the board's result.
    ListenerManager::Add(GEventType::NewTravelingNewMiniGameComplete,
                         {{this, "NewTravelingView::NewMiniGameCallBack"},
                          [this](const EventArgs& a) { NewMiniGameCallBack(a); }},
                         this);
}

void NewTravelingView::OnDisable() {
    Camera(true);
    ListenerManager::Remove(GEventType::NewTravelingNewMiniGameComplete, this);
    BaseView::OnDisable();
}

void NewTravelingView::OnDestroy() {
    // Cleared only if it still points here, so destroying an older window does not unregister a
    // newer one.
    if (instance == this) instance = nullptr;
    AudioManager::instance().PlayBgm("auto_Bgm", true);
    BaseView::OnDestroy();
}

void NewTravelingView::InitItem() {
    // The old nodes go first, so building the list again does not leave doubled buttons behind.
    for (TravelingItem& it : items) engine::Node::Destroy(it.node);
    items.clear();
    for (const travelItemIDArr& o : Trip().travelItemID) {
        int id = o.value[0];
        const TravelOrnamentsCfg* row = CfgManager::GetCfg<TravelOrnamentsCfg>(id, false);
        engine::Button* b = UILayout::MakeButton("item" + std::to_string(id), itemRoot, {0, 0}, {70, 70}, UILayout::kIcon);
        // The id is captured by value, as the button outlives this loop pass.
        b->onClick.AddListener([this, id] { OnItemClick(id); });
        TravelingItem it{id, o.value[1], b->node(), UILayout::RedDot("redPoint", b->node(), {30, 30})};
        // An ornament without a row keeps its button at the origin and gets no picture, but it can
        // still be tapped, so its event stays reachable.
        if (row && row->Coordinate.size() >= 2)
            it.node->rectTransform()->SetAnchoredPosition(
                {static_cast<float>(row->Coordinate[0]), static_cast<float>(row->Coordinate[1])});
        if (row) UIHelper::SetImage(b->node()->GetComponent<engine::Image>(), std::string(PathManager::TravelMapPath) + row->Icon);
        items.push_back(it);
    }
    RefreshDots();
}

void NewTravelingView::RefreshDots() {
    // The dot shows exactly while the ornament has a pending event.
    for (TravelingItem& it : items)
        if (it.redPoint) it.redPoint->ShowOrHide(NewTravelDataProxy::GetItemEvent(it.itemID) != nullptr);
}

// The party's figures on the road; without a road for the map they stay hidden and walks arrive at once.
void NewTravelingView::SetRoleToPathNew() {
    splineController.clear();
    _hasRoad = !Trip().mapBackgroundImage.empty() && CfgManager::GetCfg<TravelMapCfg>(Trip().mapID, false);
    if (!_hasRoad) engine::Log::Error("找不到旅游路线");
    const std::vector<int>& team = Trip().teamID;
    // Figure i belongs to role i + 1. The followers are therefore listed by role id and not in
    // party order, which puts role 1, the player's character, first whenever it is in the party.
    for (size_t i = 0; i < roleTFList.size(); ++i) {
        int id = static_cast<int>(i) + 1;
        bool in = _hasRoad && std::find(team.begin(), team.end(), id) != team.end();
        Show(roleTFList[i], in);
        if (in) splineController.push_back({id});
    }
    for (Follower& f : splineController) Place(f);
}

void NewTravelingView::Place(Follower& f) {
    roleTFList[static_cast<size_t>(f.roleId - 1)]->rectTransform()->SetAnchoredPosition(RoadPoint(f.at));
}

engine::Vec2 NewTravelingView::RolePosition(int roleId) const {
    return roleTFList[static_cast<size_t>(roleId - 1)]->rectTransform()->anchoredPosition();
}

void NewTravelingView::OnItemClick(int itemId) {
    // Taps are ignored while the board game is open or a move is under way.
    if (instance != this || isPlayingNewMinigame || isMoveing) return;
    auto it = std::find_if(items.begin(), items.end(), [&](const TravelingItem& i) { return i.itemID == itemId; });
    // An ornament whose event is done, or which never had one, does not attract the party.
    if (it == items.end() || !NewTravelDataProxy::GetItemEvent(itemId)) return;
    SetRolesToItemPoint(it->roadCoordinate, itemId, [this, itemId] { StartEvent(itemId); }, true, false);
}

void NewTravelingView::SetRolesToItemPoint(int coordinate, int itemId, std::function<void()> action, bool animate,
                                           bool restore) {
    if (isMoveing) return;
    NewTravelData& t = Trip();
    // On the same coordinate the action runs at once, without walk or pause. A restore skips this
    // shortcut, because the stored coordinate is already the target while the figures still have
    // to be placed.
    if (coordinate == t.roadCoordinate && !restore) {  // already there
        if (action) action();
        return;
    }
    isMoveing = true;
    // The destination is stored and saved before the walk, so after a restart in mid-walk the
    // party is restored at the ornament it was heading for.
    t.roadCoordinate = coordinate;
    t.standOnItemID = itemId;
    PlayerPrefsManager::Save();
    _action = std::move(action);
    _arriveItem = itemId;
    // Without animation or without figures nobody walks: the figures are set down at the target
    // and the arrival follows in the next Update.
    bool walk = isMoveAnimation && animate && !splineController.empty();
    if (walk) PlaySpine("idle", 1);
    float target = RoadShare(coordinate);
    for (size_t i = 0; i < splineController.size(); ++i) {
        Follower& f = splineController[i];
        f.from = f.at;
        f.to = target;
        f.elapsed = 0;
        // The time grows with the distance, plus a fixed delay per place in the list: the third
        // follower takes two staggers longer than the first over the same distance.
        f.time = std::abs(f.at - target) * kWalkPerRoad + kWalkStagger * static_cast<float>(i);
        if (!walk) {
            f.at = target;
            Place(f);
        }
    }
    _walking = walk;
    _arriveNextFrame = !walk;
}

void NewTravelingView::Update() {
    float dt = engine::Time::deltaTime();
    // The countdown pattern used throughout: it runs while the value is 0 or more and fires once,
    // on dropping below 0. With 0.02 left and a frame of 0.03 it fires now and stays off. If a tap
    // has already started a move, isMoveing turns the restore away.
    if (_restoreIn >= 0 && (_restoreIn -= dt) < 0)
        SetRolesToItemPoint(Trip().roadCoordinate, Trip().standOnItemID, nullptr, false, true);
    if (_walking) {
        bool done = true;
        for (Follower& f : splineController) {
            f.elapsed += dt;
            // A walk of zero time counts as finished, which also avoids dividing by zero.
            float k = f.time > 0 ? std::min(1.f, f.elapsed / f.time) : 1;
            f.at = f.from + (f.to - f.from) * Ease(k);
            Place(f);
            // The arrival waits for the slowest follower; one that is done early stays at its
            // target.
            done = done && k >= 1;
        }
        if (done) {
            _walking = false;
            Arrive();
        }
    } else if (_arriveNextFrame) {
        _arriveNextFrame = false;
        Arrive();
    }
    if (_pause >= 0 && (_pause -= dt) < 0) {
        // The settle time is started before the action runs, and isMoveing is still set during the
        // action, so the action cannot start another move whose callback the clearing below would
        // wipe out.
        _settle = kAfterAction;
        if (auto a = std::move(_action)) a();
        _action = nullptr;
    }
    if (_settle >= 0 && (_settle -= dt) < 0) isMoveing = false;
    // Ends the trip by itself once no event is pending, but only when this is the top window, so
    // the result does not come up over an open shop or game. isEnd keeps the countdown from being
    // started again.
    if (!isEnd && Trip().isTraveling && !NewTravelDataProxy::HaveAnyEvent() && IsTopView()) {
        isEnd = true;
        _endIn = kEndDelay;
    }
    if (_endIn >= 0 && (_endIn -= dt) < 0) ShowResultView();
}

void NewTravelingView::Arrive() {
    PlayWait(_arriveItem);
    _pause = kArrivePause;
}

// The companions stand beside the player's character, alternately left and right.
void NewTravelingView::PlayWait(int itemId) {
    if (!splineController.empty()) {
        engine::Vec2 lead = RolePosition(splineController[0].roleId);
        float s = MathHelper::DesignSizeToRealitySizeValue(kStandGap);
        const std::vector<int>& team = Trip().teamID;
        for (size_t k = 1; k < team.size(); ++k) {
            if (team[k] < 1 || static_cast<size_t>(team[k]) > roleTFList.size()) continue;
            // The integer division gives the distance in steps and the parity gives the side: k of
            // 1, 2, 3, 4 yields -1, +1, -2, +2 gaps from the leader.
            float d = static_cast<float>((k + 1) / 2) * s * (k % 2 ? -1.f : 1.f);
            roleTFList[static_cast<size_t>(team[k] - 1)]->rectTransform()->SetAnchoredPosition({lead.x + d, lead.y});
        }
    }
    const TravelOrnamentsCfg* o = CfgManager::GetCfg<TravelOrnamentsCfg>(itemId, false);
    // Only the value 2 plays the ornament's own effect while waiting; other values, or a missing
    // row, give the idle one.
    if (o && o->TravelEffectPlay == 2)
        PlaySpine(o->TravelEffect, 1);
    else
        PlaySpine("idle", 1);
}

void NewTravelingView::PlaySpine(const std::string& name, float) {
    _anim = name;
}

void NewTravelingView::StartEvent(int itemId) {
    const RandomEventData* e = NewTravelDataProxy::GetItemEvent(itemId);
    if (!e) return;
    // Remembered because the board's result event is read for its kind, score and completion only;
    // the callback uses this id to find the shop.
    curSelectItemID = itemId;
    int mapId = Trip().mapID;
    switch (e->newMinigameType) {
        case NewTravelDataProxy::kShopEvent:
            if (!SouvenirShopProxy::Find(itemId)) {  // the map sells nothing: the visit is over
                engine::Log::Warning("NewTravelingView: ornament " + std::to_string(itemId) + " has no shop; its event completes");
                EventCloseCallback(itemId, true);
            } else if (SouvenirShopProxy::Budget(itemId) == -1) {  // the board's score stocks the shop
                ViewManager::OpenView(ViewType::HappyClearanceView, {mapId});
                // Blocks taps on ornaments until the board reports back.
                isPlayingNewMinigame = true;
            } else {
                // A budget is already stored, so the board is not played again and the shop opens
                // directly.
                ViewManager::OpenView(ViewType::SouvenirShopView, {mapId, itemId});
            }
            break;
        case NewTravelDataProxy::kEatingEvent:  // the battle completes the event itself, win or lose
            ViewManager::OpenView(ViewType::EatingGameView, {mapId, e->ID});
            break;
        case NewTravelDataProxy::kPhotoEvent: {  // the jigsaw completes the event when its photo is taken
            // The window may be gone when the photo is taken. The handle then tests false and the
            // event is completed without touching this view; otherwise the red dots are refreshed
            // too.
            engine::Handle<engine::Node> self(node());
            ViewAction done = [this, self, itemId] {
                if (self) EventCloseCallback(itemId, true);
                else NewTravelDataProxy::CompleteItemEvent(itemId);
            };
            ViewManager::OpenView(ViewType::PictureGameView, {mapId, e->ID, done});
            break;
        }
        case NewTravelDataProxy::kDialogueEvent: {
            engine::Handle<engine::Node> self(node());
            EventTalkProxy::OpenTalkView(*e, [this, self, itemId](bool taken) {
                // A talk that is not taken leaves the event pending, so its dot stays and the
                // ornament can be visited again.
                if (self) EventCloseCallback(itemId, taken);
                else if (taken) NewTravelDataProxy::CompleteItemEvent(itemId);
            }, [] {});
            break;
        }
        default:  // a row naming a game the route has no window for: the event stays
            engine::Log::Error("NewTravelingView: ornament " + std::to_string(itemId) + "'s event " + std::to_string(e->ID) +
                               " is of game type " + std::to_string(e->newMinigameType) + ", which opens nothing");
            ToastManager::ShowToast("小游戏暂未开放", ToastEnum::Tips);
            break;
    }
}

void NewTravelingView::EventCloseCallback(int itemId, bool completed) {
    if (completed) NewTravelDataProxy::CompleteItemEvent(itemId);
    RefreshDots();
}

// The board's score becomes the visited ornament's shop budget and opens its shop.
void NewTravelingView::NewMiniGameCallBack(const EventArgs& args) {
    // Reset before any early return, otherwise a board closed early would leave the ornaments
    // blocked.
    isPlayingNewMinigame = false;
    std::optional<int> kind = ViewIntArg(args, 0), score = ViewIntArg(args, 1);
    std::optional<bool> completed = ViewArg<bool>(args, 2);
    // The arguments are kind, score and completion flag. A missing one ends here as well, because
    // an empty optional equals neither 1 nor true.
    if (kind != 1 || !score || completed != true) return;  // closed early: the board plays again
    if (!SouvenirShopProxy::Find(curSelectItemID)) {
        engine::Log::Error("NewTravelingView: the board's score " + std::to_string(*score) + " has no shop (ornament " +
                           std::to_string(curSelectItemID) + ")");
        return;
    }
    // The budget is stored and saved before the shop opens, so after a restart the visit goes on
    // in the shop with this score.
    SouvenirShopProxy::SetSouvenirShopScore(curSelectItemID, *score);
    PlayerPrefsManager::Save();
    ViewManager::OpenView(ViewType::SouvenirShopView, {Trip().mapID, curSelectItemID});
}

void NewTravelingView::OnEndBt() {
    if (isEnd) return;
    // With nothing pending there is nothing to lose and the result comes at once; otherwise the
    // warning asks first.
    if (!NewTravelDataProxy::HaveAnyEvent()) {
        ShowResultView();
        return;
    }
    Show(mask, true);
    Show(eventWarningBT, true);
}

void NewTravelingView::OnContinue() {
    Show(eventWarningBT, false);
    Show(mask, false);
}

void NewTravelingView::OnGiveup() {
    // The warning is taken down before the result opens. Events still pending are lost when the
    // trip completes.
    OnContinue();
    ShowResultView();
}

// Pays the trip once: the claim books the reward and ends the trip in one save; the popup pays as it
// opens and closes the window after its first grant.
void NewTravelingView::ShowResultView() {
    // The end button, giving up and the countdown in Update all lead here; the first one through
    // sets the flag, so the others cannot pay again.
    if (_resultOpen || !Trip().isTraveling) return;
    _resultOpen = isEnd = true;
    engine::Handle<engine::Node> self(node());
    // Built before TravelingComplete empties the ornaments and the party. The callback checks the
    // handle because the window may already be gone when the reward is granted.
    RewardData r = NewTravelDataProxy::BuildResult([this, self] {
        GameHooks::PlaySound("OpenMap");
        if (self) Close(true);
    });
    OwedRewardProxy::Claim(r);
    // Comes between the claim and the save, so the stored record never holds the trip as still
    // running after this payout was saved.
    NewTravelDataProxy::TravelingComplete(NewTravelDataProxy::Data().mapID);
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::CarStateChange, {});
    TaskProxy::AddTaskCount(TaskType::Task17, 0, 1);
}

void NewTravelingView::OnClose() {
    // Not while a move is pending, as its action still has to run in this window's Update.
    if (isMoveing) return;
    GameHooks::PlaySound("OpenMap");
    Close(true);
}
