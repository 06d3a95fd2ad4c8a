#pragma once
// The small cells of a party entry: a cost (the item's icon and the amount) and a progress mark
// (a character's head and the floor percentage at which it joins).

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PartyCostItem : public engine::Component {
public:
    engine::Image* Icon = nullptr;
    engine::Text* NumText = nullptr;
    // An attribute cost (consume type 2) shows the attribute's item, id + 100.
    void SetData(int consumeType, int id, int amount);
};

class PartyPGItem : public engine::Component {
public:
    static constexpr const char* kResName[] = {"js_am1", "js_at1", "js_al1", "js_dn1", "js_aw1", "js_duo1"};
    engine::Image* HeadIcon = nullptr;
    engine::Text* NumText = nullptr;
    void SetData(int roleId, int value);
};
