#pragma once
// A photo wall's window (payload [wall id]): its photos pinned on the board at their places,
// angles and sizes, the series reward cells (a row drawn from the wall's pool at each open) and the
// reward button (greyed "领取" until every photo is owned, "领取" while claimable, "已领取" once
// taken), and the large-photo panel. The back button closes it with clean-up, so each open builds
// the board again. Follows ShowBigPhotoView [item id] and ItemNumChanged while enabled.

#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class PhotoItem;
struct DropCfg;
struct PhotoWallCfg;

class PhotoWallView : public BaseView {
public:
    engine::Button* btnReward = nullptr;
    engine::Text* textBtnReward = nullptr;
    engine::Text* textGray = nullptr;
    engine::Node* photoContent = nullptr;
    engine::Node* bigPhotoView = nullptr;
    engine::Image* bigPhoto = nullptr;
    engine::Node* rewardContent = nullptr;
    engine::Text* textName = nullptr;
    const PhotoWallCfg* cfg = nullptr;
    int photoWallId = 1;
    const DropCfg* dropCfg = nullptr;
    std::vector<PhotoItem*> photos;

    static void BuildLayout(engine::Node& root);

    bool AcceptOpen(const ViewData& data) override;  // a payload naming no wall opens nothing
    void OnOpen(const ViewData& data) override;
    void RefreshRewardBtn();
    void OnBtnRewardClick();
    void ShowBigPhoto(int itemId);
    void OnBigPhotoClose();
    void OnBtnBackClick();

protected:
    void OnEnable() override;  // does not run the base window's (no open animation)
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreatePhotoWallItem();
    void InitRewardUI();
};
