// The save across whole runs of the program: a damaged database recovered with a word on the start
// screen, folders and files that cannot be written, one game per data folder, and the quit signals.
// The two-process cases run the built binary.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "App.h"
#include "DataFolderLock.h"
#include "core/save/UserData.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "support/LoopbackServers.h"
#include "support/PrivateMounts.h"
#include "support/TempDir.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

class SaveAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
        std::ofstream(settings) << R"({"timePageUrl": ")" << timePage.Url() << R"("})";
    }
    void TearDown() override { hmtest::Unmount(data); }

    std::vector<std::string> Args(std::vector<std::string> extra) const {
        std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--settings", settings.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    // Runs the program in-process; returns the exit code, `err` gets stderr.
    int Run(const std::vector<std::string>& extra, std::string& err) {
        ::testing::internal::CaptureStderr();
        int code = RunHousemates(Args(extra));
        err = ::testing::internal::GetCapturedStderr();
        return code;
    }
    // The record as stored under `key` in the data folder's database.
    std::optional<UserData> StoredRecord(const std::string& key = "userDataKey") const {
        auto store = engine::KeyValueStore::Open((data / "save.db").string());
        return store ? UserData::FromJson(store->GetString(key)) : std::nullopt;
    }
    std::optional<UserData> BackupFileRecord() const {
        std::string error;
        auto text = engine::atomic_file::Read((data / "save-backup.json").string(), error);
        return text ? UserData::FromJson(*text) : std::nullopt;
    }

    // Starts the built binary; its stderr goes to `errFile`.
    pid_t Spawn(const std::vector<std::string>& extra, const fs::path& errFile) const {
        std::vector<std::string> args = Args(extra);
        args.insert(args.begin(), kBinary);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        int rc = posix_spawn(&pid, kBinary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }
    // Waits until the running game has written its first record (it is past its load step).
    // The backup file is written when a start has loaded its record, after the quit signals are
    // caught; a file left by an earlier run says nothing of the new one, so spawns remove it first.
    bool WaitForFirstSave() const {
        for (int i = 0; i < 500; ++i) {
            if (fs::exists(data / "save-backup.json")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    static std::string ReadAll(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    const std::string kBinary = std::string(HM_BINARY_DIR) + "/housemates";
    TimePageServer timePage{{{"Date", "Sun, 27 Dec 2026 06:00:00 GMT"}}};
    hmtest::TempDir tmp{"saveapp"};
    const fs::path data = tmp / "data";
    const fs::path settings = tmp / "settings.json";
};

TEST_F(SaveAppTest, DamagedDatabaseIsRecoveredAndTheStartScreenSaysSo) {
    std::string err;
    ASSERT_EQ(Run({"--frames", "5", "--dt", "0.05"}, err), 0) << err;
    {
        std::fstream f(data / "save.db", std::ios::in | std::ios::out | std::ios::binary);
        f << "no database header here";
    }
    std::ofstream(tmp / "look.txt") << "advance 0.3\n"
                                       "expect-text #ToastItem(Clone)/ToastTipsText 存档已损坏，已从最近的备份恢复\n";
    EXPECT_EQ(Run({"--script", (tmp / "look.txt").string()}, err), 0) << err;
    int moved = 0;
    for (const auto& e : fs::directory_iterator(data)) {
        moved += e.path().filename().string().rfind("save.db.damaged-", 0) == 0;
    }
    EXPECT_EQ(moved, 1);
    auto record = StoredRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->SaveFlag, 1);
}

TEST_F(SaveAppTest, UnwritableSaveOrFolderStopsTheStart) {
    std::string err;
    ASSERT_EQ(Run({"--frames", "2"}, err), 0) << err;
    if (!hmtest::MakeReadOnly(data / "save.db")) GTEST_SKIP() << "cannot make a read-only file here";
    EXPECT_EQ(Run({"--frames", "2"}, err), 1);
    EXPECT_NE(err.find("the save database cannot be written: " + (data / "save.db").string()), std::string::npos)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    hmtest::Unmount(data / "save.db");

    ASSERT_TRUE(hmtest::MakeReadOnly(data));
    EXPECT_EQ(Run({"--frames", "2"}, err), 1);
    EXPECT_NE(err.find("the data folder " + data.string() + " cannot be written"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(SaveAppTest, ASecondGameOnTheFolderIsRefused) {
    fs::create_directories(data);
    std::string error;
    auto lock = DataFolderLock::Acquire(data, error);
    ASSERT_TRUE(lock) << error;
    std::string err;
    EXPECT_EQ(Run({"--frames", "2"}, err), 1);
    EXPECT_EQ(err, "housemates: the data folder " + data.string() + " is in use by another running game\n");
    lock.reset();
    EXPECT_EQ(Run({"--frames", "2"}, err), 0) << err;
}

// The binary twice on one folder: the second start is refused while the first plays on; then
// each quit signal ends a headless run cleanly, with its final save (the backup file is written at
// quit, so it matches the record only when the quit path ran).
TEST_F(SaveAppTest, TwoProcessesAndTheQuitSignals) {
    ASSERT_TRUE(fs::exists(kBinary)) << kBinary;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        fs::remove(data / "save-backup.json");
        pid_t game = Spawn({}, tmp / "game.err");
        ASSERT_GT(game, 0);
        ASSERT_TRUE(WaitForFirstSave());
        if (signal == SIGTERM) {
            pid_t second = Spawn({"--frames", "10"}, tmp / "second.err");
            int status = 0;
            ASSERT_EQ(waitpid(second, &status, 0), second);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
            EXPECT_EQ(ReadAll(tmp / "second.err"),
                      "housemates: the data folder " + data.string() + " is in use by another running game\n");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1300));  // a game tick or so
        ASSERT_EQ(kill(game, signal), 0);
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "signal " << signal << ": status " << status << "\n" << ReadAll(tmp / "game.err");
        auto record = StoredRecord();
        auto backup = BackupFileRecord();
        ASSERT_TRUE(record && backup) << signal;
        EXPECT_GE(record->gameCostTime, 1) << signal;
        EXPECT_EQ(record->ToJson(), backup->ToJson()) << signal;
    }

    // A script stops within a frame, also inside a day's advance (minutes of frames), saves, and
    // says it was cut short.
    std::ofstream(tmp / "long.txt") << "advance 86400\nadvance 86400\n";
    fs::remove(data / "save-backup.json");
    pid_t run = Spawn({"--script", (tmp / "long.txt").string()}, tmp / "script.err");
    ASSERT_TRUE(WaitForFirstSave());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(kill(run, SIGTERM), 0);
    auto signalled = std::chrono::steady_clock::now();
    int status = 0;
    ASSERT_EQ(waitpid(run, &status, 0), run);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(20));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(ReadAll(tmp / "script.err").find("script stopped by signal 15 before its end"), std::string::npos);
    auto record = StoredRecord();
    auto backup = BackupFileRecord();
    ASSERT_TRUE(record && backup);
    EXPECT_EQ(record->ToJson(), backup->ToJson());
}

}  // namespace
