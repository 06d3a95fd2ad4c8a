// The opening comic in whole-game runs: a new save sees it after the start button and can skip it
// to the home page, or watch it to its end; the next start on that save goes straight to play.
#include <nlohmann/json.hpp>

#include "ScriptFixture.h"
#include "engine/storage/KeyValueStore.h"

namespace {

using OpenCartoonScript = e2e::ScriptTest;

bool ComicSeen(const std::filesystem::path& db) {
    auto store = engine::KeyValueStore::Open(db.string());
    if (!store) return false;
    auto record = nlohmann::json::parse(store->GetString("userDataKey"), nullptr, false);
    return record.is_object() && record.value("IsOpenCartoonEnd", false);
}

TEST_F(OpenCartoonScript, ANewSaveSeesTheComicOnceAndSkipsItToTheHomePage) {
    std::string err;
    int code = RunScript(
        "advance 4\n"
        "expect-hidden #OpenCartoonView/Spine\n"
        "tap #StartBtnObj\n"
        "advance 1\n"
        "expect-hidden #LoadingView/MainObj\n"
        "expect-shown #OpenCartoonView/Spine\n"
        "expect-shown #SkipBtnObj\n"
        "tap #SkipBtnObj\n"
        "expect-hidden #SkipBtnObj\n"
        "advance 1.5\n"
        "expect-hidden #OpenCartoonView\n"
        "expect-shown #MainFuncView/MainTF/MainView\n"
        "tap #NBarBtn0\n"  // the pages take taps again
        "advance 0.5\n"
        "expect-shown #MainTF/UpgradeView\n",
        Url(), err);
    ASSERT_EQ(code, 0) << err;
    EXPECT_TRUE(ComicSeen(dir / "data" / "save.db"));

    code = RunScript(
        "advance 4\n"
        "expect-hidden #OpenCartoonView\n"
        "tap #StartBtnObj\n"
        "advance 1\n"
        "expect-hidden #OpenCartoonView\n"
        "expect-hidden #SkipBtnObj\n"
        "expect-shown #MainFuncView/MainTF/MainView\n",
        Url(), err);
    EXPECT_EQ(code, 0) << err;
}

TEST_F(OpenCartoonScript, TheComicWatchedToItsEndClosesByItself) {
    std::string err;
    int code = RunScript(
        "advance 4\n"
        "tap #StartBtnObj\n"
        "advance 10\n"
        "expect-shown #OpenCartoonView/Spine\n"
        "advance 7\n"
        "expect-hidden #OpenCartoonView\n"
        "expect-shown #MainFuncView/MainTF/MainView\n",
        Url(), err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_TRUE(ComicSeen(dir / "data" / "save.db"));
}

}  // namespace
