/*
 * Plays a timed trip as a party walking along a curved path, with stops at ornaments, and pays it
 * at the end. OnOpen lays out the stops and ornament buttons; after that Update reads useTime and
 * waitSpaceIndex from the saved trip every frame and either walks the party or holds it at a stop.
 * When the time is up Update freezes the window and offers the end button, which leads through
 * OnEndBt to ShowResultView. Callbacks that may arrive late go through a handle, because the
 * window can be gone by then.
 */
#include "travel/TravelingView.h"

#include <algorithm>
#include <cmath>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "core/util/MathHelper.h"
#include "core/util/PathManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/CameraControl.h"
#include "progress/EventTalkProxy.h"
#include "progress/RandomEventProxy.h"
#include "progress/TaskProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "travel/TravelCellDataProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

using ui::Show;

// Falls back to 1, meaning no speed-up, when the config value is absent.
float Speed() {
    return static_cast<float>(CfgManager::GetDisorderlyValue(DisorderlyType::TravelSpeed, 0).value_or(1));
}

void Camera(bool on) {
    if (CameraControl::instance) CameraControl::instance->SetEnabled(on);
}

}  // namespace

// Points into the save data, so writes through it change the stored trip. It is null when there is
// no trip, and the helpers that dereference it directly rely on their caller having checked.
TravelCellData* TravelingView::Trip() const {
    auto& t = PlayerPrefsManager::userData.travelingData;
    return t ? &*t : nullptr;
}

// The path falls from upper left to lower right with a wave on top. It starts at (-260, 180) and
// ends near (260, -150), since 9.42 is about three times pi and the sine is back at zero there.
std::vector<engine::Vec2> TravelingView::PathPoints() {
    std::vector<engine::Vec2> p;
    for (int i = 0; i < kPathPoints; ++i) {
        float f = static_cast<float>(i) / (kPathPoints - 1);
        p.push_back({-260 + 520 * f, 180 - 330 * f + 50 * std::sin(f * 9.42f)});
    }
    return p;
}

void TravelingView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // The flags are reset at each opening, as isStop would otherwise keep Update from running for
    // the next trip.
    isStop = isInWait = _resultOpen = false;
    if (!Trip()) {
        engine::Log::Error("TravelingView: there is no timed trip to show");
        Close(true);
        return;
    }
    SetUpView();
    if (bgRectTF) bgRectTF->SetActive(Trip()->mapBackground.empty());  // hidden until its map has loaded
    UIHelper::SetImage(BgImage, std::string(PathManager::TravelMapPath) + Trip()->mapBackground, false,
                       [n = bgRectTF] { if (n) n->SetActive(true); });
    ViewManager::CloseView(ViewType::TravelSelectView, true);
    // Raised after SetUpView, when the ornament buttons that carry the event marks exist.
    ListenerManager::Trigger(GEventType::RefleshRandomEventList, {});
    GameHooks::PlaySound("OpenMap");
}

void TravelingView::OnEnable() {
    BaseView::OnEnable();
    Camera(false);
    ListenerManager::Add(GEventType::RefleshRandomEventList,
                         {{this, "TravelingView::UpdataItemEventData"}, [this](const EventArgs&) { UpdataItemEventData(); }},
                         this);
    ListenerManager::Trigger(GEventType::RefleshRandomEventList, {});
}

void TravelingView::OnDisable() {
    Camera(true);
    ListenerManager::Remove(GEventType::RefleshRandomEventList, this);
    BaseView::OnDisable();
}

void TravelingView::SetUpView() {
    TravelCellData& t = *Trip();
    Show(eventWarningBT, false);
    Show(mask, false);
    Show(endBT, false);
    Show(XBT, true);
    // A multiple above 1 means the speed-up is already in force, so its button is not offered
    // again on reopening.
    bool fast = t.speedMultiply > 1;
    Show(speedUpBt, !fast);
    if (speedUpText) speedUpText->SetText(std::to_string(static_cast<int>(Speed())) + "倍加速");
    PlaySpine(fast ? "idle2" : "idle", fast ? 2 : 1);
    LayOutStops();
    PlaceOrnaments();
    UIHelper::SetImage(locationTextImage, std::string(PathManager::TravelMapPath) + t.mapImageName);
}

// The stops of the map that hold one of the trip's ornaments, and the trip's movement time.
void TravelingView::LayOutStops() {
    TravelCellData& t = *Trip();
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(t.mapID, false);
    // Without a map row or a background name there is no walking: the party is hidden and Update
    // handles only the time and the end.
    _hasPath = map && !t.mapBackground.empty();
    std::vector<int> team = TeamIndexes();
    for (size_t i = 0; i < roleTFList.size(); ++i)
        Show(roleTFList[i], _hasPath && std::find(team.begin(), team.end(), static_cast<int>(i)) != team.end());
    if (!_hasPath) return;
    waitPoint = map->RoadStop;
    t.waitTime = map->RoadStopTime;
    // The two lists are read by the same index, so unequal lengths would pair stops with wrong
    // times or read past the end. The walk is turned off instead.
    if (waitPoint.size() != t.waitTime.size()) {
        engine::Log::Error("等待点与等待时间数据未对齐?");
        _hasPath = false;
        return;
    }
    // Rebuilt at each opening, so the old indexes have to go first.
    t.endterStopPointIndex.clear();
    std::vector<const TravelOrnamentsCfg*> rows = CfgManager::GetCfgList<TravelOrnamentsCfg>();
    for (size_t r = rows.size(); r-- > 0;) {
        if (std::find(t.travelItemID.begin(), t.travelItemID.end(), rows[r]->Id) == t.travelItemID.end()) continue;
        // An ornament gives at most one stop, the last one that matches. With stops {10, 25, 40}
        // and ornaments at 40 and 10, the indexes found are 2 and 0.
        for (size_t j = waitPoint.size(); j-- > 0;) {
            if (rows[r]->RoadCoordinate != waitPoint[j]) continue;
            t.endterStopPointIndex.push_back(static_cast<int>(j));
            break;
        }
    }
    // The ornament rows need not follow the road, so the indexes are sorted into path order: 2 and
    // 0 become {0, 2}.
    std::sort(t.endterStopPointIndex.begin(), t.endterStopPointIndex.end());
    t.allWaitTime = 0;
    // With wait times {5, 8, 6} and stops {0, 2} the sum is 11, which leaves 89 of a 100 second
    // trip for movement.
    for (int j : t.endterStopPointIndex) t.allWaitTime += static_cast<float>(t.waitTime[static_cast<size_t>(j)]);
    // -1 marks a value not worked out yet; once set, it is kept when the window is opened again.
    if (t.mapUseTime == -1) t.mapUseTime = t.originalTime - t.allWaitTime;
}

// The wait spans, once per trip: each entered stop's place on the path as a share of the trip.
void TravelingView::FillWaitSpans() {
    TravelCellData& t = *Trip();
    // A trip that already has its spans keeps them; adding more would double the stops.
    if (!t.waitTimeSpace.empty()) return;
    float last = static_cast<float>(kPathPoints - 1);
    for (int k : t.endterStopPointIndex) {
        int point = std::clamp(waitPoint[static_cast<size_t>(k)], 0, kPathPoints - 1);
        // The stop's place on the path becomes a moment of the trip. If the path had 51 points,
        // point 25 of a 100 second trip would fall at 50, and a wait of 8 would give the span 50
        // to 58.
        float x = static_cast<float>(point) / last * t.originalTime;
        t.waitTimeSpace.push_back({x, x + static_cast<float>(t.waitTime[static_cast<size_t>(k)])});
    }
}

void TravelingView::PlaceOrnaments() {
    for (engine::Node* n : _items) engine::Node::Destroy(n);
    _items.clear();
    // Every ornament gets a button, even without a config row, because UpdataItemEventData pairs
    // buttons and ornaments by position.
    for (int id : Trip()->travelItemID) {
        const TravelOrnamentsCfg* o = CfgManager::GetCfg<TravelOrnamentsCfg>(id, false);
        engine::Button* b = UILayout::MakeButton("item" + std::to_string(id), itemRoot, {0, 0}, {70, 70}, UILayout::kIcon);
        // The click carries the ornament's id, which is what events are matched by.
        b->onClick.AddListener([this, id] { OnItemClick(id); });
        engine::Node* n = b->node();
        auto* img = n->GetComponent<engine::Image>();
        if (o && o->Coordinate.size() >= 2)
            n->rectTransform()->SetAnchoredPosition({static_cast<float>(o->Coordinate[0]), static_cast<float>(o->Coordinate[1])});
        if (o) UIHelper::SetImage(img, std::string(PathManager::TravelMapPath) + o->Icon);
        _items.push_back(n);
    }
}

// Turns role ids into indexes of roleTFList, keeping the party order and dropping ids that have no
// figure. With six figures, {1, 3, 9} becomes {0, 2}.
std::vector<int> TravelingView::TeamIndexes() const {
    std::vector<int> out;
    for (int id : Trip()->teamID)
        if (id >= 1 && static_cast<size_t>(id) <= roleTFList.size()) out.push_back(id - 1);
    return out;
}

void TravelingView::Update() {
    TravelCellData* t = Trip();
    if (isStop || !t) return;
    if (_hasPath) {
        FillWaitSpans();
        // Stops are ignored until this delay has run out, so the party walks first even if the
        // trip is already inside a wait.
        initWaitTime -= engine::Time::deltaTime();
        bool waiting = initWaitTime <= 0 && t->waitSpaceIndex >= 0 &&
                       static_cast<size_t>(t->waitSpaceIndex) < t->travelItemID.size();
        // Entering happens once. While the wait lasts neither branch runs, and the party stays
        // where EnterWait put it.
        if (waiting && !isInWait) {
            stopItemID = t->travelItemID[static_cast<size_t>(t->waitSpaceIndex)];
            EnterWait();
        } else if (!waiting) {
            // The walking animation is restored only on the first frame after a wait.
            if (isInWait) {
                bool fast = t->speedMultiply > 1;
                PlaySpine(fast ? "idle2" : "idle", fast ? 2 : 1);
                isInWait = false;
            }
            Walk();
        }
    }
    // useTime is the time left, so zero or less means arrival. isStop then ends the updates until
    // the next opening, though the time text is still written this once.
    if (t->useTime <= 0 || !t->isStart) {
        isStop = true;
        // The end button and the close button take turns, so a finished trip that is still unpaid
        // is steered to the payment.
        Show(endBT, t->isStart);  // a trip already settled only closes
        Show(XBT, !t->isStart);
        PlaySpine("idle", 1);
    }
    if (timeLeftText) timeLeftText->SetText(TimeHelper::GetFormatTime(static_cast<int>(t->useTime)));
}

// The party stands beside the player's character and plays the stop's effect.
void TravelingView::EnterWait() {
    // Set before the empty-party check, so a party without figures does not enter again on every
    // frame.
    isInWait = true;
    std::vector<int> team = TeamIndexes();
    if (team.empty()) return;
    engine::Vec2 lead = roleTFList[static_cast<size_t>(team[0])]->rectTransform()->anchoredPosition();
    float s = MathHelper::DesignSizeToRealitySizeValue(kStandGap);
    for (size_t k = 1; k < team.size(); ++k) {
        // Companions alternate sides and move outward in pairs: the first stands one gap to the
        // left, the second one gap to the right, the third two to the left, the fourth two to the
        // right.
        float step = static_cast<float>((k + 1) / 2) * s * (k % 2 ? -1.f : 1.f);
        roleTFList[static_cast<size_t>(team[k])]->rectTransform()->SetAnchoredPosition({lead.x + step, lead.y});
    }
    const TravelOrnamentsCfg* o = CfgManager::GetCfg<TravelOrnamentsCfg>(stopItemID, false);
    std::string effect = o ? o->TravelEffect : std::string();
    // The ornament's effect is played as an animation only for this setting; otherwise the party
    // idles.
    if (o && o->TravelEffectPlay == 2) {
        PlaySpine(effect, 1);
    } else {
        PlaySpine("idle", Trip()->speedMultiply > 1 ? 2 : 1);
    }
    engine::Log::Debug("Zelvo 播放旅游动画 停止地点ID :" + std::to_string(stopItemID) + " 动画名称: " + effect);
}

// Each member at its share of the path, kRoadGap behind the one before, facing its way.
void TravelingView::Walk() {
    const TravelCellData& t = *Trip();
    std::vector<engine::Vec2> p = PathPoints();
    float length = 0;
    // Measured along the segments, so the pace stays even however the points are spaced.
    for (size_t i = 1; i < p.size(); ++i) length += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    // The share travelled: 100 seconds in all with 25 left gives 0.75. A trip without length
    // counts as finished, which avoids a division by zero.
    float share = t.originalTime > 0 ? (t.originalTime - t.useTime) / t.originalTime : 1;
    std::vector<int> team = TeamIndexes();
    _lastX.resize(roleTFList.size(), 0);
    for (size_t i = team.size(); i-- > 0;) {
        // With a length of 800, a share of 0.5 and a gap of 40, the leader would be at 400 and the
        // third member at 320. Near the start the clamp holds those behind at 0 until the leader
        // is far enough ahead.
        float d = std::clamp(share * length - kRoadGap * static_cast<float>(i), 0.f, length);
        engine::Vec2 at = p.front();
        for (size_t k = 1; k < p.size(); ++k) {
            float seg = std::hypot(p[k].x - p[k - 1].x, p[k].y - p[k - 1].y);
            // The distance is used up segment by segment: 130 over lengths 50, 60 and 70 leaves 20
            // in the third, so the member stands 20/70 along it. The last segment accepts whatever
            // rounding leaves over.
            if (d <= seg || k + 1 == p.size()) {
                float f = seg > 0 ? std::min(1.f, d / seg) : 0;
                at = {p[k - 1].x + (p[k].x - p[k - 1].x) * f, p[k - 1].y + (p[k].y - p[k - 1].y) * f};
                break;
            }
            d -= seg;
        }
        engine::Node* n = roleTFList[static_cast<size_t>(team[i])];
        float& last = _lastX[static_cast<size_t>(team[i])];
        // The figure is mirrored for movement to the right. An unchanged x keeps the former
        // facing, so a standing figure does not flip.
        if (at.x != last) n->transform()->SetLocalScale({at.x < last ? 1.f : -1.f, 1, 1});
        last = at.x;
        n->rectTransform()->SetAnchoredPosition(at);
    }
}

void TravelingView::PlaySpine(const std::string& name, float) {
    _anim = name;
}

void TravelingView::UpdataItemEventData() {
    TravelCellData* t = Trip();
    std::vector<RandomEventData>* list = RandomEventProxy::GetRandomEventDataList(ScenesType::Travel);
    for (size_t i = 0; t && i < _items.size() && i < t->travelItemID.size(); ++i) {
        const RandomEventData* found = nullptr;
        // The search runs to the end, so the last event for an ornament is the one found; for the
        // mark it only matters that there is one.
        for (size_t k = 0; list && k < list->size(); ++k)
            if ((*list)[k].triggerID == t->travelItemID[i]) found = &(*list)[k];
        engine::Node* dot = _items[i]->FindChild("redPoint");
        // The mark is made the first time it is needed and afterwards only shown or hidden.
        if (!dot && found) {
            dot = engine::Node::CreateUI("redPoint", _items[i]);
            dot->rectTransform()->SetSizeDelta({24, 24});
            dot->AddComponent<engine::Image>()->SetColor({0.9f, 0.1f, 0.1f, 1});
        }
        Show(dot, found != nullptr);
        if (found) engine::Log::Debug("Zelvo 建筑可以点击 ID = " + std::to_string(found->ID) + " 下标 :" + std::to_string(i));
    }
}

// An ornament holding an offered Travel event plays its talk; an option taken completes it.
void TravelingView::OnItemClick(int ornamentId) {
    std::vector<RandomEventData>* list = RandomEventProxy::GetRandomEventDataList(ScenesType::Travel);
    for (size_t k = 0; list && k < list->size(); ++k) {
        if ((*list)[k].triggerID != ornamentId) continue;
        // A copy, because the list can change while the talk is open and a reference into it would
        // no longer hold.
        RandomEventData event = (*list)[k];
        engine::Handle<TravelingView> self(this);
        EventTalkProxy::OpenTalkView(event, [self, event](bool taken) {
            if (!taken) return;
            RandomEventProxy::SetRandomEventComplete(event);  // taken out of the list and saved
            // The event is completed even if the window has closed; only the marks need the
            // window.
            if (TravelingView* view = self.get()) view->UpdataItemEventData();
        }, [] {});
        return;
    }
}

void TravelingView::OnSpeedUp() {
    engine::Handle<TravelingView> self(this);
    Platform::CreateRewardVideo(
        [self](bool watched) {
            // The trip is looked up again when the video ends, since it may have been settled or
            // replaced in the meantime.
            auto& trip = PlayerPrefsManager::userData.travelingData;
            TravelCellData* t = trip ? &*trip : nullptr;
            if (!watched) {
                ToastManager::ShowToast("广告观看失败,请重试", ToastEnum::Tips);
                return;
            }
            if (!t || !t->isStart) return;
            t->speedMultiply = Speed();
            PlayerPrefsManager::Save();  // a video's speed-up is kept
            TravelingView* view = self.get();
            // By now the speed-up is stored, so a closed window loses only the change of looks,
            // which SetUpView makes up for at the next opening.
            if (!view) return;
            Show(view->speedUpBt, false);
            view->PlaySpine("idle2", 2);
        },
        VideoPlacements::TravelSpeedUp);
}

void TravelingView::OnEndBt() {
    auto* list = RandomEventProxy::GetRandomEventDataList(ScenesType::Travel);
    // With no events pending the trip is paid at once; otherwise the player is warned first,
    // because payment discards them.
    if (!list || list->empty()) {
        ShowResultView();
        return;
    }
    Show(mask, true);
    Show(eventWarningBT, true);
}

void TravelingView::OnContinue() {
    Show(eventWarningBT, false);
    Show(mask, false);
}

// Hides the warning and pays; the events left over are cleared in ShowResultView.
void TravelingView::OnGiveup() {
    OnContinue();
    ShowResultView();
}

void TravelingView::OnClose() {
    GameHooks::PlaySound("OpenMap");
    Close(true);
}

// Pays the trip once through the shared reward popup: the drop scaled by the trip's reward factor
// and the companions' favour. The claim books the reward and ends the trip (the record stays, not
// running) in one save; the popup pays as it opens and closes the window after its first grant.
void TravelingView::ShowResultView() {
    TravelCellData* t = Trip();
    if (_resultOpen || !t || !t->isStart || t->useTime > 0) return;  // a second tap, or not over yet
    _resultOpen = true;
    float factor = TravelCellDataProxy::GetTravelRewardAddMultiply(t->travelItemID, t->teamID, t->transportationID);
    RewardData r;
    r.isBusiness = true;
    r.isTraval = true;
    r.rewardTitle = "旅行收益";
    std::string title = "已完成" + CfgManager::GetLanguage(t->travelTitle, false);
    r.rewardDesc = TextFormat::Format(title, {CfgManager::GetRoleName(t->initiator)});
    r.rewardTime = "工作时间：" + TimeHelper::GetFormatTime(static_cast<int>(t->originalTime));
    // A reward id of 0, or one without a drop row, leaves the drop lists empty, and the popup gets
    // just the favour.
    if (const DropCfg* drop = t->reward ? CfgManager::GetCfgByUniqueKey<DropCfg>(t->reward, 1) : nullptr) {
        r.rewardId = {t->reward};
        // Each amount is scaled and cut to a whole number: 25 at a factor of 1.5 is 37.5 and
        // becomes 37.
        for (int v : drop->value2) r.rewardNum.push_back(static_cast<int>(std::trunc(factor * static_cast<float>(v))));
    }
    const TravelMapCfg* map = CfgManager::GetCfg<TravelMapCfg>(t->mapID, false);
    for (size_t i = 1; map && i < t->teamID.size(); ++i) {
        int id = t->teamID[i];
        // The favour list begins with role 2, so role 3 reads index 1. Roles the map does not
        // list, or that have no entry, are passed over.
        size_t k = static_cast<size_t>(id - 2);
        if (id < 2 || std::find(map->RoleId.begin(), map->RoleId.end(), id) == map->RoleId.end() ||
            k >= map->RoleAttFavor.size())
            continue;
        // The two lists are filled as a pair, attribute number and amount at the same index. The
        // amount is the configured one, without the factor applied here.
        r.traveAttFavor.push_back(id + TravelCellDataProxy::kFavorOffset);
        r.traveAttNum.push_back(map->RoleAttFavor[k]);
    }
    r.ad_type = VideoPlacements::Travel.name;
    r.ad_scene_id = VideoPlacements::Travel.sceneId;
    // The popup may outlive the window (a video watched after it closed): touch it only through the handle.
    engine::Handle<TravelingView> self(this);
    r.callBack = [self] {
        if (TravelingView* view = self.get()) view->Close(true);
    };
    r.callBackOnce = true;
    OwedRewardProxy::Claim(r);
    if (auto* list = RandomEventProxy::GetRandomEventDataList(ScenesType::Travel)) list->clear();
    t->isStart = false;
    PlayerPrefsManager::Save();
    // Raised after isStart is cleared, so listeners that read the trip find it no longer running.
    ListenerManager::Trigger(GEventType::CarStateChange, {});
    TaskProxy::AddTaskCount(TaskType::Task17, 0, 1);
}
