/*
 * Runs the jigsaw window as a small state machine over PictureGameLogic. OnOpen reads the event
 * row, shuffles the tray and builds the logic; piece input then goes to the logic, and Update
 * redraws from its state every frame. The phase moves from Puzzle through Fading, Shutter and
 * Photo to Done, and each input handler for the pieces and the shutter ignores calls outside its
 * own phase. One timer_ serves both timed phases, so it is set on entering each of them.
 */
#include "minigames/PictureGameView.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "minigames/NewMask.h"
#include "state/RewardData.h"
#include "ui/frame/ViewManager.h"

namespace {

using Tint = PictureGameLogic::Tint;

// A photo name from a table must stay inside the view's texture folder.
bool SafeName(const std::string& n) {
    // A single forward slash inside the name is accepted, so "trip/sea" passes, while a leading
    // slash, a backslash or two dots in a row fail. The name "0" is refused like an empty one.
    return !n.empty() && n != "0" && n.front() != '/' && n.find("..") == std::string::npos &&
           n.find('\\') == std::string::npos;
}

engine::Color TintColor(Tint t) {
    switch (t) {
        case Tint::Green: return {0.3f, 0.85f, 0.35f, 0.9f};
        case Tint::Red: return {0.9f, 0.25f, 0.2f, 0.9f};
        case Tint::White: return {1, 1, 1, 1};
        default: return {0.1f, 0.1f, 0.1f, 0.55f};
    }
}

}  // namespace

std::vector<engine::Vec2> PictureGameView::SlotPositions() {
    std::vector<engine::Vec2> out;
    // Row by row from the top left, so a slot's index is r * 3 + c: slot 0 lies at (-180, 385),
    // slot 4 at (0, 250) and slot 8 at (180, 115).
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            out.push_back({kSlotSize.x * static_cast<float>(c - 1), 250 + kSlotSize.y * static_cast<float>(1 - r)});
    return out;
}

std::vector<engine::Vec2> PictureGameView::TrayPositions() {
    std::vector<engine::Vec2> out;
    // Three rows below the slots, at y -150, -300 and -450, with columns 220 apart.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) out.push_back({220.f * static_cast<float>(c - 1), -150 - 150.f * static_cast<float>(r)});
    return out;
}

void PictureGameView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // The first view to open keeps the pointer; OnDestroy clears it only for the view that holds
    // it.
    if (!instance) instance = this;
    closeNext_ = false;
    phase_ = Phase::Puzzle;
    done_ = ViewActionArg(data, 2);
    std::optional<int> id = ViewIntArg(data, 1);
    const RandomEventsCfg* row = id ? CfgManager::GetCfg<RandomEventsCfg>(*id, false) : nullptr;
    if (!row || !SafeName(row->PhotoName)) {
        engine::Log::Error("PictureGameView: RandomEventsCfg " + (id ? std::to_string(*id) : std::string("(no id)")) +
                           (row ? " has no usable PhotoName \"" + row->PhotoName + "\"" : " is missing"));
        closeNext_ = true;  // the window manager is still opening it
        return;
    }
    photoName_ = row->PhotoName;
    rewardID = row->PhotoReward;
    std::vector<engine::Vec2> slots = SlotPositions(), homes = TrayPositions();
    std::vector<int> order(homes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Shuffles from the back: with nine homes, order[8] swaps with one of 0 to 8, then order[7]
    // with one of 0 to 7. The swap relies on Range leaving out its upper bound. Only the homes are
    // mixed; piece i still belongs to slot i.
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    std::vector<PictureGameLogic::Piece> pieces;
    for (size_t i = 0; i < slots.size(); ++i) {
        PictureGameLogic::Piece p;
        p.slot = static_cast<int>(i);
        p.home = homes[static_cast<size_t>(order[i])];
        pieces.push_back(p);
    }
    logic_ = std::make_unique<PictureGameLogic>(slots, pieces, kMatchDistance);
    // One entry per piece: Draw and OnPieceRelease index this list by piece.
    flyBack_.assign(pieces.size(), 0);
    if (photo) photo->GetComponent<engine::Image>()->LoadSprite(kTextureFolder + photoName_);
    for (size_t i = 0; i < pieceImages.size(); ++i) {
        // Sprite names count from 1, so piece 0 loads the photo's "_1" and piece 8 its "_9".
        pieceImages[i]->LoadSprite(kTextureFolder + photoName_ + "_" + std::to_string(i + 1));
        pieceImages[i]->node()->SetActive(true);
    }
    Draw();
    // Without a mask the flag stays set, and the first-time teaching waits for a later opening.
    if (PlayerPrefsManager::userData.isFirstTravelPhotoGame && newMask) {
        PlayerPrefsManager::userData.isFirstTravelPhotoGame = false;  // written with the next save
        newMask->Show(NewMask::MaskType::FIRSTTIME, nullptr);
    }
}

void PictureGameView::OnDestroy() {
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void PictureGameView::Update() {
    if (closeNext_ && !isClosing) Close(true);
    if (!logic_ || isClosing) return;
    float dt = engine::Time::deltaTime();
    for (float& f : flyBack_) f = std::max(0.f, f - dt);
    // The timer runs down only while the phase matches, because the test stops at the phase
    // otherwise. Hiding completeHideRoot takes away slots and pieces and leaves the whole photo,
    // which hangs beside it under prefabRoot.
    if (phase_ == Phase::Fading && (timer_ -= dt) <= 0) {
        if (completeHideRoot) completeHideRoot->SetActive(false);
        if (rawImage) rawImage->node()->SetActive(false);
        if (takePhotoBtn) takePhotoBtn->SetActive(true);
        phase_ = Phase::Shutter;
    } else if (phase_ == Phase::Fading && rawImage) {
        engine::Color c = rawImage->color();
        // Alpha follows the time left: with 0.3 s of the 0.4 s remaining it is 0.75.
        c.a = std::max(0.f, timer_ / kFadeSeconds);
        rawImage->SetColor(c);
    }
    if (phase_ == Phase::Photo && (timer_ -= dt) <= 0) GetPhoto();
    if (logic_) Draw();
}

void PictureGameView::OnPieceDrag(int piece, engine::Vec2 delta) {
    if (!logic_ || phase_ != Phase::Puzzle || isClosing) return;
    const auto& p = logic_->pieces();
    if (piece < 0 || piece >= static_cast<int>(p.size()) || p[static_cast<size_t>(piece)].placed) return;
    // The input is a movement, not a place, so it is added to the position the logic holds.
    engine::Vec2 at = p[static_cast<size_t>(piece)].pos;
    logic_->Drag(piece, {at.x + delta.x, at.y + delta.y});
}

void PictureGameView::OnPieceRelease(int piece) {
    if (!logic_ || phase_ != Phase::Puzzle || isClosing) return;
    if (piece < 0 || piece >= static_cast<int>(flyBack_.size())) return;
    // The logic has already put the piece back home; this only starts the time in which Draw shows
    // it travelling.
    if (!logic_->Release(piece)) flyBack_[static_cast<size_t>(piece)] = kFlyBackSeconds;
    if (!logic_->complete()) return;
    engine::Log::Info("完成");
    phase_ = Phase::Fading;
    timer_ = kFadeSeconds;
    if (infoImageGo) infoImageGo->SetActive(false);
    if (takePhotoBtn) takePhotoBtn->SetActive(false);
}

void PictureGameView::OnTakePhoto() {
    if (phase_ != Phase::Shutter || isClosing) return;
    engine::Log::Info("拍照");
    if (takePhotoBtn) takePhotoBtn->SetActive(false);
    phase_ = Phase::Photo;
    timer_ = kPhotoSeconds;
}

// The photo is taken: the reward popup pays the event's photo, the window closes and the
// ornament's event is complete.
void PictureGameView::GetPhoto() {
    engine::Log::Info("获取照片");
    // Set before anything opens or closes, so Update cannot pay the reward a second time.
    phase_ = Phase::Done;
    RewardData r;
    r.isBusiness = true;
    r.rewardTitle = "旅游事件";
    r.rewardDesc = "获得旅游相片";
    r.rewardId = {rewardID};
    r.videoMultiple = -1;
    ViewManager::OpenView(ViewType::CommonRewardView, {r});
    // The copy lets the last step run without reading a member after the window has been told to
    // close.
    ViewAction done = done_;
    OnClose();
    if (done) done();
}

void PictureGameView::OnTeach() {
    if (newMask && !isClosing) newMask->Show(NewMask::MaskType::PAUSE, nullptr);
}

void PictureGameView::OnClose() {
    if (!isClosing) Close(true);
}

void PictureGameView::Draw() {
    const auto& slots = logic_->slots();
    for (size_t i = 0; i < slotImages.size() && i < slots.size(); ++i) slotImages[i]->SetColor(TintColor(slots[i].tint));
    const auto& pieces = logic_->pieces();
    for (size_t i = 0; i < pieceImages.size() && i < pieces.size(); ++i) {
        const auto& p = pieces[i];
        engine::Node* n = pieceImages[i]->node();
        if (p.placed) {
            // The active flag doubles as a once-only guard: the slot's sprite is loaded in the
            // first Draw after the snap, and later ones skip it.
            if (n->activeSelf()) {  // the piece is part of the photo now: its slot shows it
                n->SetActive(false);
                slotImages[static_cast<size_t>(p.slot)]->LoadSprite(kTextureFolder + photoName_ + "_" + std::to_string(i + 1));
            }
            continue;
        }
        engine::Vec2 at = p.pos;
        if (flyBack_[i] > 0) {  // on its way home from where it was let go
            // The gap shrinks from where the node is drawn now, not from the release point, so the
            // shares multiply. With frames of 0.05 s, t is 0.67 and then 0.33, leaving about 0.22
            // of the way after two frames; at zero the piece sits at its home.
            float t = flyBack_[i] / kFlyBackSeconds;
            engine::Vec2 from = n->rectTransform()->anchoredPosition();
            at = {p.home.x + (from.x - p.home.x) * t, p.home.y + (from.y - p.home.y) * t};
        }
        n->rectTransform()->SetAnchoredPosition(at);
    }
}
