#pragma once
// An item icon in a frame (prize previews); a tap opens the item's information.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
struct ItemCfg;

class RewardIconItem : public engine::Component {
public:
    engine::Image* imageBg = nullptr;
    engine::Image* imageIcon = nullptr;

    // The frame is the item-folder sprite named `icon`; the icon the row's own.
    void RefreshIcon(const ItemCfg* cfg, const std::string& icon);
    void JumpToItemInfoView();
    const ItemCfg* cfg() const { return _cfg; }

    static RewardIconItem* Create(const std::string& name, engine::Node* parent);

private:
    const ItemCfg* _cfg = nullptr;
};
