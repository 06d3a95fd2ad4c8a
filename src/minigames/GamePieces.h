#pragma once
// The pieces a replay game's window is made of: pictures by their sprite address (under the
// window's own texture folder, painted from the art map when no file is there) and flat coloured
// shapes. Neither takes touches.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace GamePieces {

// "Assets/AddressableAsset/Views/<view>/Textures/<sprite>.png"
std::string Address(const std::string& view, const std::string& sprite);
engine::Image* Piece(const std::string& view, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                     engine::Vec2 size, const std::string& sprite);
// A performer of a game: its picture, with a hidden text "clip" that keeps the state the window
// sets (the picture stands for it; no clip name is drawn). Gives the text.
engine::Text* Performer(const std::string& view, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                        engine::Vec2 size, const std::string& sprite, const std::string& clip = "idle");
engine::Node* Flat(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                   engine::Color color);

}  // namespace GamePieces
