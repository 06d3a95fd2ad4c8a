#pragma once
// The tap-to-clear board (ViewType 63, payload [int EliminateCfg id]): the board of
// HappyClearanceLogic drawn as tile buttons, the score, the seconds left and their bar, the refresh
// button (shown when no group is left), the rules button (the pause overlay) and the close button.
// The end is reported once by NewTravelingNewMiniGameComplete: [1, score, true] 0.3 s after the
// countdown ran out (the score taken at the end), or [1, score, false] from the close button. A
// missing or unplayable row closes the window with an error line.

#include <memory>
#include <string>
#include <vector>

#include "minigames/HappyClearanceLogic.h"
#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
class NewMask;
class ProgressBar;

class HappyClearanceView : public BaseView {
public:
    static constexpr const char* kTextureFolder = "Assets/AddressableAsset/Views/HappyClearanceView/Textures/";
    static constexpr float kCell = 90, kReportDelay = 0.3f;

    // One tile: its button node, the clearing and hint backs and the picture.
    struct ClearanceItem {
        engine::Node* node = nullptr;
        engine::Image *Bg = nullptr, *TipsBg = nullptr, *Icon = nullptr;
        int shownKind = -1;
    };

    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnDestroy() override;
    void Update() override;

    void OnItemClick(int x, int y);
    void OnRefreshBtnClick();
    void OnDesBtnClick();
    void OnClose();

    HappyClearanceLogic* logic() const { return logic_.get(); }
    bool reported() const { return reported_; }

    engine::Node *ItemNode = nullptr, *RefreshNode = nullptr;
    engine::Text *ScoreText = nullptr, *TimeText = nullptr;
    ProgressBar* PGBar = nullptr;
    NewMask* MaskCtl = nullptr;
    std::vector<ClearanceItem> items;  // column by column: index x * rows + y

private:
    void OnEnd(int score);
    void Draw();
    void DrawTile(int x, int y);

    std::unique_ptr<HappyClearanceLogic> logic_;
    std::vector<std::string> icons_;
    bool reported_ = false, closeNext_ = false;
    int shownSeconds_ = -1, shownScore_ = -1;
};
