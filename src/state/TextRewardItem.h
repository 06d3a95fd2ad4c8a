#pragma once
// A line of the reward popup's text mode: the icon, name and "+amount" of one reward entry. Coin
// lines show the money or diamond item (ids 1 and 2).

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class TextRewardItem : public engine::Component {
public:
    engine::Image* itemIcon = nullptr;
    engine::Text* desc = nullptr;
    engine::Text* itemNum = nullptr;

    void RefreshUI(int type, int id, int num);  // a DropType kind, what, amount
    static std::string GetAttIcon(int attType);
    // A line node named `name` under `parent`: "itemIcon", "desc", "itemNum".
    static TextRewardItem* Create(const std::string& name, engine::Node* parent);
};
