/*
 * Builds the collections tab in code and keeps it in step with the album's state. Create lays out
 * the fixed nodes, and the first OnEnable fills them with a page, an overview entry and a page dot
 * per house row; later enables only bind the data again. A page change arrives as the
 * RefreshCollectionReward event, which moves nowIndex, and Shown turns that index into the house
 * that the reward cells and the button work on. Ownership and claim state is not cached here but
 * asked from MemoryProxy at each refresh.
 */
#include "memories/CollectionPart.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "memories/CollectionCells.h"
#include "memories/MemoryDot.h"
#include "memories/MemoryProxy.h"
#include "memories/SeriesRewardButton.h"
#include "memories/MemoryRewards.h"
#include "memories/PageView.h"
#include "state/CommonProxy.h"
#include "state/CommonRewardItem.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr float kPageWidth = 640;

// Accepts a null parent, so callers need not check that their content node was built.
void ClearChildren(engine::Node* parent) {
    if (!parent) return;
    for (engine::Node* c : parent->children()) engine::Node::Destroy(c);
}

}  // namespace

// OnEnable reads the nodes assigned here, such as houseContent, previewContent, toggleContent and
// pageView, so they must be set before the component is first enabled.
CollectionPart* CollectionPart::Create(engine::Node* parent) {
    engine::Node* root = UILayout::Stretch("collectionPart", parent);
    auto* p = root->AddComponent<CollectionPart>();
    engine::Node* pager = UILayout::Rect("houseScroll", root, {0, -10}, {kPageWidth, 560});
    // Clips the pager to one page; the other houses lie at multiples of kPageWidth inside
    // houseContent and would otherwise show beside the current one.
    pager->AddComponent<engine::RectMask2D>();
    // Almost transparent, yet still a graphic over the whole pager, so a drag can begin between
    // the cells.
    UILayout::Panel("DragArea", pager, {0, 0}, {kPageWidth, 560}, {1, 1, 1, 0.01f});
    p->houseContent = UILayout::Rect("houseContent", pager, {0, 0}, {kPageWidth, 560});
    p->pageView = pager->AddComponent<PageView>();
    p->pageView->content = p->houseContent;
    // The pager's step must equal the spacing OnEnable gives the house pages, so both use
    // kPageWidth.
    p->pageView->pageWidth = kPageWidth;
    p->toggleContent = UILayout::Rect("toggleContent", root, {0, -300}, {600, 40});
    p->rewardContent = UILayout::Rect("rewardContent", root, {0, -360}, {500, 100});
    p->btnReward = UILayout::MakeButton("btnReward", root, {0, -440}, {240, 70}, UILayout::kConfirm);
    p->btnReward->onClick.AddListener([p] { p->OnBtnRewardClick(); });
    p->textBtnReward = UILayout::Label("textBtnReward", p->btnReward->node(), {0, 0}, {220, 60}, "领取", 30);
    p->textGray = UILayout::Label("textGray", p->btnReward->node(), {0, 0}, {220, 60}, "领取", 30);
    engine::Button* zl =
        UILayout::MakeButton("btnZL", root, {240, 320}, {140, 60}, UILayout::kTitleBar, "总览");
    zl->onClick.AddListener([p] { p->OnZlClick(); });
    p->btnZL = zl->node();
    p->imageRed = MemoryDot::Make("imageRed", zl->node(), {60, 25});
    p->previewObj = UILayout::Rect("previewObj", root, {0, 0}, {640, 900});
    UILayout::Panel("Bg", p->previewObj, {0, 0}, {640, 900}, UILayout::kPanel);
    UILayout::Label("Title", p->previewObj, {0, 400}, {400, 50}, "藏品屋总览", 32);
    p->previewContent = UILayout::Rect("previewContent", p->previewObj, {0, -20}, {600, 760});
    engine::Button* close =
        UILayout::MakeButton("btnClose", p->previewObj, {280, 400}, {60, 60}, UILayout::kCancel, "X");
    close->onClick.AddListener([p] { p->OnZLClose(); });
    p->previewObj->SetActive(false);
    return p;
}

void CollectionPart::OnEnable() {
    houseDataList = CfgManager::GetCfgList<CollectionHouseCfg>();
    // Cells are built once. The lists grow together, so index i means the same house in
    // houseTfList, previeList and the pager's toggleArray.
    if (houseTfList.empty()) {
        const float n = static_cast<float>(houseDataList.size());
        for (size_t i = 0; i < houseDataList.size(); ++i) {
            const float fi = static_cast<float>(i);
            houseTfList.push_back(
                HouseItem::Create("HouseItem" + std::to_string(i + 1), houseContent, {kPageWidth * fi, 0}));
            // Two columns with rows 90 apart: i = 3 gives x = 140 and y = 330 - 90 * 1 = 240.
            previeList.push_back(CollectionPreviewItem::Create(
                "CollectionPreviewItem" + std::to_string(i + 1), previewContent,
                {i % 2 == 0 ? -140.0f : 140.0f, 330.0f - 90.0f * static_cast<float>(i / 2)}));
            // Centres the dots around x = 0, 40 apart: with n = 5 they run from (0 - 2) * 40 = -80
            // to 80.
            engine::Button* dot =
                UILayout::MakeButton("Toggle" + std::to_string(i + 1), toggleContent,
                                     {(fi - (n - 1) / 2) * 40.0f, 0}, {28, 28}, UILayout::kIcon);
            auto* t = dot->node()->AddComponent<ToggleCtr>();
            t->imageFront =
                UILayout::Panel("imageFront", dot->node(), {0, 0}, {18, 18}, UILayout::kConfirm)->node();
            t->imageFront->GetComponent<engine::Image>()->SetRaycastTarget(false);
            t->pageView = pageView;
            t->index = static_cast<int>(i);
            dot->onClick.AddListener([t] { t->PageTo(); });
            pageView->toggleArray.push_back(t);
        }
    }
    // Runs at each enable, because the listeners are off while the tab is hidden and changes may
    // have been missed. previeList is as long as houseTfList and needs no bound of its own.
    for (size_t i = 0; i < houseTfList.size() && i < houseDataList.size(); ++i) {
        houseTfList[i]->RereshUI(houseDataList[i]);
        previeList[i]->InitData(houseDataList[i]);
    }
    // The lambdas capture this, so each is registered with this as its owner and RemoveAll(this)
    // can drop them together.
    auto on = [this](GEventType e, std::function<void(const EventArgs&)> fn) {
        ListenerManager::Add(e, {{this, "CollectionPart"}, std::move(fn)}, this);
    };
    on(GEventType::RefreshCollectionReward, [this](const EventArgs& a) {
        // any_cast<int> throws on another type, so a missing or non-int page index is ignored
        // before the cast.
        if (!a.empty() && a[0].type() == typeid(int)) RefreshCollectionReward(std::any_cast<int>(a[0]));
    });
    on(GEventType::CloseCollectionPreview, [this](const EventArgs&) { OnZLClose(); });
    for (GEventType e :
         {GEventType::ItemNumChanged, GEventType::RewardViewClose, GEventType::PhotoFirstClick})
        on(e, [this](const EventArgs&) {
            RefreshBtnReward();
            RefreshRed();
        });
    RefreshBtnReward();
    RefreshRed();
}

void CollectionPart::OnDisable() {
    ListenerManager::RemoveAll(this);
}

void CollectionPart::OnDestroy() {
    ListenerManager::RemoveAll(this);
}

// Null when nowIndex is outside the row list, which includes index 0 of an empty list; callers
// treat null as no house.
const CollectionHouseCfg* CollectionPart::Shown() const {
    return nowIndex >= 0 && nowIndex < static_cast<int>(houseDataList.size())
               ? houseDataList[static_cast<size_t>(nowIndex)]
               : nullptr;
}

// InitRewardUI is reached only through here. nowIndex must be set first, since both calls resolve
// the house through Shown.
void CollectionPart::RefreshCollectionReward(int index) {
    nowIndex = index;
    InitRewardUI();
    RefreshBtnReward();
}

void CollectionPart::InitRewardUI() {
    // The old cells go before the null checks, so a house without a drop row shows none instead of
    // the previous house's rewards.
    ClearChildren(rewardContent);
    const CollectionHouseCfg* house = Shown();
    const DropCfg* d = house ? CommonProxy::GetDropCfgFromPool(house->DropId) : nullptr;
    if (!d) return;
    // The three arrays are parallel; stopping at the shortest keeps a row with uneven lengths in
    // range.
    for (size_t i = 0; i < d->dropType.size() && i < d->value1.size() && i < d->value2.size(); ++i) {
        CommonRewardItem* cell =
            CommonRewardItem::Create("rewardItem" + std::to_string(i + 1), rewardContent);
        cell->node()->rectTransform()->SetAnchoredPosition({-150.0f + 100.0f * static_cast<float>(i), 0});
        cell->node()->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
        cell->RefrshTravelUI(d->dropType[i], d->value1[i], d->value2[i]);
    }
}

// With no shown house both flags are false, and the short circuit keeps house->Id from being read
// through null.
void CollectionPart::RefreshBtnReward() {
    const CollectionHouseCfg* house = Shown();
    SeriesRewardButton::Show(btnReward, textBtnReward, textGray,
                             house && MemoryProxy::IsCollectionHouseUnlock(house->Id),
                             house && MemoryProxy::isHouseRewardClick(house->Id));
}

// Asks the same two questions as the collections dot in MemoriesView::RefreshRed; change both
// together or the tab and its overview button will disagree.
void CollectionPart::RefreshRed() {
    if (imageRed)
        MemoryDot::Set(imageRed,
                       MemoryProxy::IsAnyCollectionUnlock() || MemoryProxy::IsAnyCollectionFirstClick());
    for (CollectionPreviewItem* item : previeList) item->RefreshRed();
}

// The button is refreshed whether or not the claim went through, so it follows MemoryProxy and not
// the tap.
void CollectionPart::OnBtnRewardClick() {
    if (const CollectionHouseCfg* house = Shown()) MemoryRewards::ClaimCollectionHouse(house->Id);
    RefreshBtnReward();
}

void CollectionPart::OnZlClick() {
    if (previewObj) previewObj->SetActive(true);
}

void CollectionPart::OnZLClose() {
    if (previewObj) previewObj->SetActive(false);
}
