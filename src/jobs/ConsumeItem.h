#pragma once
// One cost cell of a promote card: the amount (red when short) and the attribute icon.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class ConsumeItem : public engine::Component {
public:
    engine::Image* icon = nullptr;
    engine::Text* numText = nullptr;

    // The text as given; the icon of spirit (6) or mood (7), none for any other id. The kind is not
    // consulted, so a coin or item entry shows no icon.
    void SetUI(int consumeType, int itemId, const std::string& name);
    static std::string IconPath(int itemId);

    static ConsumeItem* Create(engine::Node* parent, int index);
};
