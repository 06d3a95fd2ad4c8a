// Boot loading: every table by address, the per-frame barrier, the one callback, and the failures.
#include <unistd.h>

#include <fstream>

#include "CfgTestSupport.h"

namespace {

using engine::Assets;

TEST_F(CfgTest, CallbackRunsOnceAfterAllTablesArrive) {
    Assets::SetRoot(kCfgFixture);
    int calls = 0;
    CfgManager::Init([&] { ++calls; });
    EXPECT_EQ(CfgManager::PendingTables().size(), 50u);
    EXPECT_EQ(calls, 0);  // asset completions come on a later frame, never inside Init
    Frames(1);            // all fifty arrive in this frame; the barrier passes in the same update
    EXPECT_EQ(calls, 1);
    // Five more frames give a callback that is wrongly repeated the chance to show up.
    Frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(CfgManager::IsLoaded());
    EXPECT_TRUE(CfgManager::LoadError().empty());
    ASSERT_NE(CfgManager::GetCfg<ItemCfg>(107), nullptr);
    EXPECT_EQ(CfgManager::GetCfgList<ItemCfg>().size(), 3u);
    EXPECT_TRUE(CfgManager::GetCfgList<RedEnvelopeCfg>().empty());  // an empty file is an empty table
}

TEST_F(CfgTest, MissingTableNamesTheFileAndNeverCallsBack) {
    // The file is removed from a copy, because the fixture folder is shared by the other tests.
    auto root = CopyFixture();
    std::filesystem::remove(root / "Cfg" / "Auto" / "Gift.txt");
    Assets::SetRoot(root);
    engine::LogCapture log;
    // One frame is enough for a good load. Ten are run so that a late callback would be counted
    // too.
    EXPECT_EQ(InitAndRun(10), 0);
    EXPECT_FALSE(CfgManager::IsLoaded());
    // The table that failed stays on the pending list, and the other 49 have left it.
    EXPECT_EQ(CfgManager::PendingTables(), std::vector<std::string>{"GiftCfg"});
    EXPECT_NE(CfgManager::LoadError().find("Gift.txt"), std::string::npos) << CfgManager::LoadError();
    EXPECT_TRUE(log.Contains("content table missing: Gift.txt"));
}

TEST_F(CfgTest, BadRowNamesLineCellAndTextAndNeverCallsBack) {
    auto root = CopyFixture();
    {
        // The inner block closes the stream, so the whole text is on disk before the load starts.
        std::ofstream out(root / "Cfg" / "Auto" / "Work.txt", std::ios::binary);
        out << "1^1^4001^work_1^work_flyer^0^2^10^1\n2^1^4001^work_1^work_flyer^zero^2^10^1\n";
    }
    Assets::SetRoot(root);
    engine::LogCapture log;
    EXPECT_EQ(InitAndRun(10), 0);
    // Lines count from 1 and cells from 0. In the second row "2" is cell 0 and "zero" is cell 5.
    const std::string expected = "Work.txt line 2, cell 5 (LockLimit) \"zero\": not a 32-bit integer";
    EXPECT_NE(CfgManager::LoadError().find(expected), std::string::npos) << CfgManager::LoadError();
    EXPECT_TRUE(log.Contains(expected));
    EXPECT_EQ(CfgManager::GetCfg<WorkCfg>(1, false), nullptr);  // nothing of the failing table is kept
    EXPECT_NE(CfgManager::GetCfg<ItemCfg>(1, false), nullptr);  // the other tables still load
}

TEST_F(CfgTest, ExtraCellsLoadWithAWarning) {
    auto root = CopyFixture();
    // The row has ten cells for nine columns. The surplus one costs a warning but not the row, so
    // the load completes and the callback runs once.
    std::ofstream(root / "Cfg" / "Auto" / "Work.txt", std::ios::binary)
        << "1^1^4001^work_1^work_flyer^0^2^10^1^surplus\n";
    Assets::SetRoot(root);
    engine::LogCapture log;
    EXPECT_EQ(InitAndRun(10), 1);
    EXPECT_NE(CfgManager::GetCfg<WorkCfg>(1, false), nullptr);
    EXPECT_TRUE(log.Contains("Work.txt line 1 (Id 1): 1 cell(s) after the last of its 9 columns, ignored"));
}

TEST_F(CfgTest, ResetDropsAnEarlierLoadAndItsCompletions) {
    Assets::SetRoot(kCfgFixture);
    int first = 0, second = 0;
    CfgManager::Init([&] { ++first; });
    // The first load has been requested but none of its files has arrived. Its completions must
    // neither call the first callback nor count for the second load, which asks for the same
    // tables.
    CfgManager::Reset();
    CfgManager::Init([&] { ++second; });
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CfgTest, ShippedContentLoadsWholeAndLintsItsOwnRules) {
    std::vector<std::string> errors;
    // The streamed errors[0] is evaluated only when the assertion fails, so the empty list of a
    // good load is not indexed.
    ASSERT_TRUE(CfgManager::LoadFromRoot(HM_ASSETS_DIR, &errors)) << errors[0];
    for (const CfgTableDef& def : CfgSchema::Tables())
        EXPECT_NE(CfgManager::Table(def.id), nullptr) << def.name;
    EXPECT_TRUE(CfgManager::GetCfgList<RedEnvelopeCfg>().empty());  // no redemption code in the client
    // A sample of Ids from separate number ranges that the shipped item table must contain.
    for (int id : {1, 2, 106, 107, 119, 200001, 200002, 300005})
        EXPECT_NE(CfgManager::GetCfg<ItemCfg>(id), nullptr);
    const BuildFloorCfg* floor1 = CfgManager::GetCfg<BuildFloorCfg>(1);
    ASSERT_NE(floor1, nullptr);
    EXPECT_EQ(floor1->OpenLimit, 0);  // the first floor is open from the start
    EXPECT_EQ(CfgManager::GetRoleName(1), "阿木");
    ASSERT_NE(CfgManager::GetCfgByUniqueKey<WorkLevelCfg>(2, 5), nullptr);
    // The two lists must be equally long, so that each index valid in one is valid in the other.
    EXPECT_EQ(CfgManager::GetDisorderlyList(DisorderlyType::FavorSection)->size(),
              CfgManager::GetDisorderlyList(DisorderlyType::FavorName)->size());
}

}  // namespace

namespace {

TEST_F(CfgTest, BarrierRunsWhileTheTimeScaleIsZero) {
    engine::Assets::SetRoot(kCfgFixture);
    // Frames still run at scale zero, but scaled time stands still. A barrier that waited on
    // scaled time would not pass, and the callback count would stay 0.
    engine::Time::setTimeScale(0);
    EXPECT_EQ(InitAndRun(3), 1);
}

}  // namespace
