/*
 * Builds one button per answer of a random event and carries out the one the player picks. OnOpen
 * fetches the options for the id in the payload and gives each cell its own copy, which a tap
 * hands to Choose. Choose checks that nothing has been chosen yet and lets Act work by option
 * type; only when Act reports success does it lock the buttons. Rewards go through ClaimOption,
 * which also closes the dialogue, while a refused option leaves the view as it was.
 */
#include "progress/RandomEventsOptionsView.h"

#include <string>

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "progress/EventTalkProxy.h"
#include "state/HouseProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "state/StateSink.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

namespace {

constexpr int kMoney = 1;  // conditions1 of a paid option: 1 money, else diamonds
constexpr const char* kMiniGameMissing = "小游戏暂未开放";
constexpr engine::Vec2 kCellSize{560, 100};

double Held(int currency) {
    return currency == kMoney ? PlayerPrefsManager::userData.money : PlayerPrefsManager::userData.diamond;
}

// The reward of an option: the drop paid by the reward popup.
RewardData OptionReward(const EventTalkOptionData& o, int subId) {
    RewardData r;
    r.isBusiness = true;
    r.rewardTitle = "事件收益";
    r.rewardDesc = CfgManager::GetLanguage(o.resultStingID);
    r.rewardId = {o.dropId};
    r.subId = subId;
    r.videoMultiple = o.multiple;
    r.ad_type = "随机事件奖励";
    r.ad_scene_id = "3";
    return r;
}

// Takes a rewarded option: its reward is booked and the dialogue closes with an answer (completing
// the event) in one save, so a quit at any frame neither loses the reward nor offers the event again.
void ClaimOption(const EventTalkOptionData& o, int subId) {
    OwedRewardProxy::Claim(OptionReward(o, subId));
    EventTalkProxy::CloseTalkView(true);
}

OptionCell* BuildCell(engine::Node* parent, int index) {
    engine::Button* b = UILayout::MakeButton("Option" + std::to_string(index), parent, {0, 0}, kCellSize,
                                             UILayout::kPanel);
    auto* cell = b->node()->AddComponent<OptionCell>();
    // Only the first cell gets guide id 43300, so the guide has one fixed target however many
    // options the event has.
    if (index == 0) GuideBtn::Attach(*b->node(), {43300}, true, true);
    cell->button = b;
    cell->nameText = UILayout::Label("nameText", b->node(), {-60, 0}, {400, 90}, "", 28);
    cell->goldImage = UILayout::Panel("goldImage", b->node(), {210, 0}, {120, 60}, UILayout::kTitleBar)->node();
    // The cost plate lies over the right part of the button; without raycasts it does not take
    // taps meant for the button.
    cell->goldImage->GetComponent<engine::Image>()->SetRaycastTarget(false);
    cell->goldNum = UILayout::Label("goldNum", cell->goldImage, {0, 0}, {120, 60}, "", 26);
    // Init writes a color tag around a cost the player cannot pay, and it needs rich text to show
    // as colour.
    cell->goldNum->SetRichText(true);
    return cell;
}

}  // namespace

void OptionCell::Init(const EventTalkOptionData& option) {
    data = option;
    bool paid = option.optionType == static_cast<int>(RandomEventsOptionsType::EventsOptions2);
    std::string text = option.optionString;
    // The hook is tested before it is called because calling an empty std::function throws; with
    // no hook set, the option is labelled as not open.
    if (option.optionType == static_cast<int>(RandomEventsOptionsType::EventsOptions1) &&
        !(RandomEventsOptionsView::isMiniGameBuilt && RandomEventsOptionsView::isMiniGameBuilt(option.conditions1)))
        text += "（" + std::string(kMiniGameMissing) + "）";
    if (nameText) nameText->SetText(text);
    if (goldImage) goldImage->SetActive(paid);
    if (!paid || !goldNum || (option.conditions1 != 1 && option.conditions1 != 2)) return;
    std::string cost = std::to_string(option.conditions2);
    // Holding exactly the cost is enough: with 500 held, a cost of 500 shows as a plain "- 500",
    // while 499 held turns the same text red.
    goldNum->SetText(Held(option.conditions1) >= option.conditions2 ? "- " + cost
                                                                    : "<color=#FF3963>- " + cost + "</color>");
}

void RandomEventsOptionsView::Bind() {
    // The path must match the node names that BuildLayout gives.
    cellRoot = BindNode("Bg/CellRoot");
}

void RandomEventsOptionsView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    chosen_ = false;
    cells_.clear();
    if (!cellRoot) return;
    // A payload without an id asks for options id 0.
    std::vector<EventTalkOptionData> options = EventTalkProxy::GetRandomEventOptionData(ViewIntArg(data, 0).value_or(0));
    for (size_t i = 0; i < options.size(); ++i) {
        OptionCell* cell = BuildCell(cellRoot, static_cast<int>(i));
        cell->Init(options[i]);
        cell->button->onClick.AddListener([this, cell] { Choose(cell->data); });
        cells_.push_back(cell);
    }
}

void RandomEventsOptionsView::Choose(const EventTalkOptionData& option) {
    // The tests run left to right, so Act, which may charge the player, is not reached after a
    // choice or during closing. chosen_ is set only after Act returned true, so a refusal can be
    // followed by another pick.
    if (chosen_ || isClosing || !Act(option)) return;
    chosen_ = true;
    for (OptionCell* c : cells_) c->button->SetInteractable(false);
}

bool RandomEventsOptionsView::Act(const EventTalkOptionData& o) {
    switch (static_cast<RandomEventsOptionsType>(o.optionType)) {
        case RandomEventsOptionsType::EventsOptions2: {
            int currency = o.conditions1 == kMoney ? kMoney : 2;
            // The balance is read again at the tap and before anything is taken: 80 held against a
            // cost of 100 opens the popup and charges nothing.
            if (Held(currency) < o.conditions2) {
                StateSink::instance().OpenView("CommonJumpView", {currency, o.conditions2});
                return false;
            }
            // A cost is charged by adding a negative amount.
            if (currency == kMoney)
                PlayerPrefsManager::AddMoney(-o.conditions2, "");
            else
                PlayerPrefsManager::AddDiamond(-o.conditions2, "");
            ClaimOption(o, 1);
            return true;
        }
        case RandomEventsOptionsType::None:
            // The drop sub-row follows the house: with NextUnlockFloor at 4, the reward comes from
            // sub-row 3.
            ClaimOption(o, HouseProxy::NextUnlockFloor - 1);
            return true;
        case RandomEventsOptionsType::EventsOptions1:
            // The game opens in the album, then its window opens and the dialogue closes answered.
            // A game not built in this program says so and grants nothing.
            if (unlockMiniGame && o.conditions1 > 0) unlockMiniGame(o.conditions1);
            // An id of 0 or less, an empty hook or a game that does not open all end at the toast
            // below, with the dialogue still open.
            if (o.conditions1 > 0 && openMiniGame && openMiniGame(o.conditions1)) {
                EventTalkProxy::CloseTalkView(true);
                return true;
            }
            StateSink::instance().ShowToast(kMiniGameMissing);
            return false;
    }
    // Reached only by a type outside the enum, since each case above returns.
    engine::Log::Error("Zelvo 未处理的选项类型 " + std::to_string(o.optionType));
    return false;
}

void RandomEventsOptionsView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<RandomEventsOptionsView>();
    view->viewLayer = ViewLayer::Window;
    view->IsWindowOpenAni = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    engine::Node* bg = UILayout::Rect("Bg", &root, {0, -200}, {600, 520});
    engine::Node* cells = UILayout::Stretch("CellRoot", bg);
    auto* column = cells->AddComponent<engine::VerticalLayoutGroup>();
    // Cells are 100 high with 20 between them, so four take 4 * 100 + 3 * 20 = 460 of the 520
    // units of Bg.
    column->childAlignment = engine::TextAnchor::MiddleCenter;
    column->spacing = 20;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
}
