#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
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
