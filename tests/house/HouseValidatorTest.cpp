// The house validator over the shipped documents, and one broken copy per rule.
#include <functional>

#include "HouseSceneFixture.h"
#include "house/HouseValidator.h"

namespace house_test {
namespace {

using house::HouseDoc;
using house::TargetKind;

// Removes every target of that name. Nothing else in the document is touched, so references to the
// spot stay behind for the validator to find.
void EraseSpot(HouseDoc& d, const std::string& name) {
    std::erase_if(d.targets, [&](const house::TargetDoc& t) { return t.name == name; });
}

// One way to damage a valid house: what names the case in a failure message, breakIt changes the
// copy, and expect is a piece of the problem text that must appear.
struct Broken {
    const char* what;
    std::function<void(HouseDoc&)> breakIt;
    const char* expect;
};

TEST_F(HouseSceneTest, TheShippedHouseIsValid) {
    auto problems = house::HouseValidator::Validate(doc);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(HouseSceneTest, EachRuleRejectsItsBrokenDocument) {
    const std::vector<Broken> cases = {
        {"interaction spot", [](HouseDoc& d) { EraseSpot(d, "bed_101002"); }, "missing spot bed_101002 (SenceInteraction"},
        {"character spot", [](HouseDoc& d) { EraseSpot(d, "npc_atao"); }, "missing spot npc_atao (Role 2)"},
        {"party exit", [](HouseDoc& d) { EraseSpot(d, "10001"); }, "missing spot 10001"},
        {"part", [](HouseDoc& d) { std::erase_if(d.rooms["Room_1"].parts, [](auto& p) { return p.id == 101002; }); },
         "missing part 101002 (room 1)"},
        {"part in the wrong room", [](HouseDoc& d) {
             // The part is copied to the other room before it is erased here, because from.front()
             // is a different part after the erase. The id then still exists once, so the problem
             // is the wrong room and not a missing part.
             auto& from = d.rooms["Room_1"].parts;
             d.rooms["Room_2"].parts.push_back(from.front());
             from.erase(from.begin());
         }, "part 101001 is in room 2"},
        {"asymmetric door", [](HouseDoc& d) { EraseSpot(d, "RoomDoor_2_1"); }, "room door 1 -> 2 has no door back"},
        {"floor door", [](HouseDoc& d) { EraseSpot(d, "FloorDoor_3"); }, "floor 3 has no floor door"},
        {"housework node", [](HouseDoc& d) {
             // Clears the clip nodes of all parts in the room, not just of 101003, so the case
             // does not depend on the position of that part in the list.
             for (auto& p : d.rooms["Room_1"].parts) p.housework.clear();
         }, "housework part 101003 has no housework clip node"},
        {"duplicate spot", [](HouseDoc& d) { d.targets.push_back(d.targets.front()); }, "duplicate spot name"},
        {"duplicate skin sub-id", [](HouseDoc& d) {
             // A copy of the first skin repeats its sub-id 1 within the same room, which is what
             // the expected text names.
             auto& skins = d.rooms["Room_1"].skins;
             skins.push_back(skins.front());
         }, "Room_1: duplicate skin sub-id 1"},
        {"a floor the code names", [](HouseDoc& d) { d.floors.pop_back(); }, "floor 5 that the code names is missing"},
        {"the tutorial part", [](HouseDoc& d) { d.guidePartId = 777; }, "part 777 that the code names is missing"},
    };
    for (const Broken& c : cases) {
        // Each case breaks a fresh copy of the loaded document, so the damage of one case cannot
        // cause or hide the problem of the next.
        HouseDoc broken = doc;
        c.breakIt(broken);
        auto problems = house::HouseValidator::Validate(broken);
        // One break may lead to several problems, so the expected text may stand in any of them
        // and their order does not matter.
        bool found = std::any_of(problems.begin(), problems.end(),
                                 [&](const std::string& p) { return p.find(c.expect) != std::string::npos; });
        EXPECT_TRUE(found) << c.what << ": expected \"" << c.expect << "\", got "
                           << (problems.empty() ? "no problem" : problems.front());
    }
}

// Parses texts directly, without asset files. An error has to give the path to the bad field, down
// to the index in a list, as in floors[0].rooms[0].prefab.
TEST(HouseDocParse, BadValuesNameTheirField) {
    struct Case {
        const char* text;
        const char* expect;
    };
    // The texts go from the outside in: the JSON itself, the format, then a field. The last one
    // needs a complete camera and grid so that the prefab name is the only fault left. A number
    // written as a string, such as "7", is refused and not converted.
    const Case cases[] = {
        {"[]", "House: not a JSON object"},
        {R"({"format": 2})", "House.format: must be 1"},
        {R"({"format": "1"})", "House.format: must be 1"},  // a format of another kind: never an exception
        {R"({"format": null})", "House.format: must be 1"},
        {R"({"format": [1]})", "House.format: must be 1"},
        {R"({"format": 1, "camera": {"InitS)", "House: not valid JSON"},
        {R"({"format": 1, "camera": {"InitScale": "7"}})", "House.camera.InitScale: not a number"},
        {R"({"format": 1, "camera": {"InitScale": 7, "MaxScale": 7, "MinScale": 20, "LeftBoundary": -1,
            "RightBoundary": 1, "UpBoundary": 1, "DownBoundary": -1}, "grid": {"center": [0, 0], "width": 5,
            "depth": 5, "nodeSize": 1}, "floors": [{"id": 1, "pos": [0, 0], "rooms": [{"id": 1,
            "prefab": "../../etc/passwd", "pos": [0, 0]}]}]})",
         "House.floors[0].rooms[0].prefab: not a plain file name"},
    };
    for (const Case& c : cases) {
        // A new document for each text, so values read before one error cannot reach the next
        // case.
        house::HouseDoc d;
        std::string error;
        EXPECT_FALSE(house::HouseDocs::ParseHouse(c.text, d, error));
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace house_test
