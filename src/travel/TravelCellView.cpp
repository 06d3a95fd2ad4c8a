/*
 * Builds an offer card and lets the player take the offer it shows. Build creates the nodes and
 * wires the buttons; SetData then binds the card to a position in the saved offer list and fills
 * it. The card keeps just that position and looks the record up at each use, so a change in the
 * list's order needs a new SetData. RefreshCellView also stores whether the trip is allowed, and
 * OnTravel relies on that result, so it has to run again after favour or the car changes.
 */
#include "travel/TravelCellView.h"

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "core/util/PathManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "travel/TravelCellDataProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr const char* kRed = "<color=#ff1111>{0}</color>";

void Set(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

std::string Name(int roleId) {
    return CfgManager::GetRoleName(roleId);
}

engine::Text* Line(const char* name, engine::Node* parent, float y) {
    return UILayout::Label(name, parent, {0, y}, {600, 40}, "", 24, engine::TextAnchor::MiddleLeft);
}

}  // namespace

engine::Node* TravelCellView::Build(engine::Node* parent) {
    engine::Node* n = UILayout::Rect("cell", parent, {0, 0}, {640, 136});
    auto* v = n->AddComponent<TravelCellView>();
    engine::Button* head = UILayout::MakeButton("head", n, {0, -68}, {640, 130}, UILayout::kPanel);
    // The listener keeps a bare pointer to the card, whose node is the parent of the button.
    head->onClick.AddListener([v] { v->OnClickShowInfo(); });
    v->titleBgImage = head->node()->GetComponent<engine::Image>();
    v->iconImage = UILayout::Panel("iconImage", head->node(), {-260, 0}, {90, 90}, UILayout::kIcon);
    v->titleText = UILayout::Label("titleText", head->node(), {0, 20}, {400, 44}, "", 28);
    v->timeLeftText = UILayout::Label("timeLeftText", head->node(), {0, -28}, {400, 36}, "", 24);
    v->infoBG = UILayout::Rect("infoBG", n, {0, -300}, {640, 300});
    v->travelInfoText = Line("travelInfoText", v->infoBG, 120);
    v->teamText = Line("teamText", v->infoBG, 75);
    v->travelLocationNameText = Line("travelLocationNameText", v->infoBG, 30);
    v->useTimeText = Line("useTimeText", v->infoBG, -15);
    v->transportationText = Line("transportationText", v->infoBG, -60);
    v->rewardText = Line("rewardText", v->infoBG, -105);
    v->bottomRoot = UILayout::Rect("bottomRoot", n, {0, -470}, {640, 90});
    v->discountText = UILayout::Label("discountText", v->bottomRoot, {-120, 0}, {380, 60}, "", 22);
    v->consumeText = UILayout::Label("consumeText", v->bottomRoot, {120, 0}, {120, 60}, "", 26);
    engine::Button* go = UILayout::MakeButton("goBtn", v->bottomRoot, {250, 0}, {120, 70}, UILayout::kConfirm, "出发");
    go->onClick.AddListener([v] { v->OnTravel(); });
    v->goImage = go->node()->GetComponent<engine::Image>();
    return n;
}

// The pointer leads into the offer vector and holds until that vector next changes, so callers
// fetch it anew and don't keep it.
TravelCellData* TravelCellView::Data() const {
    auto& offers = PlayerPrefsManager::userData.travelCellData;
    return index >= 0 && static_cast<size_t>(index) < offers.size() ? &offers[static_cast<size_t>(index)] : nullptr;
}

void TravelCellView::SetData(int i) {
    index = i;
    TravelCellData* d = Data();
    if (!d) return;
    // The unfolded state lives in the offer, not in the card, so it follows the offer when cards
    // are bound to other positions.
    ShowInfo(d->isShowInfo);
    RefreshCellView();
}

void TravelCellView::RefreshCellView() {
    const TravelCellData* d = Data();
    if (!d) return;
    // Party, car and money must all suffice. The result greys the button, but the button still
    // takes taps, which lets OnTravel open the popup when money is short.
    canGo = TravelCellDataProxy::IsCanTraveling(d->teamID, d->accompanyLimit, d->transportationID) &&
            PlayerPrefsManager::userData.money >= d->consume;
    UIHelper::ImageSetGray(goImage, !canGo);
    if (const RoleCfg* role = CfgManager::GetCfg<RoleCfg>(d->initiator, false)) {
        // The text "0" stands for no picture; the image then keeps what it showed before, as it
        // does when the role has no row.
        if (role->RoleTravelIcon != "0")
            UIHelper::SetImage(iconImage, std::string(PathManager::TravelCellIconPath) + role->RoleTravelIcon, false);
        if (role->RoleTravelBg != "0")
            UIHelper::SetImage(titleBgImage, std::string(PathManager::TravelCellTitleBGPath) + role->RoleTravelBg, false);
    }
    Set(titleText, TextFormat::Format(CfgManager::GetLanguage(d->travelTitle, false), {Name(d->initiator)}));
    Set(timeLeftText, TimeHelper::GetFormatTimeMinute(static_cast<int>(d->timeLeft)));
}

void TravelCellView::ShowInfo(bool show) {
    // Switched before the offer is looked up, so a card whose offer is gone can still be folded.
    if (infoBG) infoBG->SetActive(show);
    if (bottomRoot) bottomRoot->SetActive(show);
    const TravelCellData* d = Data();
    if (!show || !d) return;
    std::string member[2], plain[2], warning;
    // Companions begin at index 2 and at most two are shown. The names are kept twice: plain for
    // the story text, and coloured for the party line. In a party of four whose last member lacks
    // favour, just that name turns red and the warning appears once. An absent companion leaves an
    // empty string, so the story text still gets its four values.
    for (size_t k = 0; k < 2 && k + 2 < d->teamID.size(); ++k) {
        int id = d->teamID[k + 2];
        plain[k] = "," + Name(id);
        member[k] = plain[k];
        if (TravelCellDataProxy::Favor(id) >= d->accompanyLimit) continue;
        member[k] = TextFormat::Format(kRed, {plain[k]});
        if (warning.empty()) warning = "<color=#ff1111>(友好度不足)</color>";
    }
    std::string player = Name(TravelCellDataProxy::kTeamPlayer), initiator = Name(d->initiator);
    Set(travelInfoText, TextFormat::Format(CfgManager::GetLanguage(d->travelInfo, false),
                                           {initiator, player, plain[0], plain[1]}));
    Set(teamText, player + "," + initiator + member[0] + member[1] + warning);
    Set(travelLocationNameText, CfgManager::GetLanguage(d->mapName, false));
    Set(useTimeText, TimeHelper::GetFormatTime(static_cast<int>(d->useTime)));
    const TransportationCfg* car = CfgManager::GetCfg<TransportationCfg>(d->transportationID, false);
    std::string carName = car ? CfgManager::GetLanguage(car->Name) : std::string();
    // The same comparison as in IsCanTraveling, so the car is marked as locked just when it would
    // block the trip; a player without a car has -1 and is below every car from 1 up.
    bool locked = PlayerPrefsManager::userData.carID < d->transportationID;
    Set(transportationText, locked ? "<color=#aa1111>" + carName + " (未解锁,无法出行)</color>" : carName);
    Set(rewardText, CfgManager::GetLanguage(d->rewardDes, false));
    // A cost of 0 replaces the discount line with the text for a free first trip.
    Set(discountText, d->consume == 0 ? "买车走好运，首次旅游费用<color=#11aa11>全免</color>"
                                      : TextFormat::Format(CfgManager::GetLanguage(d->discountInfo, false),
                                                           {initiator, std::to_string(TravelCellDataProxy::Favor(d->initiator)),
                                                            std::to_string(d->discount)}));
    Set(consumeText, d->consume == 0 ? "免费" : std::to_string(d->consume));
}

void TravelCellView::OnClickShowInfo() {
    if (onShowInfoCallBack) onShowInfoCallBack(this);
}

void TravelCellView::OnTravel() {
    TravelCellData* d = Data();
    if (!d) return;  // taken already (a second tap)
    UserData& u = PlayerPrefsManager::userData;
    // Money is compared afresh and before canGo, since canGo is also false when money is short and
    // would end the tap without the popup.
    if (u.money < d->consume) {
        ViewManager::OpenView(ViewType::CommonJumpView, {1, d->consume});
        return;
    }
    // With enough money, what remains is a companion's favour or the car, or a result older than
    // the last change; the tap does nothing.
    if (!canGo) return;
    if (TravelCellDataProxy::HaveOldTraveling()) {  // taking it would drop the running trip unpaid
        engine::Log::Warning("TravelCellView: a timed trip still runs; the offer is not taken");
        ToastManager::ShowToast("正在旅行中", ToastEnum::Tips);
        return;
    }
    GameHooks::PlaySound("GoTravel");
    // Copied before the erase below, which leaves the pointer into the vector invalid.
    TravelCellData trip = *d;
    trip.isShowInfo = false;
    trip.isStart = true;
    u.travelCellData.erase(u.travelCellData.begin() + index);
    // Makes Data return null from here on. With the old position kept, a second tap would take the
    // offer that moved up into this place.
    index = -1;
    u.travelingData = trip;
    // New offers cost money from now on; those already in the list keep the cost stored when they
    // were built.
    u.isFirstTraveling = false;
    PlayerPrefsManager::AddMoney(-trip.consume);
    // Saved once, after the offer has left the list, the trip is stored and the cost is paid, so
    // the save holds all three together before the window opens.
    PlayerPrefsManager::Save();
    ViewManager::OpenView(ViewType::TravelingView, {trip});
    ListenerManager::Trigger(GEventType::CarStateChange, {});
}
