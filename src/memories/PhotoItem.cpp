/*
 * Builds one pinned photo and keeps its picture and dot in step with what the player owns.
 * RefreshUI places it and stores the ids, then RefreshGray reads ownership and picks the picture,
 * and RefreshRed derives the pending first click from it. A tap acts on the flags those two left
 * behind, so they must run before the item is usable.
 */
#include "memories/PhotoItem.h"

#include <charconv>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "memories/MemoryDot.h"
#include "memories/MemoryProxy.h"
#include "memories/MemoryRewards.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

namespace {

// Reads one float and accepts it only if the whole trimmed text is consumed, so "12px" fails. The
// spaces are cut first because from_chars does not skip them.
bool Number(std::string_view s, float& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

PhotoItem* PhotoItem::Create(const std::string& name, engine::Node* parent) {
    engine::Node* root = UILayout::Rect(name, parent, {0, 0}, {160, 200});
    auto* item = root->AddComponent<PhotoItem>();
    engine::Button* b = UILayout::MakeButton("photoObj", root, {0, 0}, {160, 200}, engine::Color::White());
    item->photoObj = b->node();
    item->imagePhoto = UILayout::Panel("imagePhoto", item->photoObj, {0, 10}, {140, 150}, UILayout::kIcon);
    // The picture and the pin lie over or near the button; with raycasts off they leave the tap to
    // it.
    item->imagePhoto->SetRaycastTarget(false);
    item->imageNail = UILayout::Panel("imageNail", root, {0, 95}, {24, 24}, UILayout::kCancel)->node();
    item->imageNail->GetComponent<engine::Image>()->SetRaycastTarget(false);
    item->imageRed = MemoryDot::Make("imageRed", root, {70, 90});
    b->onClick.AddListener([item] { item->OnPhotoClick(); });
    return item;
}

// "12, -40" gives 12 and -40. If only the second number is bad, x has already been written, so the
// outputs count only when the result is true.
bool PhotoItem::ParsePos(const std::string& text, float& x, float& y) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    std::string_view s(text);
    return Number(s.substr(0, comma), x) && Number(s.substr(comma + 1), y);
}

void PhotoItem::RefreshUI(const std::string& pos, float scale, float rotation, const std::string& nail,
                          int photoId, const PhotoWallCfg* wall, int rewardId) {
    imgId = photoId;
    _wallCfg = wall;
    _rewardId = rewardId;
    cfg = CfgManager::GetCfg<ItemCfg>(photoId, false);
    // Needs imgId, _wallCfg and cfg, which are set just above.
    RefreshGray();
    float x = 0, y = 0;
    // Text that cannot be read is logged and leaves the photo where it was; the pin below is
    // handled the same way.
    if (ParsePos(pos, x, y))
        node()->rectTransform()->SetAnchoredPosition({x, y});
    else
        engine::Log::Error("PhotoItem: position \"" + pos + "\" of photo " + std::to_string(photoId) +
                           " is no \"x,y\"");
    photoObj->transform()->SetLocalRotation(rotation);
    photoObj->transform()->SetLocalScale({scale, scale, scale});
    if (ParsePos(nail, x, y))
        imageNail->rectTransform()->SetAnchoredPosition({x, y});
    else
        engine::Log::Error("PhotoItem: pin \"" + nail + "\" of photo " + std::to_string(photoId) +
                           " is no \"x,y\"");
}

void PhotoItem::RefreshGray() {
    isPhotoUnlcok = MemoryProxy::GetIsItemUnlock(imgId);
    // An owned photo without an item row also falls back to the wall's placeholder.
    if (isPhotoUnlcok && cfg)
        UIHelper::SetImage(imagePhoto, std::string(UIHelper::ItemIconPath) + cfg->itemIcon, false);
    else if (_wallCfg)
        UIHelper::SetImage(imagePhoto, std::string(UIHelper::MemoryIconPath) + _wallCfg->LockBg, false);
    // Comes last because RefreshRed depends on the ownership flag just read.
    RefreshRed();
}

// For a photo not owned it hides the dot and leaves isFirstClick untouched; OnPhotoClick checks
// ownership first, so the old value is not used.
void PhotoItem::RefreshRed() {
    if (!isPhotoUnlcok) {
        if (imageRed) MemoryDot::Set(imageRed, false);
        return;
    }
    // The proxy tells whether the first click has been made; the field holds the opposite, that it
    // is still pending.
    isFirstClick = !MemoryProxy::IsItemFirstClick(imgId);
    if (imageRed) MemoryDot::Set(imageRed, isFirstClick);
}

void PhotoItem::OnPhotoClick() {
    if (!isPhotoUnlcok) return;
    // The callback can outlive this item, for instance when the wall is rebuilt, so it holds a
    // handle and tests it instead of using a raw pointer.
    engine::Handle<PhotoItem> self(this);
    auto refresh = [self] {
        if (self) self->RefreshRed();
    };
    // A successful claim uses up the tap. If the claim is refused, the tap falls through and shows
    // the large photo.
    if (isFirstClick && MemoryRewards::ClaimFirstClick(imgId, _rewardId, refresh)) {
        RefreshRed();
        return;
    }
    ListenerManager::Trigger(GEventType::ShowBigPhotoView, {imgId});
}

void PhotoItem::OnEnable() {
    ListenerManager::Add(GEventType::ItemNumChanged,
                         {{this, "PhotoItem::RefreshGray"}, [this](const EventArgs&) { RefreshGray(); }},
                         this);
}

void PhotoItem::OnDisable() {
    ListenerManager::RemoveAll(this);
}

void PhotoItem::OnDestroy() {
    ListenerManager::RemoveAll(this);
}
