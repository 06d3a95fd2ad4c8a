/*
 * Turns the house and room JSON texts into plain structs and back, and holds the document of the
 * running game. LoadFrom reads the house file first, then each room template its floors name, and
 * stops at the first error. Parsing goes through Reader objects that share one error string: the
 * first failure is kept, later ones are ignored, and the parse returns false if it is set.
 * Optional fields that are absent leave the struct's default in place. The writers use the same
 * keys as the parsers, so a change to a field has to be made on both sides.
 */
#include "house/HouseDoc.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace house {
namespace {

using nlohmann::json;

// Reads fields of one JSON object; the first bad field is kept in `error` with its path.
struct Reader {
    // Both j and error are references, so a Reader must not outlive the parsed document or the
    // caller's error string.
    const json& j;
    std::string path;
    std::string& error;

    bool ok() const { return error.empty(); }
    // Later failures are dropped because they often follow from the first: a missing "camera"
    // reports "House.camera: missing", not the seven required fields that then cannot be found in
    // it.
    void Fail(const std::string& key, const std::string& why) {
        if (error.empty()) error = path + "." + key + ": " + why;
    }
    // Returns null for an absent key, and records an error only if the key is required. A key that
    // is present with the value null is returned and then fails the caller's type check.
    const json* Get(const std::string& key, bool required) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) Fail(key, "missing");
            return nullptr;
        }
        return &*it;
    }
    // On a failure or an absent key, out is untouched. The range is tested on the double, before
    // narrowing to float; the default limits are 10000 either way.
    void Num(const std::string& key, float& out, bool required = false, float lo = -1e4f, float hi = 1e4f) {
        const json* v = Get(key, required);
        if (!v) return;
        if (!v->is_number()) return Fail(key, "not a number");
        double d = v->get<double>();
        if (!std::isfinite(d) || d < lo || d > hi)
            return Fail(key, "out of range " + std::to_string(lo) + " .. " + std::to_string(hi));
        out = static_cast<float>(d);
    }
    // A number written as 3.0 is refused, since JSON parsing stores it as a float. The range is
    // checked as long long first, because a value such as 4294967297 could turn into 1 when cast
    // to int.
    void Int(const std::string& key, int& out, bool required = false, int lo = 0, int hi = 99999999) {
        const json* v = Get(key, required);
        if (!v) return;
        if (!v->is_number_integer()) return Fail(key, "not a whole number");
        auto n = v->get<long long>();
        if (n < lo || n > hi) return Fail(key, "out of range " + std::to_string(lo) + " .. " + std::to_string(hi));
        out = static_cast<int>(n);
    }
    void Bool(const std::string& key, bool& out) {
        const json* v = Get(key, false);
        if (!v) return;
        if (!v->is_boolean()) return Fail(key, "not true or false");
        out = v->get<bool>();
    }
    // The text is stored before its length is checked, so an overlong one does reach out; the
    // error makes the whole parse fail all the same.
    void Str(const std::string& key, std::string& out, bool required = false) {
        const json* v = Get(key, required);
        if (!v) return;
        if (!v->is_string()) return Fail(key, "not a text");
        out = v->get<std::string>();
        if (out.size() > 256) Fail(key, "longer than 256 bytes");
    }
    // Needs exactly two finite numbers, each within 10000 of zero. Both are checked before out is
    // written, so it never gets only one of them.
    void Vec(const std::string& key, engine::Vec2& out, bool required = false) {
        const json* v = Get(key, required);
        if (!v) return;
        if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
            return Fail(key, "not [x, y]");
        double x = (*v)[0].get<double>(), y = (*v)[1].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e4 || std::abs(y) > 1e4)
            return Fail(key, "out of range");
        out = {static_cast<float>(x), static_cast<float>(y)};
    }
    // Calls `each(reader)` for every object of a list.
    template <class F>
    void List(const std::string& key, F each, bool required = false) {
        const json* v = Get(key, required);
        if (!v) return;
        if (!v->is_array()) return Fail(key, "not a list");
        if (v->size() > static_cast<size_t>(HouseDocs::kMaxItems)) return Fail(key, "too many entries");
        // Stops once an entry has failed, so the entries after it are not visited.
        for (size_t i = 0; i < v->size() && ok(); ++i) {
            std::string p = path + "." + key + "[" + std::to_string(i) + "]";
            if (!(*v)[i].is_object()) {
                // Written directly instead of through Fail, as the path already names the entry
                // and no key follows. The loop condition guarantees that no earlier error is
                // overwritten here.
                error = p + ": not an object";
                return;
            }
            // The entry's Reader extends the path and shares the error, so nested lists report
            // places like "House.floors[0].rooms[2].id: missing".
            Reader r{(*v)[i], p, error};
            each(r);
        }
    }
    Reader Object(const std::string& key, bool required = false) {
        // Static because the returned Reader keeps a reference to it. Reading from this empty
        // object finds no keys, so an absent optional section leaves its defaults without a null
        // check at each call.
        static const json empty = json::object();
        const json* v = Get(key, required);
        if (v && !v->is_object()) Fail(key, "not an object");
        return Reader{v && v->is_object() ? *v : empty, path + "." + key, error};
    }
};

// The checks every document passes before its fields are read. The size limit of 1048576 bytes
// comes first, so an oversized text is never parsed.
bool ParseText(const std::string& text, const std::string& name, json& out, std::string& error) {
    if (text.size() > HouseDocs::kMaxBytes) {
        error = name + ": larger than " + std::to_string(HouseDocs::kMaxBytes) + " bytes";
        return false;
    }
    // The false turns exceptions off: bad JSON comes back as a discarded value, which has to be
    // tested before any other use.
    out = json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = name + ": not valid JSON (" + std::to_string(text.size()) + " bytes, cut short or damaged)";
        return false;
    }
    if (!out.is_object()) {
        error = name + ": not a JSON object";
        return false;
    }
    auto format = out.find("format");
    if (format == out.end() || !format->is_number_integer() || format->get<long long>() != 1) {
        error = name + ".format: must be 1";
        return false;
    }
    return true;
}

// An unknown text also returns Event, so the caller must look at ok and not at the kind alone.
TargetKind KindOf(const std::string& s, bool& ok) {
    ok = true;
    if (s == "event") return TargetKind::Event;
    if (s == "floorDoor") return TargetKind::FloorDoor;
    if (s == "roomDoor") return TargetKind::RoomDoor;
    ok = false;
    return TargetKind::Event;
}

// The inverse of KindOf. A new kind must be added to both, or it would be written as "event" here.
const char* KindName(TargetKind k) {
    switch (k) {
        case TargetKind::FloorDoor: return "floorDoor";
        case TargetKind::RoomDoor: return "roomDoor";
        default: return "event";
    }
}

// Rounds to three decimals in double, so a float such as 0.05f is written as 0.05 and not with the
// digits of its float error. Finer positions are lost on writing: 1.23456 becomes 1.235.
json V(engine::Vec2 v) {
    auto r = [](float f) { return std::round(f * 1000.0) / 1000.0; };
    return json::array({r(v.x), r(v.y)});
}

bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    // Binary mode keeps the bytes as they are on disk, without line end translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// The single holder of the current document, created on first use, so it does not depend on the
// order in which other statics are initialised.
std::optional<HouseDoc>& CurrentDoc() {
    static std::optional<HouseDoc> doc;
    return doc;
}

}  // namespace

// Accepts 1 to 64 ASCII letters, digits, '_' or '-'. "Room_1" passes; "../Room_1" fails at its
// first dot. With no dot, slash or colon, the file path built in LoadFrom stays inside the room
// folder. The ranges are spelled out so that the locale has no say.
bool HouseDocs::SafeName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Lists are appended to and absent fields are left alone, so out should be a fresh HouseDoc. After
// a false return it may be partly filled and should not be used.
bool HouseDocs::ParseHouse(const std::string& text, HouseDoc& out, std::string& error) {
    json j;
    error.clear();
    if (!ParseText(text, "House", j, error)) return false;
    Reader r{j, "House", error};
    Reader cam = r.Object("camera", true);
    cam.Num("InitScale", out.camera.InitScale, true, 0.1f, 100);
    cam.Num("MaxScale", out.camera.MaxScale, true, 0.1f, 100);
    cam.Num("MinScale", out.camera.MinScale, true, 0.1f, 100);
    cam.Num("LeftBoundary", out.camera.LeftBoundary, true);
    cam.Num("RightBoundary", out.camera.RightBoundary, true);
    cam.Num("UpBoundary", out.camera.UpBoundary, true);
    cam.Num("DownBoundary", out.camera.DownBoundary, true);
    cam.Vec("start", out.camera.start);
    Reader grid = r.Object("grid", true);
    grid.Vec("center", out.grid.center, true);
    grid.Int("width", out.grid.width, true, 1, 1000);
    grid.Int("depth", out.grid.depth, true, 1, 1000);
    grid.Num("nodeSize", out.grid.nodeSize, true, 0.01f, 100);
    r.List("obstacles", [&](Reader& o) {
        BoxDoc b;
        o.Vec("center", b.center, true);
        o.Vec("size", b.size, true);
        out.obstacles.push_back(b);
    });
    Reader clouds = r.Object("clouds");
    clouds.Vec("minMaxX", out.clouds.minMaxX);
    clouds.Vec("minMaxY", out.clouds.minMaxY);
    clouds.Vec("speedRange", out.clouds.speedRange);
    // Read by hand because List takes only objects. A bad entry ends the loop after earlier ones
    // were stored, but the error rejects the document anyway.
    if (const json* l = clouds.Get("locations", false)) {
        if (!l->is_array() || l->size() > 64) {
            clouds.Fail("locations", "not a list of up to 64 numbers");
        } else {
            for (const json& v : *l) {
                if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 2) {
                    clouds.Fail("locations", "entries are 0, 1 or 2");
                    break;
                }
                out.clouds.locations.push_back(v.get<int>());
            }
        }
    }
    r.Vec("carPos", out.carPos);
    r.Vec("guide606CamerPos", out.guide606CamerPos);
    Reader guide = r.Object("guide");
    guide.Int("partId", out.guidePartId);
    if (const json* s = guide.Get("spots", false)) {
        if (!s->is_array() || s->size() > 16) {
            guide.Fail("spots", "not a list of up to 16 names");
        } else {
            for (const json& v : *s) {
                if (!v.is_string()) {
                    guide.Fail("spots", "entries are names");
                    break;
                }
                out.guideSpots.push_back(v.get<std::string>());
            }
        }
    }
    if (const json* n = r.Get("npcs", false)) {
        if (!n->is_array() || n->size() > 16) {
            r.Fail("npcs", "not a list of up to 16 role ids");
        } else {
            for (const json& v : *n) {
                // Checked as long long before the int conversion, as in Reader::Int.
                if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 99) {
                    r.Fail("npcs", "entries are role ids from 1 to 99");
                    break;
                }
                out.npcs.push_back(v.get<int>());
            }
        }
    }
    r.List("floors", [&](Reader& f) {
        FloorDoc fd;
        f.Int("id", fd.id, true, 1, 999);
        f.Vec("pos", fd.pos, true);
        f.Vec("lockMsgPos", fd.lockMsgPos);
        f.List("rooms", [&](Reader& rr) {
            RoomPlaceDoc rp;
            rr.Int("id", rp.id, true, 1, 99999);
            rr.Str("prefab", rp.prefab, true);
            rr.Vec("pos", rp.pos, true);
            // Asked only if the entry has no error yet. The name later becomes part of a file
            // path, so it has to be checked here, before LoadFrom uses it.
            if (rr.ok() && !SafeName(rp.prefab)) rr.Fail("prefab", "not a plain file name: " + rp.prefab);
            fd.rooms.push_back(rp);
        }, true);
        // The rooms list is required but may be empty. The floor is stored even after an error,
        // which is harmless because the final result is then false.
        out.floors.push_back(fd);
    }, true);
    r.List("targets", [&](Reader& t) {
        TargetDoc td;
        std::string kind;
        t.Str("name", td.name, true);
        t.Str("kind", kind, true);
        bool known = false;
        td.kind = KindOf(kind, known);
        // A missing kind leaves the text empty and unknown too; t.ok() keeps that case with its
        // own "missing" error.
        if (t.ok() && !known) t.Fail("kind", "not event, floorDoor or roomDoor: " + kind);
        // Unlike the ids of floors and rooms themselves, which start at 1, a target may give 0 for
        // its floor and room.
        t.Int("floor", td.floor, true, 0, 999);
        t.Int("room", td.room, true, 0, 99999);
        t.Vec("pos", td.pos, true);
        // Only the fields of the target's own kind are read. A floorDoor has none, and a field of
        // another kind is ignored without an error.
        if (td.kind == TargetKind::Event) {
            t.Int("part", td.part);
            t.Bool("canOccupy", td.canOccupy);
        } else if (td.kind == TargetKind::RoomDoor) {
            t.Int("to", td.to, true, 1, 99999);
            t.Vec("out", td.out, true);
            t.Num("wait", td.wait, false, 0, 60);
            t.Str("door", td.door);
        }
        out.targets.push_back(td);
    });
    return r.ok();
}

// The prefab name comes from the caller, not from the text, and serves as the root of the error
// paths. As in ParseHouse, out should be fresh.
bool HouseDocs::ParseRoom(const std::string& text, const std::string& prefab, RoomDoc& out, std::string& error) {
    json j;
    error.clear();
    if (!ParseText(text, prefab, j, error)) return false;
    Reader r{j, prefab, error};
    out.prefab = prefab;
    r.Vec("size", out.size, true);
    r.Vec("focus", out.focus);
    r.Num("focusScale", out.focusScale, false, 0.1f, 100);
    r.Num("decorateScale", out.decorateScale, false, 0.01f, 100);
    r.Bool("lockNode", out.lockNode);
    r.Vec("lockMsgPos", out.lockMsgPos);
    // Presence is tested first so that the optional stays empty when the key is absent; reading
    // straight into a Vec2 could not tell "absent" from [0, 0].
    if (r.Get("piggyBank", false)) {
        engine::Vec2 p;
        r.Vec("piggyBank", p);
        out.piggyBank = p;
    }
    r.List("parts", [&](Reader& p) {
        PartDoc pd;
        p.Int("id", pd.id, true, 1, 99999999);
        p.Vec("pos", pd.pos, true);
        p.Vec("size", pd.size);
        p.Vec("sortPos", pd.sortPos);
        p.Num("focusScale", pd.focusScale, false, 0.1f, 100);
        p.Str("housework", pd.housework);
        out.parts.push_back(pd);
    });
    r.List("doors", [&](Reader& d) {
        DoorDoc dd;
        d.Str("name", dd.name, true);
        d.Vec("pos", dd.pos, true);
        out.doors.push_back(dd);
    });
    r.List("skins", [&](Reader& s) {
        SkinDoc sd;
        s.Int("subId", sd.subId, true, 0, 999);
        s.Str("name", sd.name, true);
        out.skins.push_back(sd);
    });
    return r.ok();
}

bool HouseDocs::LoadFrom(const std::filesystem::path& assetRoot, HouseDoc& out, std::string& error) {
    std::string text;
    // ParseHouse appends to its lists, so what an earlier load left in out has to go first.
    out = HouseDoc{};
    if (!ReadFile(assetRoot / kHouseAddress, text, error)) return false;
    if (!ParseHouse(text, out, error)) {
        // Puts the file in front of the field path, as in "House/House.json: House.camera:
        // missing". ReadFile's errors name the file already and are passed on unchanged.
        error = std::string(kHouseAddress) + ": " + error;
        return false;
    }
    for (const FloorDoc& f : out.floors) {
        for (const RoomPlaceDoc& rp : f.rooms) {
            // A template placed several times is read and parsed once; the placements share it
            // through the map by prefab name.
            if (out.rooms.count(rp.prefab)) continue;
            RoomDoc room;
            std::string address = std::string(kRoomFolder) + rp.prefab + ".json";
            if (!ReadFile(assetRoot / address, text, error)) return false;
            if (!ParseRoom(text, rp.prefab, room, error)) {
                error = address + ": " + error;
                return false;
            }
            out.rooms[rp.prefab] = std::move(room);
        }
    }
    return true;
}

// The text depends only on the values: the library's default object type keeps its keys sorted, so
// the order of the assignments here has no effect. The room templates in d.rooms are not included;
// WriteRoom writes them one at a time.
std::string HouseDocs::WriteHouse(const HouseDoc& d) {
    json j;
    j["format"] = 1;
    const CameraDoc& c = d.camera;
    j["camera"] = {{"InitScale", c.InitScale},       {"MaxScale", c.MaxScale},
                   {"MinScale", c.MinScale},         {"LeftBoundary", c.LeftBoundary},
                   {"RightBoundary", c.RightBoundary}, {"UpBoundary", c.UpBoundary},
                   {"DownBoundary", c.DownBoundary}, {"start", V(c.start)}};
    j["grid"] = {{"center", V(d.grid.center)}, {"width", d.grid.width}, {"depth", d.grid.depth},
                 {"nodeSize", d.grid.nodeSize}};
    // Set to an empty array so that a house without obstacles writes []. An unset value would be
    // written as null, which List refuses as "not a list".
    j["obstacles"] = json::array();
    for (const BoxDoc& b : d.obstacles) j["obstacles"].push_back({{"center", V(b.center)}, {"size", V(b.size)}});
    j["clouds"] = {{"minMaxX", V(d.clouds.minMaxX)}, {"minMaxY", V(d.clouds.minMaxY)},
                   {"speedRange", V(d.clouds.speedRange)}, {"locations", d.clouds.locations}};
    j["carPos"] = V(d.carPos);
    j["guide606CamerPos"] = V(d.guide606CamerPos);
    j["guide"] = {{"partId", d.guidePartId}, {"spots", d.guideSpots}};
    j["npcs"] = d.npcs;
    j["floors"] = json::array();
    for (const FloorDoc& f : d.floors) {
        json rooms = json::array();
        for (const RoomPlaceDoc& r : f.rooms) rooms.push_back({{"id", r.id}, {"prefab", r.prefab}, {"pos", V(r.pos)}});
        j["floors"].push_back({{"id", f.id}, {"pos", V(f.pos)}, {"lockMsgPos", V(f.lockMsgPos)}, {"rooms", rooms}});
    }
    j["targets"] = json::array();
    for (const TargetDoc& t : d.targets) {
        json o = {{"name", t.name}, {"kind", KindName(t.kind)}, {"floor", t.floor}, {"room", t.room}, {"pos", V(t.pos)}};
        // Mirrors the branches in ParseHouse, so a target carries only the fields its kind reads
        // back.
        if (t.kind == TargetKind::Event) {
            o["part"] = t.part;
            o["canOccupy"] = t.canOccupy;
        } else if (t.kind == TargetKind::RoomDoor) {
            o["to"] = t.to;
            o["out"] = V(t.out);
            o["wait"] = t.wait;
            o["door"] = t.door;
        }
        j["targets"].push_back(o);
    }
    return j.dump(1) + "\n";
}

std::string HouseDocs::WriteRoom(const RoomDoc& r) {
    json j;
    j["format"] = 1;
    j["size"] = V(r.size);
    j["focus"] = V(r.focus);
    j["focusScale"] = r.focusScale;
    j["decorateScale"] = r.decorateScale;
    j["lockNode"] = r.lockNode;
    j["lockMsgPos"] = V(r.lockMsgPos);
    // Left out when empty, so that reading the text back gives an empty optional again.
    if (r.piggyBank) j["piggyBank"] = V(*r.piggyBank);
    j["parts"] = json::array();
    for (const PartDoc& p : r.parts) {
        json o = {{"id", p.id}, {"pos", V(p.pos)}, {"size", V(p.size)}, {"sortPos", V(p.sortPos)},
                  {"focusScale", p.focusScale}};
        // An absent key reads back as the default "", so leaving out the empty text loses nothing.
        if (!p.housework.empty()) o["housework"] = p.housework;
        j["parts"].push_back(o);
    }
    j["doors"] = json::array();
    for (const DoorDoc& d : r.doors) j["doors"].push_back({{"name", d.name}, {"pos", V(d.pos)}});
    j["skins"] = json::array();
    for (const SkinDoc& s : r.skins) j["skins"].push_back({{"subId", s.subId}, {"name", s.name}});
    return j.dump(1) + "\n";
}

// Null until SetCurrent is called and again after Reset. The pointer refers to the held document
// itself, so don't keep it, or pointers into its lists, across either call.
const HouseDoc* HouseDocs::Current() {
    return CurrentDoc() ? &*CurrentDoc() : nullptr;
}

void HouseDocs::SetCurrent(HouseDoc doc) {
    CurrentDoc() = std::move(doc);
}

void HouseDocs::Reset() {
    CurrentDoc().reset();
}

}  // namespace house
