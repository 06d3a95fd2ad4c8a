#pragma once
// An attribute row of the build window's part panel (and of the dress-up window): the attribute's
// icon, name, "+value" and "+add" (shown when above 0), or, instead, one condition text in its
// condition colour. A tap opens the attribute's item information.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class RUpgradeAttItem : public engine::Component {
public:
    engine::Node* AttObj = nullptr;
    engine::Image* Icon = nullptr;
    engine::Text *AttText = nullptr, *AddText = nullptr, *LimitText = nullptr, *AttNameText = nullptr;

    // A row button named `name` at `pos` under `parent`.
    static RUpgradeAttItem* Build(const std::string& name, engine::Node* parent, engine::Vec2 pos);

    void SetAttData(int type, int value, int addValue);
    void SetLimitData(const std::string& text, int type);  // type: a BUnlockLimitType
    int ItemId() const { return _itemId; }
    void OnClick();

private:
    int _itemId = 0;
};
