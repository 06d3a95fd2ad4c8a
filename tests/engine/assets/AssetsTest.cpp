#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"

#include <nlohmann/json.hpp>
#include "support/EngineFixture.h"

using engine::Assets;

namespace {

class AssetsTest : public hmtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = std::filesystem::path(HM_BINARY_DIR) / "assets_test" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(root / "Cfg");
        std::ofstream(root / "Cfg" / "a.txt") << "hello";
        Assets::SetRoot(root);
    }
    std::filesystem::path root;
};

TEST_F(AssetsTest, LoadArrivesOnALaterFrameAndIsCached) {
    std::shared_ptr<const std::string> got, again;
    Assets::LoadText("Assets/AddressableAsset/Cfg/a.txt", [&](auto t) { got = t; });
    Assets::Pump();
    EXPECT_FALSE(got) << "never in the frame it was asked for";
    Frames(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, "hello");
    std::filesystem::remove(root / "Cfg" / "a.txt");
    Assets::LoadText("Cfg/a.txt", [&](auto t) { again = t; });
    Frames(1);
    EXPECT_EQ(again, got) << "served from the cache";
}

TEST_F(AssetsTest, MissingAndRefusedAddressesLogOnceAndNeverCallBack) {
    struct Case {
        const char* address;
        const char* log;
    } cases[] = {
        {"Assets/AddressableAsset/Cfg/none.txt", "asset not found"},
        {"Assets/AddressableAsset/../secret.txt", "refused"},
        {"Cfg/../../x.txt", "refused"},
        {"/etc/passwd", "refused"},
        {"", "refused"},
    };
    for (auto& c : cases) {
        engine::LogCapture log;
        int calls = 0;
        Assets::LoadText(c.address, [&](auto) { ++calls; });
        Frames(3);
        EXPECT_EQ(calls, 0) << c.address;
        EXPECT_EQ(log.Count(c.log), 1u) << c.address;
        EXPECT_EQ(log.Lines().size(), 1u) << c.address;
    }
}

}  // namespace

namespace {

struct Upper {
    std::string text;
};

TEST_F(AssetsTest, KindsJsonAndTemplates) {
    std::ofstream(root / "d.json") << R"({"speed": 3})";
    std::ofstream(root / "bad.json") << "{nope";
    std::shared_ptr<const nlohmann::json> json;
    Assets::LoadJson("Assets/AddressableAsset/d.json", [&](auto j) { json = j; });
    int badCalls = 0;
    engine::LogCapture log;
    Assets::LoadJson("bad.json", [&](auto) { ++badCalls; });
    EXPECT_TRUE(log.Contains("not valid JSON"));

    int decodes = 0;
    Assets::RegisterKind<Upper>([&](const std::string& b, const std::string&) {
        ++decodes;
        std::string u = b;
        for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return std::make_shared<const Upper>(Upper{u});
    });
    std::shared_ptr<const Upper> up1, up2;
    Assets::Load<Upper>("Cfg/a.txt", [&](auto u) { up1 = u; });
    Assets::Load<Upper>("Assets/AddressableAsset/Cfg/a.txt", [&](auto u) { up2 = u; });

    int built = 0;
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
    int missingTemplate = 0;
    Assets::LoadTemplate("Views/None.prefab", [&](engine::Node*) { ++missingTemplate; });
    EXPECT_EQ(built, 0) << "built on the later frame";

    Frames(2);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["speed"], 3);
    EXPECT_EQ(badCalls, 0);
    ASSERT_TRUE(up1 && up2);
    EXPECT_EQ(up1->text, "HELLO");
    EXPECT_EQ(up1, up2);
    EXPECT_EQ(decodes, 1);
    ASSERT_EQ(shops.size(), 2u);
    EXPECT_NE(shops[0], shops[1]) << "a fresh tree per load";
    EXPECT_EQ(shops[0]->name(), "Shop");
    EXPECT_NE(shops[0]->Find("Close"), nullptr);
    EXPECT_FALSE(shops[0]->inScene()) << "the caller places it";
    EXPECT_EQ(missingTemplate, 0);
    Assets::ResetRegistrations();
}

}  // namespace
