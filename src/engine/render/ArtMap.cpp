/*
 * Turns a JSON art map into recipes of glyphs, backgrounds and badges, and finds the recipe for an
 * asset address. Load reads the file and passes the document to Parse, which takes palette and
 * tables first, then backgrounds, then sprites, because the later sections are checked against the
 * earlier ones. Addresses without captures go into an exact lookup, the others into a list of
 * patterns. Texts with references stay unfilled until Find knows the captured values, and colours
 * are resolved there too. A sprite with an error is reported and left out while the others still
 * load.
 */
#include "engine/render/ArtMap.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace engine {

using json = nlohmann::ordered_json;

namespace {

// These limits are also spelled out in the error messages below, so changing one means changing
// its message too.
constexpr size_t kMaxFileBytes = 4u << 20;
constexpr size_t kMaxEntries = 20000;
constexpr size_t kMaxGlyphs = 8;
constexpr size_t kMaxText = 64;
constexpr int kMaxSide = 512;

// A recipe as written: the texts that may name captures stay texts until an address fills them in.
struct Written {
    ArtRecipe base;                        // numbers and shapes, final
    std::vector<std::string> glyphTexts;   // one per base.glyphs
    // Empty means the recipe did not write the field, since the readers refuse empty texts. Find
    // then keeps the recipe's default, or for fill2 the resolved fill.
    std::string badgeText, tint, fill, fill2, outline;
};

// A piece of a pattern: literal text, or a capture (a name) matching one or more characters but '/'.
struct Piece {
    // When set, text holds the name of the capture instead of literal characters.
    bool capture = false;
    std::string text;
};

}  // namespace

// One sprite line. The key is kept as written so that Find can name the entry in its messages; the
// pattern is matched only when it holds a capture.
struct ArtMap::Entry {
    std::string key;
    std::vector<Piece> pattern;
    Written recipe;
};

namespace {

// What references are checked against while reading. Palette and tables are held by reference, so
// a Context must not outlive the map being parsed.
struct Context {
    const std::map<std::string, Color>& palette;
    const std::map<std::string, std::map<std::string, std::string>>& tables;
    std::set<std::string> captures;  // of the entry being read
};

// Names have 1 to 32 letters, digits or underscores. That keeps ':' and braces out of them, so a
// reference like "{table:name}" splits in only one way. The cast is needed because isalnum is
// undefined for negative char values.
bool ValidName(const std::string& s) {
    if (s.empty() || s.size() > 32) return false;
    for (char c : s) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}

// Cuts an address into literals and captures: "items/{id}_big" becomes "items/", the capture id
// and "_big". A '}' with no '{' before it stays literal text. On failure error is set and the list
// is empty.
std::vector<Piece> SplitPattern(const std::string& key, std::string& error) {
    std::vector<Piece> out;
    size_t i = 0;
    while (i < key.size()) {
        size_t open = key.find('{', i);
        if (open == std::string::npos) {
            out.push_back({false, key.substr(i)});
            break;
        }
        // No empty literal is stored, so in "{a}{b}" the last piece is still the capture a when b
        // is read, and the check below notices it. Without fixed text between them, nothing would
        // mark where one capture ends.
        if (open > i) out.push_back({false, key.substr(i, open - i)});
        size_t close = key.find('}', open);
        if (close == std::string::npos) {
            error = "a '{' without its '}'";
            return {};
        }
        std::string name = key.substr(open + 1, close - open - 1);
        if (!ValidName(name)) {
            error = "capture name \"" + name + "\" is not a plain name";
            return {};
        }
        if (!out.empty() && out.back().capture) {
            error = "two captures side by side";
            return {};
        }
        out.push_back({true, name});
        i = close + 1;
    }
    return out;
}

// Matches the pieces from pi against s from si, by recursion with backtracking. Captures try their
// shortest value first, so "{a}_{b}" on "x_y_z" gives a = "x" and b = "y_z". The whole address
// must be used up, which is why b cannot stop at "y".
bool Match(const std::vector<Piece>& p, size_t pi, const std::string& s, size_t si,
           std::map<std::string, std::string>& caps) {
    if (pi == p.size()) return si == s.size();
    const Piece& piece = p[pi];
    if (!piece.capture) {
        // compare clips the length to what is left of s, so an address that ends too early just
        // compares unequal. It needs si to be at most s.size(), which both recursive calls keep.
        if (s.compare(si, piece.text.size(), piece.text) != 0) return false;
        return Match(p, pi + 1, s, si + piece.text.size(), caps);
    }
    // Starting at si + 1 makes a capture at least one character long, and meeting a '/' ends the
    // loop, so a capture stays within one path segment.
    for (size_t end = si + 1; end <= s.size() && s[end - 1] != '/'; ++end) {
        caps[piece.text] = s.substr(si, end - si);
        if (Match(p, pi + 1, s, end, caps)) return true;
    }
    // Removes the last value tried, so a failed branch leaves nothing behind for the caller's next
    // attempt.
    caps.erase(piece.text);
    return false;
}

// Checks the "{name}" and "{table:name}" references of a recipe text.
bool CheckRefs(const std::string& text, const Context& ctx, std::string& error) {
    size_t i = 0;
    while ((i = text.find('{', i)) != std::string::npos) {
        size_t close = text.find('}', i);
        if (close == std::string::npos) {
            error = "\"" + text + "\" has a '{' without its '}'";
            return false;
        }
        std::string ref = text.substr(i + 1, close - i - 1);
        std::string cap = ref;
        if (size_t colon = ref.find(':'); colon != std::string::npos) {
            std::string table = ref.substr(0, colon);
            cap = ref.substr(colon + 1);
            // Only the table's existence can be checked here. The row depends on the captured
            // value, so a missing row shows up in Fill.
            if (!ctx.tables.count(table)) {
                error = "\"" + text + "\" names the table \"" + table + "\", which is not there";
                return false;
            }
        }
        // Checked for plain and table references alike. With no captures in the context, any text
        // holding a '{' is refused.
        if (!ctx.captures.count(cap)) {
            error = "\"" + text + "\" names the capture \"" + cap + "\", which the address does not have";
            return false;
        }
        i = close + 1;
    }
    return true;
}

// Fills the references of `text` in from the captures; false (with `why`) when a table has no row.
bool Fill(const std::string& text, const std::map<std::string, std::string>& caps,
          const std::map<std::string, std::map<std::string, std::string>>& tables, std::string& out,
          std::string& why) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        if (open == std::string::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        size_t close = text.find('}', open);
        std::string ref = text.substr(open + 1, close - open - 1);
        if (size_t colon = ref.find(':'); colon != std::string::npos) {
            // The at() calls throw on an unknown name and the '}' is taken for granted. Both hold
            // because CheckRefs accepted the text for the same entry when it was parsed.
            const auto& table = tables.at(ref.substr(0, colon));
            const std::string& value = caps.at(ref.substr(colon + 1));
            auto row = table.find(value);
            // The row "*" stands in for values without a row of their own. With id = "7",
            // "{names:id}" takes row "7" of names, then row "*", and fails if neither exists.
            if (row == table.end()) row = table.find("*");
            if (row == table.end()) {
                why = "the table \"" + ref.substr(0, colon) + "\" has no row \"" + value + "\"";
                return false;
            }
            out += row->second;
        } else {
            out += caps.at(ref);
        }
        i = close + 1;
    }
    return true;
}

// A missing key counts as success and leaves out untouched, so the caller's default stands. On
// failure out is not changed either.
bool ReadNumber(const json& j, const char* key, float lo, float hi, float& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    double v = it->get<double>();
    // Written as a negated range test so that NaN is refused as well.
    if (!(v >= lo && v <= hi)) {
        std::ostringstream s;
        s << "\"" << key << "\" is " << v << ", outside " << lo << ".." << hi;
        error = s.str();
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// Refuses keys outside the list, so a misspelt optional key is reported instead of silently
// leaving its default in place.
bool OnlyKeys(const json& j, std::initializer_list<const char*> keys, std::string& error) {
    for (const auto& [k, v] : j.items()) {
        bool known = false;
        for (const char* key : keys) known = known || k == key;
        if (!known) {
            error = "unknown key \"" + k + "\"";
            return false;
        }
    }
    return true;
}

// A colour field: checked now when it names no capture, else when an address fills it in.
bool ReadColor(const json& j, const char* key, const Context& ctx, std::string& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" must be a colour text";
        return false;
    }
    out = it->get<std::string>();
    // The colour cannot be known before the captures are, so only the references are checked; Find
    // reports a filled text that is no colour.
    if (out.find('{') != std::string::npos) return CheckRefs(out, ctx, error);
    if (!ParseArtColor(out, ctx.palette)) {
        error = std::string("\"") + key + "\" is \"" + out + "\", not a colour (#RRGGBB, #RRGGBBAA or a palette name)";
        return false;
    }
    return true;
}

// Reads a background object into w. Shapes, numbers and the shadow are final here, while the
// colours stay as texts. An object without "shape" becomes round, so even an empty object gives a
// visible kind of background.
bool ReadBackground(const json& j, const Context& ctx, Written& w, std::string& error) {
    if (!j.is_object()) {
        error = "a background must be an object or the name of one";
        return false;
    }
    if (!OnlyKeys(j, {"shape", "fill", "fill2", "outline", "radius", "outlineWidth", "shadow"}, error)) return false;
    ArtBackground& bg = w.base.background;
    std::string shape = j.value("shape", std::string("round"));
    static const std::map<std::string, ArtShape> kShapes = {
        {"none", ArtShape::None}, {"round", ArtShape::Round}, {"circle", ArtShape::Circle}, {"pill", ArtShape::Pill}};
    auto s = kShapes.find(shape);
    if (s == kShapes.end()) {
        error = "shape \"" + shape + "\" is not none, round, circle or pill";
        return false;
    }
    bg.shape = s->second;
    // contains comes first because operator[] on a const object must not be given a missing key.
    if (j.contains("shadow") && !j["shadow"].is_boolean()) {
        error = "\"shadow\" must be true or false";
        return false;
    }
    bg.shadow = j.value("shadow", false);
    // Stops at the first bad field, so error describes that one.
    return ReadColor(j, "fill", ctx, w.fill, error) && ReadColor(j, "fill2", ctx, w.fill2, error) &&
           ReadColor(j, "outline", ctx, w.outline, error) && ReadNumber(j, "radius", 0, 0.5f, bg.radius, error) &&
           ReadNumber(j, "outlineWidth", 0, 0.25f, bg.outlineWidth, error);
}

bool ReadText(const json& j, const Context& ctx, std::string& out, std::string& error) {
    // The limit counts UTF-8 bytes, not characters: 64 bytes hold 16 characters of four bytes
    // each. It applies to the text before its references are filled in, so the final text may be
    // longer.
    if (!j.is_string() || j.get_ref<const std::string&>().empty() || j.get_ref<const std::string&>().size() > kMaxText) {
        error = "a glyph or badge text must be a text of 1 to 64 bytes";
        return false;
    }
    out = j.get<std::string>();
    return CheckRefs(out, ctx, error);
}

// Takes either a bare text, which keeps the default placement of ArtGlyph, or an object with a
// text and optional placement.
bool ReadGlyph(const json& j, const Context& ctx, Written& w, std::string& error) {
    ArtGlyph g;
    std::string text;
    if (j.is_string()) {
        if (!ReadText(j, ctx, text, error)) return false;
    } else if (j.is_object() && j.contains("text")) {
        if (!OnlyKeys(j, {"text", "x", "y", "scale", "rot"}, error) || !ReadText(j["text"], ctx, text, error) ||
            !ReadNumber(j, "x", -1, 1, g.x, error) || !ReadNumber(j, "y", -1, 1, g.y, error) ||
            !ReadNumber(j, "scale", 0.05f, 4, g.scale, error) || !ReadNumber(j, "rot", -360, 360, g.rotation, error)) {
            return false;
        }
    } else {
        error = "a glyph must be a text or an object with \"text\"";
        return false;
    }
    // Both lists grow together and only after every check has passed, because Find pairs
    // glyphTexts[i] with glyphs[i] by index.
    w.base.glyphs.push_back(g);
    w.glyphTexts.push_back(text);
    return true;
}

// The object's single key selects the kind and its value is the text. The value must be a string
// even for numbers: {"stars": "3"} passes and {"stars": 3} does not.
bool ReadBadge(const json& j, const Context& ctx, Written& w, std::string& error) {
    if (!j.is_object() || j.size() != 1) {
        error = "a badge must be one of {\"level\": ...}, {\"stars\": ...}, {\"letter\": ...}";
        return false;
    }
    static const std::map<std::string, ArtBadgeKind> kKinds = {
        {"level", ArtBadgeKind::Level}, {"stars", ArtBadgeKind::Stars}, {"letter", ArtBadgeKind::Letter}};
    auto k = kKinds.find(j.begin().key());
    if (k == kKinds.end()) {
        error = "badge kind \"" + j.begin().key() + "\" is not level, stars or letter";
        return false;
    }
    w.base.badge.kind = k->second;
    return ReadText(j.begin().value(), ctx, w.badgeText, error);
}

bool ReadSize(const json& j, ArtRecipe& r, std::string& error) {
    auto side = [&](const json& v, int& out) {
        if (!v.is_number_integer() || v.get<int>() < 8 || v.get<int>() > kMaxSide) {
            error = "\"size\" sides must be whole numbers from 8 to 512";
            return false;
        }
        out = v.get<int>();
        return true;
    };
    // Two numbers are width and height, and a single number makes a square. An array of any other
    // length falls through to side, which refuses it as not a whole number.
    if (j.is_array() && j.size() == 2) return side(j[0], r.width) && side(j[1], r.height);
    if (!side(j, r.width)) return false;
    r.height = r.width;
    return true;
}

// Reads one sprite's recipe into w and stops at the first error. The caller judges success by
// whether error is empty, so each failing path has to set it.
bool ReadRecipe(const json& j, const Context& ctx, const std::map<std::string, json>& backgrounds, Written& w,
                std::string& error) {
    if (!j.is_object()) {
        error = "a recipe must be an object";
        return false;
    }
    // "note" is accepted but not read.
    if (!OnlyKeys(j, {"glyphs", "size", "bg", "tint", "badge", "slice", "note"}, error)) return false;
    // Size is read before slice, which is checked against the final width and height.
    if (j.contains("size") && !ReadSize(j["size"], w.base, error)) return false;
    if (auto g = j.find("glyphs"); g != j.end()) {
        if (!g->is_array() || g->size() > kMaxGlyphs) {
            error = "\"glyphs\" must be a list of at most 8";
            return false;
        }
        for (const json& one : *g) {
            if (!ReadGlyph(one, ctx, w, error)) return false;
        }
    }
    if (auto bg = j.find("bg"); bg != j.end()) {
        if (bg->is_string()) {
            auto named = backgrounds.find(bg->get<std::string>());
            if (named == backgrounds.end()) {
                error = "background \"" + bg->get<std::string>() + "\" is not in \"backgrounds\"";
                return false;
            }
            // A named background is read again for each recipe that uses it, so its values land
            // directly in this recipe's w.
            if (!ReadBackground(named->second, ctx, w, error)) return false;
        } else if (!ReadBackground(*bg, ctx, w, error)) {
            return false;
        }
    }
    if (!ReadColor(j, "tint", ctx, w.tint, error)) return false;
    if (j.contains("badge") && !ReadBadge(j["badge"], ctx, w, error)) return false;
    float slice = 0;
    if (!ReadNumber(j, "slice", 0, kMaxSide / 2.0f, slice, error)) return false;
    w.base.slice = slice;
    // Both borders together must leave something in the middle: with a shorter side of 64, a slice
    // of 31 passes and 32 does not.
    if (slice * 2 >= std::min(w.base.width, w.base.height) && slice > 0) {
        error = "\"slice\" must be less than half the shorter side";
        return false;
    }
    if (w.base.glyphs.empty() && w.base.background.shape == ArtShape::None) {
        error = "a recipe needs glyphs or a background";
        return false;
    }
    return true;
}

}  // namespace

// Looks in the palette first, then reads #RRGGBB or #RRGGBBAA in either letter case. Names in the
// map's palette cannot start with '#', so the two forms do not collide. "#FF8000" gives the bytes
// 255, 128, 0 and the preset alpha of 255. Returns nullopt for anything else.
std::optional<Color> ParseArtColor(const std::string& text, const std::map<std::string, Color>& palette) {
    if (auto it = palette.find(text); it != palette.end()) return it->second;
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
        unsigned v = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
            if (c >= '0' && c <= '9') v = v * 16 + unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') v = v * 16 + unsigned(c - 'a' + 10);
            else return std::nullopt;
        }
        bytes[b] = static_cast<uint8_t>(v);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Brings an address to the form used as a key: "Assets/AddressableAsset/ui/coin.png" becomes
// "ui/coin". An address already in that form comes back unchanged, and a bare ".png" is kept so
// that the key does not end up empty.
std::string ArtMap::Key(const std::string& address) {
    std::string k = address;
    static const std::string kPrefix = "Assets/AddressableAsset/";
    if (k.compare(0, kPrefix.size(), kPrefix) == 0) k.erase(0, kPrefix.size());
    if (k.size() > 4 && k.compare(k.size() - 4, 4, ".png") == 0) k.resize(k.size() - 4);
    return k;
}

// Builds the map and appends one message per problem to errors, keeping what is already there. A
// missing palette, tables or backgrounds section is fine; without a sprites object the map comes
// back with no recipes.
ArtMap ArtMap::Parse(const json& doc, std::vector<std::string>& errors) {
    ArtMap map;
    if (!doc.is_object()) {
        errors.push_back("art map: the file must hold one JSON object");
        return map;
    }
    for (const auto& [k, v] : doc.items()) {
        if (k != "about" && k != "palette" && k != "backgrounds" && k != "tables" && k != "sprites") {
            errors.push_back("art map: unknown section \"" + k + "\"");
        }
    }
    if (auto p = doc.find("palette"); p != doc.end() && p->is_object()) {
        for (const auto& [name, v] : p->items()) {
            // Parsed against an empty palette, so a palette colour cannot refer to another by
            // name.
            auto c = v.is_string() && ValidName(name) ? ParseArtColor(v.get<std::string>(), {}) : std::nullopt;
            if (c) map.palette_[name] = *c;
            else errors.push_back("art map: palette \"" + name + "\": not a plain name with a #RRGGBB(AA) colour");
        }
    }
    if (auto t = doc.find("tables"); t != doc.end() && t->is_object()) {
        for (const auto& [name, rows] : t->items()) {
            if (!ValidName(name) || !rows.is_object()) {
                errors.push_back("art map: table \"" + name + "\": must be a plain name with an object of rows");
                continue;
            }
            // Creates the table before reading its rows, so references to it pass CheckRefs even
            // when it ends up without rows.
            auto& table = map.tables_[name];
            for (const auto& [id, text] : rows.items()) {
                // Fill puts a row into its output as it stands and does not expand it again, so a
                // reference inside a row is refused here.
                if (text.is_string() && !text.get_ref<const std::string&>().empty() &&
                    text.get_ref<const std::string&>().size() <= kMaxText && text.get<std::string>().find('{') == std::string::npos) {
                    table[id] = text.get<std::string>();
                } else {
                    errors.push_back("art map: table \"" + name + "\" row \"" + id + "\": must be a text of 1 to 64 bytes without '{'");
                }
            }
        }
    }
    std::map<std::string, json> backgrounds;
    if (auto b = doc.find("backgrounds"); b != doc.end() && b->is_object()) {
        // The captures are empty, so a shared background may hold only fixed colours. A background
        // that needs a capture has to be written inside the sprite itself.
        Context ctx{map.palette_, map.tables_, {}};
        for (const auto& [name, v] : b->items()) {
            Written probe;
            std::string error;
            if (!ValidName(name)) error = "not a plain name";
            else if (!ReadBackground(v, ctx, probe, error)) {}
            else {
                backgrounds[name] = v;
                continue;
            }
            errors.push_back("art map: background \"" + name + "\": " + error);
        }
    }
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object()) {
        errors.push_back("art map: \"sprites\" must be an object of address: recipe");
        return map;
    }
    if (sprites->size() > kMaxEntries) {
        errors.push_back("art map: more than 20000 sprites");
        return map;
    }
    for (const auto& [key, v] : sprites->items()) {
        auto entry = std::make_shared<Entry>();
        entry->key = key;
        std::string error;
        // After a failed split the pattern is empty, so the capture loop adds nothing and the
        // error stays set.
        entry->pattern = SplitPattern(key, error);
        Context ctx{map.palette_, map.tables_, {}};
        for (const Piece& p : entry->pattern) {
            // A repeated name would let the later value overwrite the earlier one in Match.
            if (p.capture && !ctx.captures.insert(p.text).second) error = "the capture \"" + p.text + "\" twice";
        }
        // Find searches with normalised addresses, so a key that Key would still shorten could not
        // be reached as written.
        if (key.empty() || key != Key(key)) error = "an address is written without \"Assets/AddressableAsset/\" and \".png\"";
        if (error.empty()) ReadRecipe(v, ctx, backgrounds, entry->recipe, error);
        if (!error.empty()) {
            errors.push_back("art map: sprite \"" + key + "\": " + error);
            continue;
        }
        // ordered_json keeps the order of the file, so patterns are tried in the order they are
        // written. Put a narrow pattern before a broader one that also matches its addresses.
        if (ctx.captures.empty()) map.exact_[key] = entry;
        else map.patterns_.push_back(entry);
    }
    return map;
}

ArtMap ArtMap::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        // file_size returns the largest possible value on failure, so ec is asked first to choose
        // the right message.
        errors.push_back("art map " + file.string() + ": " + (ec ? "cannot be read" : "larger than 4 MiB"));
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The arguments mean no callback, no exceptions and comments allowed. Broken JSON, or an empty
    // file, gives a discarded value instead of a throw.
    json doc = json::parse(bytes, nullptr, false, true);
    if (doc.is_discarded()) {
        errors.push_back("art map " + file.string() + ": not valid JSON");
        return {};
    }
    return Parse(doc, errors);
}

// Finds the entry for an address, then fills a copy of its recipe with the captured values.
// Returns nullopt when nothing matches, a table has no row or a filled text is not a colour. The
// reason goes to why if given, which is left alone on success.
std::optional<ArtRecipe> ArtMap::Find(const std::string& address, std::string* why) const {
    const std::string key = Key(address);
    std::map<std::string, std::string> caps;
    const Entry* entry = nullptr;
    // An exact address wins over every pattern. Its caps stay empty, which is enough because its
    // texts were refused at parsing if they held references.
    if (auto it = exact_.find(key); it != exact_.end()) {
        entry = it->second.get();
    } else {
        for (const auto& p : patterns_) {
            caps.clear();
            if (Match(p->pattern, 0, key, 0, caps)) {
                entry = p.get();
                break;
            }
        }
    }
    std::string reason;
    auto fail = [&](const std::string& r) -> std::optional<ArtRecipe> {
        if (why) *why = r;
        return std::nullopt;
    };
    if (!entry) return fail("no recipe");
    const Written& w = entry->recipe;
    ArtRecipe r = w.base;
    std::string text;
    for (size_t i = 0; i < w.glyphTexts.size(); ++i) {
        if (!Fill(w.glyphTexts[i], caps, tables_, r.glyphs[i].text, reason)) return fail(entry->key + ": " + reason);
    }
    if (!w.badgeText.empty() && !Fill(w.badgeText, caps, tables_, r.badge.text, reason)) {
        return fail(entry->key + ": " + reason);
    }
    // An unwritten colour succeeds and leaves out at its default. Otherwise the text is filled
    // first and parsed after, so a table row or a capture may supply a palette name.
    auto color = [&](const std::string& written, Color& out) {
        if (written.empty()) return true;
        if (!Fill(written, caps, tables_, text, reason)) return false;
        auto c = ParseArtColor(text, palette_);
        if (!c) reason = "\"" + text + "\" is not a colour";
        else out = *c;
        return c.has_value();
    };
    if (!color(w.tint, r.tint) || !color(w.fill, r.background.fill) || !color(w.outline, r.background.outline)) {
        return fail(entry->key + ": " + reason);
    }
    // Has to follow the resolved fill: a recipe with only "fill" gets the same colour twice, and a
    // written fill2 then replaces the second.
    r.background.fill2 = r.background.fill;
    if (!color(w.fill2, r.background.fill2)) return fail(entry->key + ": " + reason);
    return r;
}

}  // namespace engine
