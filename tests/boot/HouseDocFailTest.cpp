// A house document that cannot be read stops the start as a broken table does: the start
// background comes over every window and names the document and its field, and a headless run
// quits; never an exception, an abort or a black home screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BootFlowFixture.h"
#include "core/time/TimeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/Driver.h"
#include "house/HouseDoc.h"
#include "support/LoopbackServers.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Relative to the assets root, so the same value finds the copy to damage and is the text searched
// for in the failure message.
const fs::path kHouse = "House/House.json";
const fs::path kRoom = "House/Rooms/Room_1.json";

// Parsing throws on malformed text, so the document must still be intact when an edit case reads
// it.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}
// The temporary stream closes at the end of the statement, so the damaged text is on disk before
// the boot opens the document. Truncation matters for the cut cases, whose new text is shorter
// than the old.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// One way to damage one document. The loop looks at edit first, then at cut, and removes the file
// when both are empty, so a row fills at most one of the two.
struct Damage {
    const char* what;
    fs::path file;                                // the document damaged
    std::function<void(json&)> edit;              // changes its JSON, or
    std::function<std::string(std::string)> cut;  // changes its text; neither: the file is removed
    const char* field;                            // what the message names besides the file
};

class HouseDocFail : public BootDriverTest {
protected:
    // Also called by hand between cases. The base class ends the run first, while the store and
    // assets root it ran on are still in place. Then the process-wide settings go back, so the
    // next boot does not start from a temporary folder or documents already loaded.
    void TearDown() override {
        BootDriverTest::TearDown();
        engine::KeyValueStore::SetDefault(nullptr);
        engine::Assets::SetRoot("assets");
        house::HouseDocs::Reset();
    }
};

TEST_F(HouseDocFail, EachDamagedHouseDocumentStopsTheStartWithItsFileAndField) {
    // Builds an edit that puts a value at a JSON pointer. The value is copied into the closure but
    // the path is kept as a bare pointer, so pass a string literal.
    auto set = [](const char* path, json value) {
        return [path, value](json& j) { j[json::json_pointer(path)] = value; };
    };
    // A nullptr inside set() becomes a JSON null, while the nullptr after it means that the row
    // has no cut. The huge width 4294967301 is 2^32 + 5: kept to its low 32 bits it would read as
    // a believable 5, so the range has to be checked before narrowing.
    const std::vector<Damage> cases = {
        {"format a text", kHouse, set("/format", "1"), nullptr, "format"},
        {"format null", kHouse, set("/format", nullptr), nullptr, "format"},
        {"format a list", kHouse, set("/format", json::array({1})), nullptr, "format"},
        {"camera not an object", kHouse, set("/camera", 3), nullptr, "camera"},
        {"a camera value a text", kHouse, set("/camera/InitScale", "7"), nullptr, "InitScale"},
        {"the grid width a fraction", kHouse, set("/grid/width", 1.5), nullptr, "width"},
        {"the grid width huge", kHouse, set("/grid/width", 4294967301.0), nullptr, "width"},
        {"floors not a list", kHouse, set("/floors", json::object()), nullptr, "floors"},
        {"a floor id null", kHouse, set("/floors/0/id", nullptr), nullptr, "id"},
        {"a room prefab a number", kHouse, set("/floors/0/rooms/0/prefab", 7), nullptr, "prefab"},
        {"a room prefab a path", kHouse, set("/floors/0/rooms/0/prefab", "../x"), nullptr, "prefab"},
        {"a target kind a number", kHouse, set("/targets/0/kind", 5), nullptr, "kind"},
        {"a target position a text", kHouse, set("/targets/0/pos", "here"), nullptr, "pos"},
        {"the characters a text", kHouse, set("/npcs", "all"), nullptr, "npcs"},
        {"a cloud location huge", kHouse, set("/clouds/locations/0", 1e300), nullptr, "locations"},
        {"the guide spots numbers", kHouse, set("/guide/spots", json::array({1, 2})), nullptr, "spots"},
        {"the house truncated", kHouse, nullptr, [](std::string t) { return t.substr(0, t.size() / 2); }, ""},
        {"the house empty", kHouse, nullptr, [](std::string) { return std::string(); }, ""},
        {"the house missing", kHouse, nullptr, nullptr, ""},
        {"a room size a text", kRoom, set("/size", "big"), nullptr, "size"},
        {"a room's lock flag a number", kRoom, set("/lockNode", 1), nullptr, "lockNode"},
        {"a part id a text", kRoom, set("/parts/0/id", "101001"), nullptr, "id"},
        {"a room format a text", kRoom, set("/format", "1"), nullptr, "format"},
        {"a room truncated", kRoom, nullptr, [](std::string t) { return t.substr(0, t.size() - 3); }, ""},
        {"a room missing", kRoom, nullptr, nullptr, ""},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own full copy of the assets, so the shipped files stay untouched
        // and no damage carries over to the next row.
        hmtest::TempDir root("house-doc");
        fs::copy(HM_ASSETS_DIR, root.path(), fs::copy_options::recursive);
        fs::path file = root / c.file;
        if (c.edit) {
            json j = ReadJson(file);
            c.edit(j);
            WriteText(file, j.dump(1));
        } else if (c.cut) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            WriteText(file, c.cut(text.str()));
        } else {
            fs::remove(file);
        }
        // A headless run of the game on a new save, as the app starts it.
        TimePageServer server{{{"Date", "Sun, 27 Dec 2026 06:00:00 GMT"}}};
        // Root, store and time page must be in place before Main::Boot, so that this run starts on
        // the damaged copy, an empty in-memory save and a local clock answer.
        engine::Assets::SetRoot(root.path());
        engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open(":memory:"));
        TimeHelper::SetTimePage(server.Url());
        Main::Boot({.quitOnTableFailure = true});
        // Gives the start up to 40 steps of 0.25, that is 10 seconds, and leaves as soon as it
        // fails. A start that accepts the damage runs out of steps and is caught by the next
        // check.
        for (int i = 0; i < 40 && !Main::Failed(); ++i) driver->Step(1, 0.25);
        EXPECT_TRUE(Main::Failed());
        std::string message = Main::FailureMessage();
        EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.field), std::string::npos) << message;
        EXPECT_TRUE(engine::Driver::Shown("StartBG"));
        // A missing text node gives an empty string here, which fails the search for the file name
        // instead of reading an empty optional.
        EXPECT_NE(engine::Driver::Text("StartBG/StartBGText").value_or("").find(c.file.string()), std::string::npos);
        EXPECT_TRUE(engine::Application::quitRequested());
        // The pair stays balanced: gtest's own TearDown follows the SetUp of the last case. It
        // also has to run before the end of the scope, where the temporary folder is deleted while
        // the assets root would still point at it.
        TearDown();  // a fresh process for the next case
        SetUp();
    }
}

}  // namespace
