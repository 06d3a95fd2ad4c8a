/*
 * Lists the stored travel offers as cards that fold open, and shows a countdown when there are
 * none. TravelTable feeds the recycling list straight from the save data: the list asks it for
 * count, height and cell, and three events make it redraw. The open card is recorded twice, as
 * isShowInfo on the offer and as dataIndex in the table, and the two must change together.
 * TravelSelectView handles the camera, the music and the countdown around it.
 */
#include "travel/TravelSelectView.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/platform/GameConfig.h"
#include "core/audio/AudioManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "house/CameraControl.h"
#include "travel/TravelCellDataProxy.h"
#include "travel/TravelCellView.h"

namespace {

// Returns the saved list itself, so edits through it change the save data. Adding or removing an
// offer can invalidate references to its elements.
std::vector<TravelCellData>& Offers() {
    return PlayerPrefsManager::userData.travelCellData;
}

void Camera(bool on) {
    if (CameraControl::instance) CameraControl::instance->SetEnabled(on);
}

}  // namespace

// ---- the list ----

void TravelTable::OnEnable() {
    dataIndex = -1;
    // The source has to be set before LoadData, which reloads the list and so asks for counts and
    // cells.
    if (scroller) scroller->SetDataSource(this);
    LoadData();
    ListenerManager::Add(GEventType::TravelCellReflesh, {{this, "TravelTable::RefleshTravelCell"}, [this](const EventArgs&) { Reload(true); }}, this);
    // Only the cards on screen are refreshed in place; no rows are rebuilt, so the scroll position
    // and heights stay as they are.
    ListenerManager::Add(GEventType::TravelCellUpdata, {{this, "TravelTable::UpdataTravelCell"}, [this](const EventArgs&) {
        for (auto& [row, cell] : scroller->VisibleCells())
            if (auto* c = cell->GetComponent<TravelCellView>()) c->RefreshCellView();
    }}, this);
    // A deletion shifts the later offers down, so dataIndex could point at a different one.
    // Everything is folded before the reload.
    ListenerManager::Add(GEventType::TravelCellDeleteReset, {{this, "TravelTable::DeleteReset"}, [this](const EventArgs&) {
        CollapseAll();
        Reload(true);
    }}, this);
}

void TravelTable::OnDisable() {
    for (GEventType e : {GEventType::TravelCellReflesh, GEventType::TravelCellUpdata, GEventType::TravelCellDeleteReset})
        ListenerManager::Remove(e, this);
}

// A new save's first showing makes the first offer at once.
void TravelTable::LoadData() {
    CollapseAll();
    UserData& u = PlayerPrefsManager::userData;
    // A full list is only redrawn, with no new offer and no save.
    if (static_cast<int>(Offers().size()) >= maxTravelCellNumber) {
        Reload(true);
        return;
    }
    if (u.lastRefleshTravelTime.empty()) {
        TravelCellData offer;
        // When no offer can be made, the stamp stays empty and the next showing tries again.
        if (TravelCellDataProxy::InitTravelCellData(offer, GameConfig::instance.passCheckFavor)) {
            Offers().push_back(offer);
            u.lastRefleshTravelTime = TimeHelper::GetNowTimeString();
        }
    }
    Reload(false);
    PlayerPrefsManager::Save();
}

void TravelTable::CollapseAll() {
    for (TravelCellData& o : Offers()) o.isShowInfo = false;
    dataIndex = -1;
}

void TravelTable::Reload(bool keepPosition) {
    if (scroller) scroller->ReloadData(keepPosition);
}

int TravelTable::Count() {
    return static_cast<int>(Offers().size());
}

// The height follows the offer's flag, so a card changes size only after a reload. An index out of
// range gets the closed height.
float TravelTable::SizeFor(int index) {
    return index >= 0 && index < Count() && Offers()[static_cast<size_t>(index)].isShowInfo ? kOpenHeight : kClosedHeight;
}

engine::Node* TravelTable::CellFor(engine::RecycleList& list, int index) {
    // A recycled row still carries its former name, callback and index, so all three are set
    // again. The callback is assigned rather than added, so reuse does not stack calls.
    engine::Node* row = list.DequeueCell();
    if (!row) row = TravelCellView::Build(list.content());
    row->SetName("cell" + std::to_string(index));
    auto* cell = row->GetComponent<TravelCellView>();
    cell->onShowInfoCallBack = [this](TravelCellView* c) { OnShowInfo(c); };
    cell->SetData(index);
    return row;
}

// One card open at a time; an opened card scrolls so that the one before it (or, first visible,
// the card itself) is at the top.
void TravelTable::OnShowInfo(TravelCellView* cell) {
    int i = cell->index;
    // The index comes from the card and may be out of date if the list has shrunk since it was
    // drawn.
    if (i < 0 || i >= Count()) return;
    if (dataIndex != -1 && dataIndex != i && dataIndex < Count()) Offers()[static_cast<size_t>(dataIndex)].isShowInfo = false;
    dataIndex = i;
    TravelCellData& o = Offers()[static_cast<size_t>(i)];
    // A second tap on the same card folds it; the scrolling below is only for a card that has just
    // opened.
    o.isShowInfo = !o.isShowInfo;
    Reload(true);
    if (!o.isShowInfo || !scroller) return;
    std::vector<std::pair<int, engine::Node*>> visible = scroller->VisibleCells();
    // Sorted by row because the position of the tapped card among the visible ones is needed. With
    // rows 3, 4, 5, 6 showing, tapping 5 gives position 2 and jumps to 4; tapping 3 gives 0 and
    // jumps to 3; tapping 4 gives 1 and needs no jump.
    std::sort(visible.begin(), visible.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto at = std::find_if(visible.begin(), visible.end(), [i](const auto& v) { return v.first == i; });
    if (at == visible.end()) return;
    long position = at - visible.begin();
    if (position >= 2) scroller->JumpTo(i - 1);
    if (position == 0) scroller->JumpTo(i);
}

// ---- the window ----

void TravelSelectView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    timeInterval = CfgManager::GetDisorderlyValue(DisorderlyType::TravelCd, 0).value_or(0);
}

void TravelSelectView::OnEnable() {
    BaseView::OnEnable();
    Camera(false);
    AudioManager::instance().PlayBgm("auto_travelBgm", true);
}

void TravelSelectView::OnDisable() {
    Camera(true);
    AudioManager::instance().PlayBgm("auto_Bgm", true);
    BaseView::OnDisable();
}

void TravelSelectView::Update() {
    bool none = Offers().empty();
    if (nextTime) nextTime->SetActive(none);
    if (!none || !timeText) return;
    // A stamp of 1000 with an interval of 600 at time 1200 leaves 400 seconds. Once the moment has
    // passed the value is negative and is shown as 0.
    double left = TimeHelper::ParseStamp(PlayerPrefsManager::userData.lastRefleshTravelTime) + timeInterval -
                  TimeHelper::netTimeStamp;
    timeText->SetText(TimeHelper::GetFormatTime(static_cast<int>(std::max(0.0, left))));
}

void TravelSelectView::OnClose() {
    Close(false);
}
