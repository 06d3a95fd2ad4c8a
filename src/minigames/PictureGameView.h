#pragma once
// The photo jigsaw of a route ornament (ViewType 69, payload [int map id, int RandomEventsCfg id,
// ViewAction done]): the event row's photo (`PhotoName`) cut into a 3 x 3 template of slots with
// its pieces in a tray below. PictureGameLogic lights, snaps and sends pieces back; the slot tint
// (black, green, red, white) marks its state. Every slot filled: the background fades (0.4 s), the
// shutter button shows; pressing it plays the camera clip, then the reward popup pays the row's
// `PhotoReward` (no video), the window closes and `done` completes the ornament's event. Closing
// earlier leaves the event open. A missing row or an unsafe photo name closes with an error line.

#include <memory>
#include <string>
#include <vector>

#include "minigames/PictureGameLogic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
class NewMask;

class PictureGameView : public BaseView {
public:
    static constexpr const char* kTextureFolder = "Assets/AddressableAsset/Views/PictureGameView/Textures/";
    static constexpr float kMatchDistance = 150, kFadeSeconds = 0.4f, kPhotoSeconds = 1.0f, kFlyBackSeconds = 0.15f;
    static constexpr int kColumns = 3, kRows = 3;
    static constexpr engine::Vec2 kSlotSize{180, 135};
    enum class Phase { Puzzle, Fading, Shutter, Photo, Done };
    static inline PictureGameView* instance = nullptr;

    static void BuildLayout(engine::Node& root);
    // The slot centres and the pieces' homes of the shared template, in `prefabRoot` units.
    static std::vector<engine::Vec2> SlotPositions();
    static std::vector<engine::Vec2> TrayPositions();

    void OnOpen(const ViewData& data) override;
    void OnDestroy() override;
    void Update() override;

    void OnPieceDrag(int piece, engine::Vec2 delta);
    void OnPieceRelease(int piece);
    void OnTakePhoto();
    void OnTeach();
    void OnClose();

    PictureGameLogic* logic() const { return logic_.get(); }
    Phase phase() const { return phase_; }
    int rewardID = 0;

    engine::Image* rawImage = nullptr;
    engine::Node *infoImageGo = nullptr, *takePhotoBtn = nullptr, *prefabRoot = nullptr, *photo = nullptr;
    engine::Node* completeHideRoot = nullptr;  // the slots and the tray, emptied when done
    NewMask* newMask = nullptr;
    std::vector<engine::Image*> slotImages, pieceImages;

private:
    void Draw();
    void GetPhoto();

    std::unique_ptr<PictureGameLogic> logic_;
    std::string photoName_;
    ViewAction done_;
    Phase phase_ = Phase::Puzzle;
    float timer_ = 0;
    bool closeNext_ = false;
    std::vector<float> flyBack_;
};
