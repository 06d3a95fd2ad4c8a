/*
 * Lists the photo walls and shows the progress of each. PicturePart fetches the rows when the tab
 * is enabled, creates the entries once and hands each entry its row through InitData. An entry
 * then keeps its red dot current through events, while name, count and background change only with
 * the next InitData.
 */
#include "memories/PicturePart.h"

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "memories/MemoryDot.h"
#include "memories/MemoryProxy.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

PictureItem* PictureItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, {600, 170}, UILayout::kTitleBar);
    auto* item = b->node()->AddComponent<PictureItem>();
    item->imageBg = UILayout::Panel("imageBg", b->node(), {0, 0}, {580, 150}, UILayout::kIcon);
    // The background covers most of the button, so it must not take the tap.
    item->imageBg->SetRaycastTarget(false);
    item->textName = UILayout::Label("textName", b->node(), {-120, 20}, {300, 50}, "", 32);
    item->textGotNum = UILayout::Label("textGotNum", b->node(), {-120, -35}, {300, 40}, "", 26);
    item->imageRed = MemoryDot::Make("imageRed", b->node(), {280, 65});
    b->onClick.AddListener([item] { item->OnCheckClick(); });
    return item;
}

std::string PictureItem::BackgroundName(int wallId) {
    switch (wallId) {
        case 1:
            return "pho_beijing";
        case 2:
            return "pho_guangzhou";
        case 3:
            return "pho_shanghai";
        default:
            return "pho_lasa";
    }
}

// Stores the row even when it is null; RefreshRed and OnCheckClick then do nothing.
void PictureItem::InitData(const PhotoWallCfg* row) {
    phCfg = row;
    if (!row) return;
    if (textName) textName->SetText(CfgManager::GetLanguage(row->Name));
    // With 3 of 8 photos owned the text reads "(3/8)".
    if (textGotNum)
        textGotNum->SetText(TextFormat::Format(
            "({0}/{1})",
            {std::to_string(MemoryProxy::OwnedCount(row->PhotoId)), std::to_string(row->PhotoId.size())}));
    UIHelper::SetImage(imageBg, std::string(UIHelper::MemoryIconPath) + BackgroundName(row->Id));
    RefreshRed();
}

// Joins two reasons for the dot, so it goes out only when neither the series reward nor a first
// click is waiting.
void PictureItem::RefreshRed() {
    if (phCfg && imageRed)
        MemoryDot::Set(imageRed, MemoryProxy::IsPhotoUnlcokById(phCfg->Id) ||
                                     MemoryProxy::IsPhotoFirstClickById(phCfg->Id));
}

void PictureItem::OnCheckClick() {
    if (phCfg) ViewManager::OpenView(ViewType::PhotoWallView, {phCfg->Id});
}

void PictureItem::OnEnable() {
    // Both events can settle one of the dot's reasons: a closed reward popup or a photo's first
    // click.
    for (GEventType e : {GEventType::RewardViewClose, GEventType::PhotoFirstClick})
        ListenerManager::Add(
            e, {{this, "PictureItem::RefreshRed"}, [this](const EventArgs&) { RefreshRed(); }}, this);
}

// A disabled entry hears no events; the InitData call at the tab's next enable brings its dot up
// to date.
void PictureItem::OnDisable() {
    ListenerManager::RemoveAll(this);
}

void PictureItem::OnDestroy() {
    ListenerManager::RemoveAll(this);
}

PicturePart* PicturePart::Create(engine::Node* parent) {
    engine::Node* root = UILayout::Stretch("picturePart", parent);
    auto* p = root->AddComponent<PicturePart>();
    p->pictureContent = UILayout::Rect("pictureContent", root, {0, 0}, {620, 800});
    return p;
}

void PicturePart::OnEnable() {
    pictureDataList = CfgManager::GetCfgList<PhotoWallCfg>();
    // The entries survive a tab switch, so they are created only while the list is empty;
    // otherwise each enable would stack another set on top.
    if (pictureTfList.empty()) {
        // Entries go down from y 210 in steps of 185: 210, 25, -160.
        for (size_t i = 0; i < pictureDataList.size(); ++i)
            pictureTfList.push_back(PictureItem::Create("PictureItem" + std::to_string(i + 1), pictureContent,
                                                        {0, 210.0f - 185.0f * static_cast<float>(i)}));
    }
    // Runs on every enable, which is how photos gained meanwhile get into the counts. The double
    // bound guards against lists of different lengths.
    for (size_t i = 0; i < pictureTfList.size() && i < pictureDataList.size(); ++i)
        pictureTfList[i]->InitData(pictureDataList[i]);
}
