#pragma once
// A text drawn over a world object of the house (room names, part names and levels, locks) until
// art exists: a UI text in the house's label canvas, kept over the object's world position and
// scaled with the camera's zoom (position and scale only, which no layout reads: the label canvas
// is not laid out again as labels move). It shows while its object is active. A name tag (a
// character's name) sits on the theme's card.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class HouseLabel : public engine::Component {
public:
    static inline engine::Node* canvasRoot = nullptr;  // the label canvas; null: labels draw nothing

    std::string text;
    int fontSize = 22;
    engine::Color color{0.2f, 0.13f, 0.1f, 1};
    float width = 200;
    float height = 40;
    bool nameTag = false;  // on a card of the theme, set before the label starts

    void SetText(const std::string& t);
    engine::Text* uiText() const { return _text; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Text* _text = nullptr;
    engine::Node* _box = nullptr;  // what moves: the card of a name tag, else the text
    float _lastX = 1e9f, _lastY = 1e9f, _lastScale = 0;
};
