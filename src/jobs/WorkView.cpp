/*
 * Runs the job page as a scrolling column of cards built from config rows and kept in step with
 * the running job. BuildLayout makes the nodes and wires the buttons; OnEnable then fills the
 * grid, and OnOpen queues the scrolls and fills the header. Grid refresh events do not rebuild on
 * the spot: they set rebuildPending_, which LateUpdate turns into a ReLoadGrid. Scrolling depends
 * on the geometry LayoutCards leaves behind, since TargetPosition and CellOutView read card
 * positions and content height from the nodes. Cards are held as handles, so code that walks them
 * goes through Cards(), which drops dead ones.
 */
#include "jobs/WorkView.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "jobs/JobTypes.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/WorkNode.h"
#include "jobs/WorkNodeProxy.h"
#include "jobs/WorkingDataProxy.h"
#include "state/AttType.h"
#include "state/ContentFormat.h"
#include "state/RoleProxy.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/UIRedPoint.h"

namespace {

constexpr const char* kGridOp = "WorkView::ReLoadGrid";
constexpr const char* kUiOp = "WorkView::InitUi";
// Shared id of the scroll tween, by which a new jump or OnDestroy can stop the one in flight.
constexpr const char* kScrollTween = "WorkView::Scroll";
constexpr int kMoodTipText = 3020001;  // +1 for a raised bonus
// Slack beyond the viewport, measured to a card's centre, so a card is not hidden the moment its
// middle crosses the edge.
constexpr float kCullMargin = 100;
constexpr float kHeaderDrop = 70;  // below the top bar's currency row

UserData& User() {
    return PlayerPrefsManager::userData;
}

}  // namespace

// A negative number brings its own minus sign, so -15 gives a red "-15%". InitUi hides the bonus
// at 0 and does not ask for its text.
std::string WorkView::BonusText(int percent) {
    if (percent > 0) return "<color=#42FF00>+" + std::to_string(percent) + "%</color>";
    return "<color=#ff1111>" + std::to_string(percent) + "%</color>";
}

// Picks text 3020002 for a positive percent and 3020001 for a negative one. The arguments go in as
// attribute name, band bound, percent, so their order must match the placeholders in the text. The
// empty result at 0 is what makes ShowTip leave the panel shut.
std::string WorkView::BonusTip(int percent, int nameAtt, int nearRange) {
    if (percent == 0) return "";
    return ContentFormat::Format(CfgManager::GetLanguage(kMoodTipText + (percent > 0 ? 1 : 0)),
                                 {CfgManager::GetRoleAttLanguage(nameAtt), std::to_string(nearRange),
                                  std::to_string(percent)});
}

void WorkView::Awake() {
    BaseView::Awake();
    instance = this;
}

// The timers and both listeners capture a raw this, so they must be gone before the view is. The
// scroll tween writes through a raw ScrollRect pointer and is killed for the same reason.
void WorkView::OnDestroy() {
    OnDisable();
    Listen(false);
    CancelJumps();
    engine::Tweens::Kill(kScrollTween);
    // A newer view may have taken over instance in its own Awake, so it is cleared only while it
    // still points here.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void WorkView::OnEnable() {
    BaseView::OnEnable();
    RefreshRedPoint();
    ReLoadGrid();
    // The handler just raises a flag because the event can come from a card's own click handler or
    // from the middle of a build, where destroying cards would pull them from under the running
    // code.
    ListenerManager::Add(GEventType::RefreshWorkGrid,
                         {{this, kGridOp}, [this](const EventArgs&) { rebuildPending_ = true; }}, this);
    if (root) {
        // The page starts lower on a long screen, 200 units below the top instead of 145.
        float top = Platform::isLongScreen() ? -200.f : -145.f;
        root->rectTransform()->SetOffsetMax({0, top});
    }
}

// Pairs with OnEnable: a hidden page takes no grid requests, and needs none because OnEnable
// rebuilds the grid in full.
void WorkView::OnDisable() {
    ListenerManager::Remove(GEventType::RefreshWorkGrid, this);
}

// The header listener follows OnOpen and Close, unlike the grid listener, which follows OnEnable
// and OnDisable.
void WorkView::Listen(bool on) {
    if (on) {
        ListenerManager::Add(GEventType::ReflashWorkView, {{this, kUiOp}, [this](const EventArgs&) { InitUi(); }},
                             this);
    } else {
        ListenerManager::Remove(GEventType::ReflashWorkView, this);
    }
}

// The red dot is polled each frame, so changes to the event list need no event of their own. The
// rebuild check runs here, after the frame's handlers have returned.
void WorkView::LateUpdate() {
    RefreshRedPoint();
    if (rebuildPending_ && !building_) ReLoadGrid();
}

void WorkView::RefreshRedPoint() {
    if (!randomEventredPoint) return;
    if (auto* dot = randomEventredPoint->GetComponent<UIRedPoint>())
        dot->ShowOrHide(!User().workRandomEvent.empty(), true);
}

void WorkView::ReLoadGrid() {
    // The rows are read afresh before each build; the cards are made from lowWork alone.
    WorkNodeProxy::GetWorkFormCfg(lowWork, middleWork, highWork);
    InitWorkGrid();
}

void WorkView::InitWorkGrid() {
    // BuildLayout sets lowGrid long after it adds this component, so a call that comes earlier has
    // no content node to fill and returns.
    if (!lowGrid) return;
    if (building_) {
        rebuildPending_ = true;
        return;
    }
    building_ = true;
    // Cleared before the cards are made, not after. Filling a card can raise RefreshWorkGrid, for
    // example when a job's level is first looked up, and that request must survive to the next
    // LateUpdate.
    rebuildPending_ = false;
    for (engine::Node* child : lowGrid->children()) engine::Node::Destroy(child);
    cards_.clear();
    bool isFirstUnlock = true;
    // Starts from the last row, which stands if no card ends the unlocked run below. An empty list
    // keeps the previous id.
    lastUnlockID = lowWork.empty() ? lastUnlockID : lowWork.back()->Id;
    std::vector<WorkNode*> open, locked;
    int previous = 0;
    for (const WorkCfg* cfg : lowWork) {
        WorkNode* card = WorkNode::Build(lowGrid);
        card->node()->SetName("WorkBar" + std::to_string(cfg->Id));
        // InitData takes the flag by reference and may clear it. The row on which it flips marks
        // the end of the run, so the id before it is kept: with ids 1, 2, 3, 4 and a flip on 3,
        // lastUnlockID becomes 2. A flip on the first row gives 0, which matches no previous row.
        bool wasFirst = isFirstUnlock;
        bool unlocked = card->InitData(*cfg, isFirstUnlock);
        if (wasFirst && !isFirstUnlock) lastUnlockID = previous;
        previous = cfg->Id;
        (unlocked ? open : locked).push_back(card);
    }
    // Locked cards go behind the open ones, and both groups keep their config order. With 1 and 3
    // open and 2 locked, the list reads 1, 3, 2.
    for (WorkNode* card : locked) open.push_back(card);
    cards_.clear();
    for (size_t i = 0; i < open.size(); ++i) {
        // The cards were created in config order, so the sibling index is set again to agree with
        // cards_.
        open[i]->node()->SetSiblingIndex(static_cast<int>(i));
        cards_.emplace_back(open[i]);
    }
    building_ = false;
    LayoutCards();
}

// Returns the live cards in list order. A handle whose card has been destroyed yields null and is
// skipped, so the result can be shorter than cards_.
std::vector<WorkNode*> WorkView::Cards() const {
    std::vector<WorkNode*> out;
    for (const auto& h : cards_)
        if (WorkNode* card = h.get()) out.push_back(card);
    return out;
}

// Cards stack from the content's top edge; the content is as tall as the cards.
void WorkView::LayoutCards() {
    // y is the distance already used from the top. Two cards 100 tall land at 0 and -114, and the
    // content becomes 228 high, as the last card's gap counts too.
    float y = 0;
    for (WorkNode* card : Cards()) {
        auto* rt = card->node()->rectTransform();
        // Top anchor and top pivot make -anchoredPosition.y the card's distance below the
        // content's top, which TargetPosition and CellOutView rely on.
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, -y});
        y += rt->sizeDelta().y + kCardGap;
    }
    auto* content = lowGrid->rectTransform();
    content->SetSizeDelta({content->sizeDelta().x, y});
}

void WorkView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // Jumps left from an earlier opening would move the list after the new ones, so they are
    // dropped first.
    CancelJumps();
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unexpected payload counts as none.
    const auto* payload = data.empty() ? nullptr : std::any_cast<std::vector<int>>(&data[0]);
    bool running = WorkingDataProxy::isWorking();
    // A non-zero first id asks for an animated scroll to that job. A first id of 0 asks for the
    // top of the list, followed by the last unlocked job when nothing runs. Without a payload the
    // page goes to the running job, or else to the last unlocked one.
    if (payload && !payload->empty() && (*payload)[0] != 0) {
        ScheduleJump((*payload)[0], true, 0.3f);
    } else if (payload && !payload->empty()) {
        if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
        if (!running) ScheduleJump(lastUnlockID, false, 0.3f);
    } else if (running) {
        // WorkNodeData can be dereferenced here because isWorking() also checks that it holds a
        // card.
        ScheduleJump(WorkingDataProxy::Data().WorkNodeData->Id, false, 0.1f);
    } else {
        ScheduleJump(lastUnlockID, false, 0.2f);
    }
    // With a run under way its card is brought into view almost at once, and the running window
    // follows 0.02 s later. A jump requested above has a longer delay, so it fires last and
    // decides where the list rests.
    if (running) {
        ScheduleJump(WorkingDataProxy::Data().WorkNodeData->Id, false, 0.01f);
        // The id joins jumpTimers_, so CancelJumps stops this opening as well. The state is asked
        // again when the timer fires, since the run may have ended in between.
        jumpTimers_.push_back(ScheduleHelper::ScheduleOnce(
            {this, "WorkView::OpenWorking"},
            [] {
                if (WorkingDataProxy::isWorking()) ViewManager::OpenView(ViewType::WorkingView, {});
            },
            0.03f));
    }
    TapLabel(0);
    InitUi();
    Listen(true);
}

void WorkView::Close(bool bClean) {
    Listen(false);
    BaseView::Close(bClean);
}

void WorkView::ScheduleJump(int workID, bool isAnimation, float delay) {
    jumpTimers_.push_back(ScheduleHelper::ScheduleOnce(
        {this, "WorkView::JumpToIndex"}, [this, workID, isAnimation] { JumpToIndex(workID, isAnimation); }, delay));
}

// Ids stay in the list after their timers fire and are cleared out here, so the list can hold
// finished ones.
void WorkView::CancelJumps() {
    for (int id : jumpTimers_) ScheduleHelper::UnSchedule(id);
    jumpTimers_.clear();
}

// Example: content 1000, viewport 400, a card 100 tall at y -300. Its centre is 350 below the top,
// the offset is 350 - 200 = 150 out of 600, and the result is 1 - 0.25 = 0.75.
float WorkView::TargetPosition(const WorkNode* card) const {
    if (!card || !viewport || !lowGrid) return 1;
    float contentH = lowGrid->rectTransform()->sizeDelta().y;
    float viewH = viewport->rectTransform()->rect().height;
    // Content that fits has nothing to scroll, and the division below would be by zero or by a
    // negative length.
    if (contentH <= viewH) return 1;
    auto* rt = card->node()->rectTransform();
    float centre = -rt->anchoredPosition().y + rt->sizeDelta().y / 2;  // below the content's top
    // Cards near either end cannot be centred, so the offset stops at the end of the scroll range.
    float offset = std::clamp(centre - viewH / 2, 0.f, contentH - viewH);
    return 1 - offset / (contentH - viewH);
}

void WorkView::JumpToIndex(int workID, bool isAnimation) {
    std::vector<WorkNode*> cards = Cards();
    if (cards.empty() || !scrollRect) return;
    // An id that matches no card, such as 0, falls back to the first card.
    WorkNode* card = cards.front();
    for (WorkNode* c : cards) {
        if (c->HasData() && c->GetWorkNodeData().Id == workID) {
            card = c;
            break;
        }
    }
    float target = TargetPosition(card);
    // A tween still running would keep writing its own position over the new one.
    engine::Tweens::Kill(kScrollTween);
    if (!isAnimation) {
        scrollRect->SetVerticalNormalizedPosition(target);
        // Brings card visibility into line with the new position within this call.
        OnValueChange();
        return;
    }
    // Dragging is off during the 0.4 s tween so that a finger does not fight it; completion turns
    // it on again.
    scrollRect->vertical = false;
    engine::ScrollRect* sr = scrollRect;
    auto t = engine::Tweens::To<float>([sr] { return sr->verticalNormalizedPosition(); },
                                       [sr](const float& v) { sr->SetVerticalNormalizedPosition(v); }, target, 0.4f);
    t->SetEase(engine::Ease::OutCubic).SetId(kScrollTween).SetTarget(sr).OnComplete([sr] { sr->vertical = true; });
}

bool WorkView::CellOutView(const WorkNode* card) const {
    if (!viewport || !lowGrid) return false;
    float viewH = viewport->rectTransform()->rect().height;
    float contentH = lowGrid->rectTransform()->sizeDelta().y;
    // Turns the normalized position back into units scrolled. At 0.75 with content 1000 and
    // viewport 400 that is 150, so a centre 350 down the content lies 200 down the viewport. The
    // max keeps short content from giving a negative scroll.
    float scrolled = (1 - (scrollRect ? scrollRect->verticalNormalizedPosition() : 1)) * std::max(0.f, contentH - viewH);
    auto* rt = card->node()->rectTransform();
    float centre = -rt->anchoredPosition().y + rt->sizeDelta().y / 2 - scrolled;  // below the viewport's top
    // With a viewport of 400, a card is out when its centre is above -100 or below 500.
    return centre < -kCullMargin || centre > viewH + kCullMargin;
}

void WorkView::OnValueChange() {
    for (WorkNode* card : Cards()) card->SetHide(CellOutView(card));
}

// Index 0 shows the card list, as lowView is the scroll node itself. An index outside 0 to 2 hides
// all three.
void WorkView::TapLabel(int index) {
    if (lowView) lowView->SetActive(index == 0);
    if (middleView) middleView->SetActive(index == 1);
    if (highView) highView->SetActive(index == 2);
}

void WorkView::InitUi() {
    if (workAbilityText) workAbilityText->SetText(std::to_string(RoleProxy::GetAtt(AttType::AttWork)));
    // At 0 the whole block is hidden and its text and arrows keep their old values, which are
    // written again before they next show. Null nodes are skipped.
    auto bonus = [](int p, engine::Node* rootNode, engine::Text* text, engine::Node* up, engine::Node* down) {
        if (rootNode) rootNode->SetActive(p != 0);
        if (p == 0) return;
        if (text) text->SetText(BonusText(p));
        if (up) up->SetActive(p > 0);
        if (down) down->SetActive(p < 0);
    };
    bonus(WorkingDataProxy::GetMoodPercent(), heartRoot, heartText, heartUp, heartDown);
    bonus(WorkingDataProxy::GetWorkAbilityPercent(), workAbilityRoot, AbilityText, workAbilityUp, workAbilityDown);
    bool secretary = SecretaryProxy::CheckUnlockAndTakeEffect(SecretaryType::IncreaseWorkingIncome);
    if (secretaryRoot) secretaryRoot->SetActive(secretary);
    if (secretary && secretaryText)
        secretaryText->SetText("<color=#42FF00>+" + std::to_string(WorkingDataProxy::GetSecretaryPercent()) + "%</color>");
}

// An empty text means there is no bonus to explain, so neither the panel nor the event is raised.
void WorkView::ShowTip(engine::Node* panel, const std::string& text) {
    if (!panel || text.empty()) return;
    panel->SetActive(true);
    if (auto* t = panel->GetComponentInChildren<engine::Text>(true)) t->SetText(text);
    engine::Vec3 at = heartUp ? heartUp->transform()->position() : engine::Vec3{};
    ListenerManager::Trigger(GEventType::ShowMoodTip, {at, std::string(text)});
}

void WorkView::OnHeartNode() {
    ShowTip(heartInfo, BonusTip(WorkingDataProxy::GetMoodPercent(), static_cast<int>(AttType::Mood),
                                WorkingDataProxy::GetMoodNearRange()));
}

void WorkView::OnAbilityNode() {
    ShowTip(workAbilityInfo, BonusTip(WorkingDataProxy::GetWorkAbilityPercent(), static_cast<int>(AttType::AttWork),
                                      WorkingDataProxy::GetWorkAbilityNearRange()));
}

void WorkView::OnSecretaryNode() {
    // The secretary's percent is 0 while that effect is locked or inactive, so a click then opens
    // nothing.
    int p = WorkingDataProxy::GetSecretaryPercent();
    if (p == 0 || !secretaryInfo) return;
    secretaryInfo->SetActive(true);
    if (auto* t = secretaryInfo->GetComponentInChildren<engine::Text>(true))
        t->SetText("管家提升工作收益" + std::to_string(p) + "%");
}

void WorkView::BuildLayout(engine::Node& page) {
    using UILayout::Label;
    page.rectTransform()->StretchToParent();
    auto* view = page.AddComponent<WorkView>();
    view->IsWindowOpenAni = false;
    page.AddComponent<engine::Image>()->SetColor({0.93f, 0.89f, 0.8f, 1});
    engine::Node* root = UILayout::Stretch("root", &page);
    view->root = root;
    root->rectTransform()->SetOffsetMin({0, 150});  // above the bottom bar

    // Header: the page's title, the work ability and the three bonuses.
    engine::Node* header = UILayout::Rect("Header", root, {0, 0}, {700, 130});
    // Anchored and pivoted at the top, the header covers 70 to 200 units below the root's top
    // edge.
    auto* hr = header->rectTransform();
    hr->SetAnchorMin({0.5f, 1});
    hr->SetAnchorMax({0.5f, 1});
    hr->SetPivot({0.5f, 1});
    hr->SetAnchoredPosition({0, -kHeaderDrop});
    Label("Title", header, {0, 30}, {200, 50}, "打工", 34);
    Label("AbilityLabel", header, {-270, 30}, {140, 40}, "工作能力", 24);
    view->workAbilityText = Label("workAbilityText", header, {-170, 30}, {80, 40}, "", 28);
    // Makes one bonus block and hands its nodes back through the references. Null arrow slots, as
    // for the secretary, create no arrows.
    auto bonus = [&](const std::string& name, float x, const std::string& caption, engine::Node*& rootNode,
                     engine::Text*& text, engine::Node** up, engine::Node** down) {
        rootNode = UILayout::Rect(name, header, {x, -30}, {200, 50});
        Label(name + "Label", rootNode, {-50, 0}, {100, 40}, caption, 22);
        text = Label(name + "Text", rootNode, {45, 0}, {100, 40}, "", 24);
        if (up) *up = Label("Up", rootNode, {90, 0}, {20, 40}, "↑", 24)->node();
        if (down) *down = Label("Down", rootNode, {90, 0}, {20, 40}, "↓", 24)->node();
        engine::Button* tip = rootNode->AddComponent<engine::Button>();
        return tip;
    };
    engine::Button* heart = bonus("heartRoot", -220, "心情", view->heartRoot, view->heartText, &view->heartUp, &view->heartDown);
    engine::Button* ability = bonus("workAbilityRoot", 0, "能力", view->workAbilityRoot, view->AbilityText,
                                    &view->workAbilityUp, &view->workAbilityDown);
    engine::Button* secretary = bonus("secretaryRoot", 220, "管家", view->secretaryRoot, view->secretaryText, nullptr, nullptr);
    GuideBtn::Attach(*heart->node(), {43400}, true, true);  // the tutorial explains the two bonuses
    GuideBtn::Attach(*ability->node(), {43500}, true, true);
    // Callbacks hold a handle instead of a raw view, so a click or scroll that arrives after the
    // view is gone does nothing.
    engine::Handle<WorkView> self(view);
    heart->onClick.AddListener([self] {
        if (WorkView* v = self.get()) v->OnHeartNode();
    });
    ability->onClick.AddListener([self] {
        if (WorkView* v = self.get()) v->OnAbilityNode();
    });
    secretary->onClick.AddListener([self] {
        if (WorkView* v = self.get()) v->OnSecretaryNode();
    });
    auto tipPanel = [&](const std::string& name) {
        engine::Node* p = UILayout::Panel(name, header, {0, -90}, {600, 60}, {0.2f, 0.2f, 0.2f, 0.85f})->node();
        Label("Text", p, {0, 0}, {580, 56}, "", 20, engine::TextAnchor::MiddleCenter, {1, 1, 1, 1});
        engine::Button* close = p->AddComponent<engine::Button>();
        // The raw pointer is sound because the button sits on the very node it hides.
        close->onClick.AddListener([p] { p->SetActive(false); });
        p->SetActive(false);
        return p;
    };
    view->heartInfo = tipPanel("heartInfo");
    view->workAbilityInfo = tipPanel("workAbilityInfo");
    view->secretaryInfo = tipPanel("secretaryInfo");
    engine::Button* event = UILayout::MakeButton("RandomEventBt", header, {290, 30}, {100, 50}, UILayout::kTitleBar, "事件");
    view->randomEventredPoint = UILayout::RedDot("randomEventredPoint", event->node(), {45, 20})->node();
    event->onClick.AddListener([] { ViewManager::OpenView(ViewType::RandomEventListView, {kRandomEventWork}); });
    GuideBtn::Attach(*event->node(), {43100}, true, true);

    // The list: a masked viewport under the header with the cards stacked from its top.
    engine::Node* list = UILayout::Stretch("scrollRect", root);
    // The top inset is 210, which leaves 10 units below the header's lower edge at 200.
    list->rectTransform()->SetOffsetMax({0, -140 - kHeaderDrop});
    list->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.05f});
    list->AddComponent<engine::RectMask2D>();
    view->viewport = list;
    view->lowView = list;
    view->middleView = UILayout::Stretch("middleView", root);
    view->highView = UILayout::Stretch("highView", root);
    engine::Node* content = UILayout::Rect("content", list, {0, 0}, {WorkNode::kWidth, 0});
    auto* cr = content->rectTransform();
    // Pinned by its top edge, the content grows downwards when LayoutCards sets its height; it
    // starts at 0 until the first build.
    cr->SetAnchorMin({0.5f, 1});
    cr->SetAnchorMax({0.5f, 1});
    cr->SetPivot({0.5f, 1});
    cr->SetAnchoredPosition({0, -10});
    view->lowGrid = content;
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetContent(cr);
    scroll->SetViewport(list->rectTransform());
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // Culling follows the scroll position, whether a drag or the jump tween moves it.
    scroll->onValueChanged.AddListener([self](engine::Vec2) {
        if (WorkView* v = self.get()) v->OnValueChange();
    });
    view->scrollRect = scroll;
}
