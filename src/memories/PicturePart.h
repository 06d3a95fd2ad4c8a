#pragma once
// The photo-walls tab: one entry per PhotoWall row with its name, "(owned/all)" photos, its city
// background and a red dot while its series reward is claimable or a photo waits for its first
// click; a tap opens the wall's window (PhotoWallView, payload [wall id]).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
struct PhotoWallCfg;

class PictureItem : public engine::Component {
public:
    engine::Text* textName = nullptr;
    engine::Text* textGotNum = nullptr;
    engine::Node* imageRed = nullptr;
    engine::Image* imageBg = nullptr;
    const PhotoWallCfg* phCfg = nullptr;

    static PictureItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    // The background of wall `id`: Beijing, Guangzhou, Shanghai, then Lhasa for every later wall.
    static std::string BackgroundName(int wallId);
    void InitData(const PhotoWallCfg* row);
    void RefreshRed();
    void OnCheckClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class PicturePart : public engine::Component {
public:
    engine::Node* pictureContent = nullptr;
    std::vector<PictureItem*> pictureTfList;
    std::vector<const PhotoWallCfg*> pictureDataList;

    static PicturePart* Create(engine::Node* parent);

protected:
    void OnEnable() override;
};
