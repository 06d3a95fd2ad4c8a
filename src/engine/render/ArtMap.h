#pragma once
// The art map: which picture each sprite address gets when no image file is there. Each entry is an
// address (exact, or a pattern with captures like "Views/Common/Icon/Item/item_{id}") and a recipe:
// glyphs of the colour-emoji font placed with offset, scale and rotation, a background shape in
// named colours, a tint and an optional badge (a level, stars, a letter). Recipe texts may name a
// capture ("{lv}") or look a capture up in one of the map's tables ("{item:id}"); a table's "*" row
// answers for ids it does not list. The file format is described in assets/art/README.md.
//
// Lookup: an exact entry first, then the patterns in file order; an address with neither has no
// recipe (file order is kept as written). Addresses are compared without "Assets/AddressableAsset/" and without ".png".
// Loading checks every entry; a bad one is an error naming it and is left out, the rest stay usable.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct ArtGlyph {
    std::string text;     // one or more emoji, drawn as one line
    float x = 0, y = 0;   // offset of its centre from the canvas centre, in canvas fractions (y down)
    float scale = 1;      // 1: the glyph's height is 80% of the canvas's shorter side
    float rotation = 0;   // degrees, clockwise
    bool operator==(const ArtGlyph&) const = default;
};

enum class ArtShape { None, Round, Circle, Pill };

struct ArtBackground {
    ArtShape shape = ArtShape::None;
    Color fill = Color::White();
    Color fill2 = Color::White();  // the bottom of a top-to-bottom gradient (fill when not given)
    Color outline = Color::Clear();
    float radius = 0.2f;           // corner radius of Round, as a fraction of the shorter side
    float outlineWidth = 0.04f;    // fraction of the shorter side
    bool shadow = false;           // a soft drop shadow under the shape
    bool operator==(const ArtBackground&) const = default;
};

enum class ArtBadgeKind { None, Level, Stars, Letter };

struct ArtBadge {
    ArtBadgeKind kind = ArtBadgeKind::None;
    std::string text;  // the level's digits, the number of stars, or the letter(s)
    bool operator==(const ArtBadge&) const = default;
};

struct ArtRecipe {
    int width = 128, height = 128;
    std::vector<ArtGlyph> glyphs;
    ArtBackground background;
    Color tint = Color::White();  // multiplies the glyphs
    ArtBadge badge;
    float slice = 0;  // nine-slice border in pixels (panels and buttons that stretch)
    bool operator==(const ArtRecipe&) const = default;
};

class ArtMap {
public:
    // Checks and takes a parsed file. Each bad entry (or section) adds an error naming it.
    static ArtMap Parse(const nlohmann::ordered_json& doc, std::vector<std::string>& errors);
    // Reads and parses a file (at most 4 MiB); an unreadable or unparsable file is one error.
    static ArtMap Load(const std::filesystem::path& file, std::vector<std::string>& errors);

    // The address without the asset prefix and the ".png" extension.
    static std::string Key(const std::string& address);
    // The recipe for an address with its captures put in, or nothing. A table lookup that finds no
    // row (and no "*") or a colour that does not read after the substitution also gives nothing,
    // with the reason in `why` when asked.
    std::optional<ArtRecipe> Find(const std::string& address, std::string* why = nullptr) const;
    size_t size() const { return exact_.size() + patterns_.size(); }

    struct Entry;  // a checked entry, kept in its written form until an address fills it in

private:
    std::map<std::string, std::shared_ptr<const Entry>> exact_;
    std::vector<std::shared_ptr<const Entry>> patterns_;
    std::map<std::string, std::map<std::string, std::string>> tables_;
    std::map<std::string, Color> palette_;
};

// "#RRGGBB" / "#RRGGBBAA", or a name of `palette`.
std::optional<Color> ParseArtColor(const std::string& text, const std::map<std::string, Color>& palette);

}  // namespace engine
