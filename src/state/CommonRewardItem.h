#pragma once
// An icon cell of the reward popup (also used by other windows): the icon, name and count of one
// reward entry. A tap opens the item information of the entry's item (an attribute's item is its
// AttType + 100); nothing for an id of 0 or below.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine
struct DropCfg;

class CommonRewardItem : public engine::Component {
public:
    static constexpr float kSize = 165;
    static constexpr const char* kGoldIcon = "Assets/AddressableAsset/Views/Common/Icon/Item/icon_gold";
    static constexpr const char* kDiamondIcon = "Assets/AddressableAsset/Views/Common/Icon/Item/icon_diamond";

    engine::Image* imageIcon = nullptr;
    engine::Text* textNum = nullptr;
    engine::Text* textName = nullptr;
    std::string itemName;

    void RefrshTravelUI(int type, int id, int num);  // a DropType kind, what, amount
    void RefreshByDropCfg(const DropCfg* droCfg);    // the row's first entry
    void RefreshUI(int rewardId, int rewardNum, bool isTravel);  // a favour cell
    void JumpInfoView();
    int itemId() const { return _itemId; }

    // The icon name of an attribute ("ic_hgd" outside 1..19) and its display name.
    static std::string GetAttIcon(int attType);
    static std::string AttName(int attType);
    // A cell node named `name` under `parent`: "imageIcon", "textNum", "textName"; tapping it jumps.
    static CommonRewardItem* Create(const std::string& name, engine::Node* parent);

private:
    void Show(const std::string& icon, const std::string& name, int num);
    int _itemId = 0;
};
