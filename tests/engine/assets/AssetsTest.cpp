/*
 * Checks that assets requested by address arrive through callbacks on a later frame, with caching,
 * failure reasons, ordering and decoding. Each test writes files under a temp root, makes
 * requests, runs frames and then looks at what the callbacks stored in its local variables. Two
 * tests switch off waiting for loads and install their own reader, so that they control how long a
 * read takes. The root, reader, cache and registrations are static state of Assets, so they have
 * to be set before the requests that depend on them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using engine::Assets;
using engine::Loaded;

namespace {

class AssetsTest : public hmtest::EngineTest {
protected:
    // The base set-up runs first and the root is set last, once the folder and file it should
    // serve exist.
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(root / "Cfg");
        std::ofstream(root / "Cfg" / "a.txt") << "hello";
        Assets::SetRoot(root);
    }
    // Runs frames until `done` holds (at most about two seconds); the count of frames run.
    static int FramesUntil(const std::function<bool()>& done) {
        int n = 0;
        // The condition is tested before each frame, so 0 comes back if it already holds. The cap
        // turns a load that never arrives into a failed expectation in the caller instead of a
        // hang, and the short sleep gives a reading thread time to get on.
        for (; !done() && n < 2000; ++n) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return n;
    }
    // Must stay above root, which is initialised from it; members are built in the order they are
    // declared.
    hmtest::TempDir tmp{"assets"};
    std::filesystem::path root = tmp.path();
};

TEST_F(AssetsTest, LoadArrivesOnALaterFrameAndIsCached) {
    std::shared_ptr<const std::string> got, again;
    Assets::LoadText("Assets/AddressableAsset/Cfg/a.txt", [&](auto& t) { got = t.asset; });
    // Pumping without starting a new frame must not deliver the result, even if the read has
    // already finished.
    Assets::Pump();
    EXPECT_FALSE(got) << "never in the frame it was asked for";
    Frames(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, "hello");
    // With the file gone, the second load can succeed only from memory. It also leaves off the
    // Assets/AddressableAsset/ prefix, which shows that both spellings share one cache entry.
    std::filesystem::remove(root / "Cfg" / "a.txt");
    Assets::LoadText("Cfg/a.txt", [&](auto& t) { again = t.asset; });
    Frames(1);
    EXPECT_EQ(again, got) << "served from the cache";
    EXPECT_EQ(Assets::Cached<std::string>("Cfg/a.txt"), got);
}

TEST_F(AssetsTest, FailedReadsAndDecodesCallBackWithTheReason) {
    std::filesystem::create_directories(root / "Cfg" / "folder.txt");
    // Opening a pipe for reading blocks until something opens it for writing, so it has to be
    // turned down by its file type before any read is tried.
    ASSERT_EQ(::mkfifo((root / "Cfg" / "pipe.txt").c_str(), 0600), 0);
    std::ofstream(root / "bad.json") << "{nope";
    // The reason is a fragment to find in the error text. The missing flag is expected only for a
    // file that is not there; a refused address or a failed decode leaves it false.
    struct Case {
        const char* address;
        const char* reason;
        bool missing;
        bool json;
    } cases[] = {
        {"Assets/AddressableAsset/Cfg/none.txt", "not found", true, false},
        {"Cfg/folder.txt", "folder", false, false},
        {"Cfg/pipe.txt", "not a plain file", false, false},
        {"Assets/AddressableAsset/../secret.txt", "refused", false, false},
        {"Cfg/../../x.txt", "refused", false, false},
        {"/etc/passwd", "refused", false, false},
        {"", "refused", false, false},
        {"bad.json", "not valid JSON", false, true},
    };
    for (auto& c : cases) {
        engine::LogCapture log;
        int calls = 0;
        std::string error;
        // The asset flag starts as true so that a callback that never runs cannot pass for a
        // reported failure.
        bool missing = false, asset = true;
        // Generic, because the text and JSON loads hand over different result types with the same
        // members.
        auto note = [&](const auto& got) {
            ++calls;
            error = got.error;
            missing = got.missing;
            asset = got.ok();
        };
        if (c.json) {
            Assets::LoadJson(c.address, note);
        } else {
            Assets::LoadText(c.address, note);
        }
        Assets::Pump();
        EXPECT_EQ(calls, 0) << c.address << ": not in the frame of the request";
        // More frames than the load needs, so that a callback made twice would show up in the
        // count.
        Frames(3);
        EXPECT_EQ(calls, 1) << c.address;
        EXPECT_FALSE(asset) << c.address;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.address << ": " << error;
        EXPECT_EQ(missing, c.missing) << c.address;
        EXPECT_TRUE(log.Lines().empty()) << c.address << ": the caller reports it";
    }
    // A failure is not cached: once the file is there, the next request finds it.
    std::ofstream(root / "Cfg" / "none.txt") << "late";
    std::shared_ptr<const std::string> late;
    Assets::LoadText("Cfg/none.txt", [&](auto& t) { late = t.asset; });
    Frames(1);
    ASSERT_TRUE(late);
    EXPECT_EQ(*late, "late");
}

TEST_F(AssetsTest, ASlowReadNeverHoldsTheFrameLoop) {
    // A frame that waited for its loads would never return here: the read ends when release is
    // set, and this same thread sets it after running those frames.
    Assets::SetWaitForLoads(false);
    // Atomic because the reader sets and polls them while the test thread runs frames. The reader
    // holds them by reference, so the read has to end before the test does.
    std::atomic<bool> release{false}, reading{false};
    Assets::SetReader([&](const std::filesystem::path&, std::string& bytes, std::string&, bool&) {
        reading = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Differs from the "hello" in the file, so the result can be traced to this reader.
        bytes = "slow";
        return true;
    });
    std::shared_ptr<const std::string> got;
    int64_t asked = engine::Time::frameCount(), arrived = -1;
    Assets::LoadText("Cfg/a.txt", [&](auto& t) {
        got = t.asset;
        arrived = engine::Time::frameCount();
    });
    // Makes sure the read is under way, so that the 30 frames below really overlap it.
    FramesUntil([&] { return reading.load(); });
    Frames(30);  // these return although the read has not ended
    EXPECT_FALSE(got);
    EXPECT_EQ(Assets::PendingCount(), 1u);
    release = true;
    FramesUntil([&] { return got != nullptr; });
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, "slow");
    // If the request was made in frame 10, frames 11 to 40 passed while the read was held, so
    // frame 41 is the earliest it can arrive.
    EXPECT_GT(arrived, asked + 30);
}

TEST_F(AssetsTest, RequestsForOneAddressCompleteInTheirOrder) {
    Assets::SetWaitForLoads(false);
    std::ofstream(root / "Cfg" / "b.txt") << "fast";
    // a.txt takes a while; b.txt does not; c.txt always fails.
    Assets::SetReader([](const std::filesystem::path& file, std::string& bytes, std::string& error, bool&) {
        if (file.filename() == "c.txt") {
            error = "cannot be read: Input/output error";
            return false;
        }
        // Long enough for b.txt to be read while a.txt is still sleeping, which the last
        // expectation relies on.
        if (file.filename() == "a.txt") std::this_thread::sleep_for(std::chrono::milliseconds(30));
        bytes = file.filename().string();
        return true;
    });
    std::vector<std::string> order;
    // The tag is copied into the callback because the parameter is gone by the time the callback
    // runs; order is shared by reference.
    auto note = [&](std::string tag) { return [&order, tag](const Loaded<std::string>&) { order.push_back(tag); }; };
    Assets::LoadText("Cfg/a.txt", note("a1"));
    Assets::LoadText("Cfg/c.txt", note("c1"));
    Assets::LoadText("Cfg/b.txt", note("b1"));
    Assets::LoadText("Cfg/a.txt", note("a2"));
    Assets::LoadText("Cfg/c.txt", note("c2"));
    // Puts a3 in a later frame than a1 and a2, so the order must hold across frames as well as
    // within one.
    Frames(1);
    Assets::LoadText("Cfg/a.txt", note("a3"));
    FramesUntil([&] { return order.size() == 6; });
    ASSERT_EQ(order.size(), 6u);
    auto pos = [&](const std::string& tag) { return std::find(order.begin(), order.end(), tag) - order.begin(); };
    EXPECT_LT(pos("a1"), pos("a2"));
    EXPECT_LT(pos("a2"), pos("a3"));
    EXPECT_LT(pos("c1"), pos("c2"));
    EXPECT_LT(pos("b1"), pos("a1")) << "a slow file holds back only its own requests";
}

}  // namespace

namespace {

// An asset type known only to this test, to show that a registered decoder is enough to load a new
// kind.
struct Upper {
    std::string text;
};

TEST_F(AssetsTest, KindsJsonAndTemplates) {
    std::ofstream(root / "d.json") << R"({"speed": 3})";
    std::shared_ptr<const nlohmann::json> json;
    Assets::LoadJson("Assets/AddressableAsset/d.json", [&](auto& j) { json = j.asset; });

    // Atomic so that the count holds whichever thread runs the decoder.
    std::atomic<int> decodes = 0;
    Assets::RegisterKind<Upper>([&](const std::string& b, const std::string&, std::string&) {
        ++decodes;
        std::string u = b;
        // The cast to unsigned char matters: toupper is undefined for negative values, which a
        // plain char can hold.
        for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return std::make_shared<const Upper>(Upper{u});
    });
    std::shared_ptr<const Upper> up1, up2;
    // The same file under both address spellings, requested before either has finished: one decode
    // must serve both, and both callbacks must get the same object.
    Assets::Load<Upper>("Cfg/a.txt", [&](auto& u) { up1 = u.asset; });
    Assets::Load<Upper>("Assets/AddressableAsset/Cfg/a.txt", [&](auto& u) { up2 = u.asset; });

    int built = 0;
    // No prefab file exists under the root; the tree comes entirely from this function. The root
    // node it receives is named after the file part of the address, hence "Shop" below.
    Assets::RegisterTemplate("Assets/AddressableAsset/Views/Shop/Prefab/Shop.prefab",
                             [&](engine::Node& root) {
                                 ++built;
                                 engine::Node::Create("Close", &root);
                             });
    std::vector<engine::Node*> shops;
    for (int i = 0; i < 2; ++i) {
        Assets::LoadTemplate("Assets/AddressableAsset/Views/Shop/Prefab/Shop.prefab",
                             [&](engine::Node* n) { shops.push_back(n); });
    }
    // Stays 0: unlike a failed text or JSON load, a template that nobody registered gives no
    // callback at all.
    int missingTemplate = 0;
    Assets::LoadTemplate("Views/None.prefab", [&](engine::Node*) { ++missingTemplate; });
    EXPECT_EQ(built, 0) << "built on the later frame";

    Frames(2);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["speed"], 3);
    ASSERT_TRUE(up1 && up2);
    EXPECT_EQ(up1->text, "HELLO");
    EXPECT_EQ(up1, up2);
    EXPECT_EQ(decodes, 1) << "two requests in flight share one decode";
    ASSERT_EQ(shops.size(), 2u);
    EXPECT_NE(shops[0], shops[1]) << "a fresh tree per load";
    EXPECT_EQ(shops[0]->name(), "Shop");
    EXPECT_NE(shops[0]->Find("Close"), nullptr);
    EXPECT_FALSE(shops[0]->inScene()) << "the caller places it";
    EXPECT_EQ(missingTemplate, 0);
    // The decoder and builder capture locals of this test by reference, so they are dropped while
    // those locals still exist.
    Assets::ResetRegistrations();
}

}  // namespace
