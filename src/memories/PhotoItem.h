#pragma once
// One photo pinned on a wall: the wall's placeholder while not owned, the photo's own picture once
// owned, with a red dot until its first click, which pays its reward once; later clicks show it
// large (ShowBigPhotoView [item id]). Follows ItemNumChanged while enabled.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
struct ItemCfg;
struct PhotoWallCfg;

class PhotoItem : public engine::Component {
public:
    engine::Node* photoObj = nullptr;
    engine::Image* imagePhoto = nullptr;
    engine::Node* imageNail = nullptr;
    engine::Node* imageRed = nullptr;
    int imgId = 0;
    const PhotoWallCfg* _wallCfg = nullptr;
    const ItemCfg* cfg = nullptr;
    int _rewardId = 0;
    bool isPhotoUnlcok = false;
    bool isFirstClick = false;

    static PhotoItem* Create(const std::string& name, engine::Node* parent);
    // "x,y" text into a position; nothing when it holds no two numbers.
    static bool ParsePos(const std::string& text, float& x, float& y);
    void RefreshUI(const std::string& pos, float scale, float rotation, const std::string& nail, int photoId,
                   const PhotoWallCfg* wall, int rewardId);
    void RefreshGray();
    void RefreshRed();
    void OnPhotoClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
