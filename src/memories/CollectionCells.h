#pragma once
// The cells of the collections tab: a house page (its pieces), a piece (grey until owned, a red dot
// until its first click, which pays its reward once; later taps show the item's information) and
// an overview entry (the house's name and red dot; a tap raises CloseCollectionPreview [house id]).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
struct CollectionHouseCfg;
struct ItemCfg;

class CollectionItem : public engine::Component {
public:
    engine::Image* imageIcon = nullptr;
    engine::Node* imageRed = nullptr;
    engine::Text* textName = nullptr;
    const ItemCfg* _cfg = nullptr;
    bool isUnlock = false;
    bool isFirstClick = false;
    int _rewardId = 0;

    static CollectionItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    void RefreshUI(const ItemCfg* cfg, int rewardId);
    void RefreshGray();
    void JumpInfoView();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class HouseItem : public engine::Component {
public:
    engine::Node* collectionContent = nullptr;
    std::vector<CollectionItem*> collectionTfList;

    static HouseItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    void RereshUI(const CollectionHouseCfg* row);
};

class CollectionPreviewItem : public engine::Component {
public:
    engine::Text* textName = nullptr;
    engine::Node* red = nullptr;
    const CollectionHouseCfg* _cfg = nullptr;

    static CollectionPreviewItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);
    void InitData(const CollectionHouseCfg* row);
    void RefreshRed();
    void OnItemClick();
};
