// The store under a hostile disk: damaged files, a full disk, a read-only file; and the pieces the
// save path runs on (the writer thread, atomic file writes).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/KeyValueStore.h"
#include "support/PrivateMounts.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::StoreProblem;

namespace {

// Writes a small healthy database at `path` with a few pages of data.
void MakeDatabase(const std::string& path) {
    auto store = KeyValueStore::Open(path);
    ASSERT_TRUE(store);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(store->SetString("k" + std::to_string(i), std::string(3000, 'a' + i)));
    ASSERT_TRUE(store->Flush());
}

void Overwrite(const std::string& path, long offset, const std::string& bytes) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(StoreFaults, DamagedFilesAreFoundAndMovedAsideWithTheirLog) {
    hmtest::TempDir dir("kv");
    const std::string db = dir / "save.db";
    struct Case {
        const char* name;
        void (*damage)(const std::string&);
        bool opens;  // still opens, so what is readable can be saved
    } cases[] = {
        {"empty", [](const std::string& p) { fs::resize_file(p, 0); }, false},
        {"garbage header", [](const std::string& p) { Overwrite(p, 0, "this is no database header"); }, false},
        {"garbage page", [](const std::string& p) { Overwrite(p, 4096, std::string(12, '\xff')); }, true},
    };
    for (const Case& c : cases) {
        MakeDatabase(db);
        c.damage(db);
        auto opened = KeyValueStore::OpenChecked(db);
        EXPECT_EQ(opened.problem, StoreProblem::Damaged) << c.name;
        EXPECT_EQ(opened.store != nullptr, c.opens) << c.name << ": " << opened.error;
        EXPECT_NE(opened.error.find(db), std::string::npos) << opened.error;
        opened.store.reset();

        std::ofstream(db + "-wal") << "log";
        std::string error;
        std::string moved = KeyValueStore::MoveAside(db, error);
        ASSERT_FALSE(moved.empty()) << error;
        EXPECT_EQ(moved.rfind(db + ".damaged-", 0), 0u) << moved;
        EXPECT_TRUE(fs::exists(moved));
        EXPECT_TRUE(fs::exists(moved + "-wal"));  // the set stays together
        EXPECT_FALSE(fs::exists(db));
        EXPECT_FALSE(fs::exists(db + "-wal"));
    }
    // Three moves within one second get distinct names.
    int damaged = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        std::string name = e.path().filename().string();
        damaged += name.find(".damaged-") != std::string::npos && !name.ends_with("-wal");
    }
    EXPECT_EQ(damaged, 3);

    MakeDatabase(db);
    EXPECT_EQ(KeyValueStore::OpenChecked(db).problem, StoreProblem::None);
}

TEST(StoreFaults, WalModeFullSyncAndACappedLog) {
    hmtest::TempDir dir("kv");
    const std::string db = dir / "save.db";
    auto store = KeyValueStore::Open(db);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Pragma("journal_mode"), "wal");
    EXPECT_EQ(store->Pragma("synchronous"), "2");  // FULL
    EXPECT_EQ(store->Pragma("wal_autocheckpoint"), "100");
    EXPECT_EQ(store->Pragma("journal_size_limit"), "1048576");
    EXPECT_EQ(store->Pragma("synchronous; DROP TABLE kv"), "");  // names only

    // A long run of saves keeps the log near its cap (without one it grows to about 4 MB).
    const std::string record(20 * 1024, 'r');
    uintmax_t largest = 0;
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(store->Commit({{"userDataKey", std::to_string(i) + record}}).ok());
        largest = std::max(largest, fs::file_size(db + "-wal"));
    }
    EXPECT_LT(largest, 1200u * 1024);
}

// A full disk: a write fails as Full, changes nothing, and works again once there is room. On a
// tiny tmpfs where the test may mount one; else on a store capped in pages.
TEST(StoreFaults, FullDiskFailsCleanlyAndRecovers) {
    hmtest::TempDir dir("kv");
    const bool tmpfs = hmtest::MountTmpfs(dir.path(), 256 * 1024);
    const std::string db = dir / "save.db";
    auto store = KeyValueStore::Open(db);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Commit({{"userDataKey", "first"}}).ok());
    const fs::path filler = dir / "filler";
    if (tmpfs) {
        std::ofstream f(filler, std::ios::binary);
        std::string block(4096, 'f');
        while (f.write(block.data(), block.size())) {
        }
    } else {
        ASSERT_TRUE(store->LimitPages(std::stol(store->Pragma("page_count"))));
    }
    const std::string big(64 * 1024, 'b');
    engine::StoreWrite w = store->Commit({{"small", "s"}, {"userDataKey", big}});
    EXPECT_EQ(w.status, engine::StoreWrite::Full) << (tmpfs ? "tmpfs: " : "page cap: ") << w.error;
    EXPECT_EQ(store->GetString("userDataKey"), "first");  // all or nothing
    EXPECT_FALSE(store->HasKey("small"));

    if (tmpfs) {
        fs::remove(filler);
    } else {
        ASSERT_TRUE(store->LimitPages(1 << 20));
    }
    EXPECT_TRUE(store->Commit({{"userDataKey", big}}).ok());
    EXPECT_EQ(store->GetString("userDataKey"), big);
    EXPECT_TRUE(store->IntegrityOk());
    store.reset();
    if (tmpfs) hmtest::Unmount(dir.path());
}

TEST(StoreFaults, ReadOnlyFileIsUnwritable) {
    hmtest::TempDir dir("kv");
    const std::string db = dir / "save.db";
    MakeDatabase(db);
    if (!hmtest::MakeReadOnly(db)) GTEST_SKIP() << "cannot make a read-only file here";
    auto opened = KeyValueStore::OpenChecked(db);
    EXPECT_EQ(opened.problem, StoreProblem::Unwritable) << opened.error;
    hmtest::Unmount(db);
}

TEST(StoreFaults, WriterRunsTheNewestJobPerSlotInOrder) {
    std::vector<std::string> ran;
    std::atomic<bool> release{false};
    {
        engine::BackgroundWriter writer;
        writer.Submit("gate", [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ran.push_back("gate");
            return std::string();
        });
        for (int i = 1; i <= 3; ++i) {
            writer.Submit("record", [&ran, i] {
                ran.push_back("record" + std::to_string(i));
                return i == 3 ? std::string("disk on fire") : std::string();
            });
        }
        writer.Submit("backup", [&] {
            ran.push_back("backup");
            return std::string();
        });
        // The gate holds the thread, so record 1 may have been taken already or not; 2 never runs.
        release = true;
        writer.Wait();
        auto results = writer.TakeResults();
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.back().slot, "backup");
        bool failed = false;
        for (auto& r : results) failed |= r.slot == "record" && r.error == "disk on fire";
        EXPECT_TRUE(failed);
        EXPECT_TRUE(writer.TakeResults().empty());
        writer.Submit("last", [&] {
            ran.push_back("last");
            return std::string();
        });
    }  // the destructor runs what is still queued
    EXPECT_EQ(ran.front(), "gate");
    EXPECT_EQ(ran.back(), "last");
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "record2"), 0);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "record3"), 1);
}

TEST(StoreFaults, AtomicFileReplacesWholeAndReadsBounded) {
    hmtest::TempDir dir("kv");
    const std::string file = dir / "backup.json";
    std::string error;
    EXPECT_FALSE(engine::atomic_file::Read(file, error).has_value());
    EXPECT_EQ(error, "");  // missing is not an error
    EXPECT_EQ(engine::atomic_file::Write(file, "old"), "");
    EXPECT_EQ(engine::atomic_file::Write(file, std::string(5000, 'n')), "");
    EXPECT_EQ(engine::atomic_file::Read(file, error).value_or(""), std::string(5000, 'n'));
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    EXPECT_FALSE(engine::atomic_file::Read(file, error, 100).has_value());
    EXPECT_NE(error.find("100 bytes"), std::string::npos) << error;
    EXPECT_NE(engine::atomic_file::Write((dir / "no" / "such" / "f").string(), "x"), "");
    EXPECT_FALSE(engine::atomic_file::Read(dir.str(), error).has_value());  // a folder
    EXPECT_NE(error, "");
}

}  // namespace
