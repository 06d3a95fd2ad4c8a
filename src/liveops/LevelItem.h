#pragma once
// One rarity group of the gacha's prize preview: its name and an icon per prize in its rarity's
// frame, four to a row (scale 0.75). The group is 540 wide and 170 + 130 per full row of four high.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
struct ItemCfg;

class LevelItem : public engine::Component {
public:
    static constexpr float kWidth = 540;
    static constexpr int kPerRow = 4;

    engine::Text* textName = nullptr;
    engine::Node* iconContent = nullptr;
    std::vector<engine::Node*> iconCtr;  // the icons made by the last RefreshUI

    static float Height(int count) { return 170.0f + 130.0f * static_cast<float>(count / kPerRow); }
    // The frame sprite of a rarity: 1 blue, 2 purple, any other orange.
    static std::string Frame(int level);
    static LevelItem* Create(const std::string& name, engine::Node* parent, engine::Vec2 pos);

    void RefreshUI(const std::vector<const ItemCfg*>& items, const std::string& name, int level);
};
