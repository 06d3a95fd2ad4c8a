/*
 * Fills a photo wall's window from its configuration row and answers its buttons. OnOpen looks up
 * the wall and its reward row first, because the photo board, the reward cells and the button
 * state are all built from them. Photos report taps through an event that opens the large panel
 * here, while a change in item numbers refreshes the reward button; the photos follow that change
 * themselves.
 */
#include "memories/PhotoWallView.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "memories/MemoryProxy.h"
#include "memories/SeriesRewardButton.h"
#include "memories/MemoryRewards.h"
#include "memories/PhotoItem.h"
#include "state/CommonProxy.h"
#include "state/CommonRewardItem.h"
#include "ui/frame/UIHelper.h"

namespace {

// Gives null both when the first argument is no int and when no wall has that id, so AcceptOpen
// and OnOpen share a single test.
const PhotoWallCfg* WallOf(const ViewData& data) {
    std::optional<int> id = ViewIntArg(data, 0);
    return id ? CfgManager::GetCfg<PhotoWallCfg>(*id, false) : nullptr;
}

void ClearChildren(engine::Node* parent) {
    if (!parent) return;
    for (engine::Node* c : parent->children()) engine::Node::Destroy(c);
}

}  // namespace

void PhotoWallView::OnEnable() {
    ListenerManager::Add(GEventType::ShowBigPhotoView,
                         {{this, "PhotoWallView::ShowBigPhoto"},
                          [this](const EventArgs& a) {
                              // The type is checked first because any_cast throws on a mismatch.
                              if (!a.empty() && a[0].type() == typeid(int))
                                  ShowBigPhoto(std::any_cast<int>(a[0]));
                          }},
                         this);
    ListenerManager::Add(
        GEventType::ItemNumChanged,
        {{this, "PhotoWallView::RefreshRewardBtn"}, [this](const EventArgs&) { RefreshRewardBtn(); }}, this);
}

void PhotoWallView::OnDisable() {
    ListenerManager::RemoveAll(this);
}

void PhotoWallView::OnDestroy() {
    ListenerManager::RemoveAll(this);
    BaseView::OnDestroy();
}

// Runs the same lookup as OnOpen, so a bad payload is turned away before anything is built.
bool PhotoWallView::AcceptOpen(const ViewData& data) {
    if (WallOf(data)) return true;
    engine::Log::Error("PhotoWallView: the payload names no photo wall; not opened");
    return false;
}

void PhotoWallView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    cfg = WallOf(data);
    if (!cfg) return;
    // Kept in a field so that InitRewardUI shows this very row; another call to the pool could
    // return a different one.
    dropCfg = CommonProxy::GetDropCfgFromPool(cfg->DropId);
    photoWallId = cfg->Id;
    if (textName) textName->SetText(CfgManager::GetLanguage(cfg->Name));
    // The panel may still be showing from an earlier use, so it is hidden on each open.
    if (bigPhotoView) bigPhotoView->SetActive(false);
    CreatePhotoWallItem();
    RefreshRewardBtn();
    InitRewardUI();
}

// Photos whose per-photo cells are missing are left out (logged); the linter checks the lengths.
void PhotoWallView::CreatePhotoWallItem() {
    ClearChildren(photoContent);
    // The pointers refer to items just handed to Destroy, so the list is emptied along with the
    // board.
    photos.clear();
    const PhotoWallCfg& w = *cfg;
    for (size_t i = 0; i < w.PhotoId.size(); ++i) {
        // The per-photo lists run parallel to PhotoId, so each one must reach index i before it is
        // read.
        if (i >= w.LocalPos.size() || i >= w.Scale.size() || i >= w.Rotation.size() ||
            i >= w.NailPos.size() || i >= w.PhotoReward.size()) {
            engine::Log::Error("PhotoWallView: wall " + std::to_string(w.Id) +
                               " has no place or reward for photo " + std::to_string(w.PhotoId[i]));
            continue;
        }
        // Names follow the row's index: if the second photo is skipped, the names run PhotoItem1,
        // PhotoItem3.
        PhotoItem* p = PhotoItem::Create("PhotoItem" + std::to_string(i + 1), photoContent);
        p->RefreshUI(w.LocalPos[i], w.Scale[i], w.Rotation[i], w.NailPos[i], w.PhotoId[i], cfg,
                     w.PhotoReward[i]);
        photos.push_back(p);
    }
}

void PhotoWallView::InitRewardUI() {
    ClearChildren(rewardContent);
    // Without a reward row the area stays empty, since the old cells are already cleared.
    if (!dropCfg) return;
    const DropCfg& d = *dropCfg;
    // Stops at the shortest of the three lists, so a cell is made only from a full set of type and
    // values.
    for (size_t i = 0; i < d.dropType.size() && i < d.value1.size() && i < d.value2.size(); ++i) {
        CommonRewardItem* cell =
            CommonRewardItem::Create("rewardItem" + std::to_string(i + 1), rewardContent);
        // Cells run to the right from -150 in steps of 110: -150, -40, 70, 180.
        cell->node()->rectTransform()->SetAnchoredPosition({-150.0f + 110.0f * static_cast<float>(i), 0});
        cell->node()->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        cell->RefrshTravelUI(d.dropType[i], d.value1[i], d.value2[i]);
    }
}

// Item changes can arrive before a wall is set, hence the check on cfg. The state is read anew
// from the proxy each time.
void PhotoWallView::RefreshRewardBtn() {
    if (!cfg) return;
    SeriesRewardButton::Show(btnReward, textBtnReward, textGray, MemoryProxy::IsPhotoWallUnlock(photoWallId),
                             MemoryProxy::isPhotoWallRewardClick(photoWallId));
}

void PhotoWallView::OnBtnRewardClick() {
    MemoryRewards::ClaimPhotoWall(photoWallId);
    // Runs whether or not the claim succeeded, so the button shows the recorded state and not an
    // assumed one.
    RefreshRewardBtn();
}

void PhotoWallView::ShowBigPhoto(int itemId) {
    const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(itemId, false);
    // An id without an item row leaves the panel as it is.
    if (!item || !bigPhotoView) return;
    UIHelper::SetImage(bigPhoto, std::string(UIHelper::ItemIconPath) + item->itemIcon);
    bigPhotoView->SetActive(true);
}

void PhotoWallView::OnBigPhotoClose() {
    if (bigPhotoView) bigPhotoView->SetActive(false);
}

void PhotoWallView::OnBtnBackClick() {
    Close(true);
}
