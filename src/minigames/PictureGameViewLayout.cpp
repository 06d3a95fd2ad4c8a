// The photo jigsaw's window: the background, the instruction line, the photo frame with its 3 x 3
// slots ("tuPian/slot{i}") and the tray of pieces ("tuPian/piece{i}", sprites of the photo's
// pieces), the finished photo, the shutter button, the teaching and close buttons and the overlay.
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/NewMask.h"
#include "minigames/PictureGameCell.h"
#include "minigames/PictureGameView.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kStage{0.96f, 0.9f, 0.8f, 1};
constexpr const char* kRules = "把照片碎片拖到相框里对应的位置，拼好后按下快门拍照";

}  // namespace

// Builds the node tree and hands the view the pointers that its other methods work with. Slot and
// piece images are added in index order, because the view and the logic match them by position in
// the lists.
void PictureGameView::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<PictureGameView>(root, kStage);
    v->rawImage = UILayout::Panel("rawImage", &root, {0, 0}, {720, 1280}, {0.75f, 0.87f, 0.95f, 1});
    v->rawImage->LoadSprite(std::string(kTextureFolder) + "bg");
    v->rawImage->SetRaycastTarget(false);
    // Hidden by OnPieceRelease once the last piece is in.
    v->infoImageGo = UILayout::Label("infoImageGo", &root, {0, 530}, {640, 60}, "拖动碎片，拼出旅途的照片", 30)->node();
    v->prefabRoot = UILayout::Rect("prefabRoot", &root, {0, 0}, {720, 1280});
    // The frame is 570 x 435, 15 wider than the 540 x 405 photo on each side. Both are centred at
    // y 250, the centre that SlotPositions builds around.
    engine::Image* frame = UILayout::Panel("frame", v->prefabRoot, {0, 250}, {kSlotSize.x * kColumns + 30, kSlotSize.y * kRows + 30},
                                           {1, 1, 1, 1});
    frame->SetRaycastTarget(false);
    engine::Image* photo = UILayout::Panel("photo", v->prefabRoot, {0, 250}, {kSlotSize.x * kColumns, kSlotSize.y * kRows}, {1, 1, 1, 1});
    photo->SetRaycastTarget(false);
    v->photo = photo->node();
    // Holds just the slots and pieces, so that switching it off at the end leaves frame and photo
    // in view.
    v->completeHideRoot = UILayout::Rect("tuPian", v->prefabRoot, {0, 0}, {720, 1280});
    std::vector<engine::Vec2> slots = SlotPositions();
    for (size_t i = 0; i < slots.size(); ++i) {
        // At 176 x 131 a slot leaves a gap of 4 to its neighbour. The colour equals the one
        // TintColor gives for Black, so the first Draw changes nothing.
        engine::Image* s = UILayout::Panel("slot" + std::to_string(i), v->completeHideRoot, slots[i],
                                           {kSlotSize.x - 4, kSlotSize.y - 4}, {0.1f, 0.1f, 0.1f, 0.55f});
        // The slots take no pointer input; hits are decided by distance in the logic.
        s->SetRaycastTarget(false);
        v->slotImages.push_back(s);
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        // The position is only a placeholder until Draw moves the piece to its shuffled home in
        // OnOpen.
        engine::Image* p = UILayout::Panel("piece" + std::to_string(i), v->completeHideRoot, {0, 0},
                                           {kSlotSize.x - 8, kSlotSize.y - 8}, {1, 1, 1, 1});
        auto* cell = p->node()->AddComponent<PictureGameCell>();
        int index = static_cast<int>(i);
        // The index is captured by value, which gives each cell its own piece number after the
        // loop has moved on.
        cell->onDrag = [v, index](engine::Vec2 d) { v->OnPieceDrag(index, d); };
        cell->onEnd = [v, index] { v->OnPieceRelease(index); };
        v->pieceImages.push_back(p);
    }
    engine::Button* shutter = UILayout::MakeButton("takePhotoBtn", &root, {0, -330}, {200, 200}, UILayout::kConfirm, "拍照");
    shutter->onClick.AddListener([v] { v->OnTakePhoto(); });
    v->takePhotoBtn = shutter->node();
    // Stays hidden until Update ends the fade.
    v->takePhotoBtn->SetActive(false);
    engine::Button* teach = UILayout::MakeButton("TeachBtn", &root, {-290, 590}, {90, 70}, UILayout::kVideo, "教学");
    teach->onClick.AddListener([v] { v->OnTeach(); });
    engine::Button* close = UILayout::MakeButton("CloseBtn", &root, {290, 590}, {90, 70}, UILayout::kCancel, "X");
    close->onClick.AddListener([v] { v->OnClose(); });
    v->newMask = NewMask::Build(&root);
    // A child of the mask's own rect, so the rules appear and vanish together with it.
    UILayout::Label("Rules", v->newMask->rectRoot, {0, 60}, {460, 220}, kRules, 28);
}
