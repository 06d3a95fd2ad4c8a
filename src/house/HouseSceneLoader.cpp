/*
 * Gets the house document and its room templates into memory and then builds the scene under this
 * node. Awake takes the document HouseDocs already holds, or loads the text, from which OnHouse
 * collects the template names; the OnRoom call that empties _waiting validates and builds. The
 * first error sets _failed, after which no later callback can build.
 */
#include "house/HouseSceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "house/HouseHooks.h"
#include "house/HouseSceneBuilder.h"
#include "house/HouseValidator.h"

using house::HouseDocs;

void HouseSceneLoader::Awake() {
    if (const house::HouseDoc* doc = HouseDocs::Current()) {
        BuildNow(*doc);
        return;
    }
    // The callbacks hold a handle, not `this`, because the node may be destroyed before a text
    // arrives.
    engine::Handle<HouseSceneLoader> self(this);
    engine::Assets::LoadText(HouseDocs::kHouseAddress, [self](const engine::Loaded<std::string>& text) {
        if (!self) return;
        if (!text) return self->Fail(std::string(HouseDocs::kHouseAddress) + ": " + text.error);
        self->OnHouse(*text);
    });
}

void HouseSceneLoader::Fail(const std::string& why) {
    if (_failed) return;
    _failed = true;
    engine::Log::Error("HouseScene: the house could not be built: " + why);
    if (HouseHooks::houseFailed) HouseHooks::houseFailed(why);
}

void HouseSceneLoader::OnHouse(const std::string& text) {
    std::string error;
    if (!HouseDocs::ParseHouse(text, _doc, error)) return Fail(std::string(HouseDocs::kHouseAddress) + ": " + error);
    // A set, so a template placed by several rooms is requested and counted once.
    for (const auto& f : _doc.floors)
        for (const auto& r : f.rooms) _waiting.insert(r.prefab);
    if (_waiting.empty()) return Fail(std::string(HouseDocs::kHouseAddress) + ": the house places no room");
    engine::Handle<HouseSceneLoader> self(this);
    // Walks a copy because OnRoom erases from _waiting, which would break this loop if a load
    // called back at once.
    for (const std::string& prefab : std::set<std::string>(_waiting)) {
        std::string address = std::string(HouseDocs::kRoomFolder) + prefab + ".json";
        engine::Assets::LoadText(address, [self, prefab, address](const engine::Loaded<std::string>& t) {
            if (!self) return;
            if (!t) return self->Fail(address + ": " + t.error);
            self->OnRoom(prefab, *t);
        });
    }
}

void HouseSceneLoader::OnRoom(const std::string& prefab, const std::string& text) {
    if (_failed) return;
    house::RoomDoc room;
    std::string error;
    if (!HouseDocs::ParseRoom(text, prefab, room, error))
        return Fail(std::string(HouseDocs::kRoomFolder) + prefab + ".json: " + error);
    _doc.rooms[prefab] = std::move(room);
    _waiting.erase(prefab);
    if (!_waiting.empty()) return;
    auto problems = house::HouseValidator::Validate(_doc);
    // Only the first problem is spelled out: with three, the message ends in "(and 2 more)".
    if (!problems.empty()) return Fail(problems.front() + (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : ""));
    // Published only after validation, since Awake builds from the current document without
    // checking it again.
    HouseDocs::SetCurrent(_doc);
    BuildNow(_doc);
}

void HouseSceneLoader::BuildNow(const house::HouseDoc& doc) {
    engine::Node* scene = engine::Node::CreateDetached("HouseWorld");
    HouseSceneBuilder::Build(*scene, doc);
    scene->SetParent(node(), false);
    _built = true;
}
