#pragma once
// The memories album, the fifth page of the main pager: three tabs (the replay games, the photo
// walls, the collections) with their red dots. Payload [OpenData]: an integer array whose first
// value v picks tab v - 1 (1 games, 2 photo walls, 3 collections); anything else the games tab.
// While enabled it follows RefreshGameLevel, ItemNumChanged, RewardViewClose and PhotoFirstClick.

#include <array>

#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class MemoriesView : public BaseView {
public:
    static inline MemoriesView* instance = nullptr;

    std::array<engine::Node*, 3> menuList{};  // the tab buttons
    engine::Node* imageBg = nullptr;
    engine::Node* memoryPart = nullptr;
    engine::Node* picturePart = nullptr;
    engine::Node* collectionPart = nullptr;
    engine::Node* imageGameRed = nullptr;
    engine::Node* imagePictureRed = nullptr;
    engine::Node* imageCollectionRed = nullptr;
    int tabIndex = 0;

    static void BuildLayout(engine::Node& root);

    void OnOpen(const ViewData& data) override;
    void OnTopMenuClick(int index);
    void RefreshRed();

protected:
    void OnEnable() override;  // does not run the base window's
    void OnDisable() override;
    void OnDestroy() override;
};
