#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "hm-kv-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = (dir_ / "sub" / "prefs.db").string();
    }
    void TearDown() override {
        KeyValueStore::SetDefault(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string path_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveCloseAndReopen) {
    std::string big(100 * 1024, 'x');
    big[5] = '\0';  // values are byte strings, not C strings
    {
        auto store = KeyValueStore::Open(path_);  // creates the missing folder too
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->HasKey("userDataKey"));
        EXPECT_EQ(store->GetString("userDataKey", "none"), "none");
        EXPECT_TRUE(store->SetString("userDataKey", "{\"a\":1}"));
        EXPECT_TRUE(store->SetString("userDataKey", "{\"a\":2}"));  // overwrite
        EXPECT_TRUE(store->SetString("big", big));
        EXPECT_TRUE(store->SetString("empty", ""));
        EXPECT_TRUE(store->SetString("gone", "1"));
        EXPECT_TRUE(store->DeleteKey("gone"));
        EXPECT_TRUE(store->DeleteKey("never-there"));
    }
    auto store = KeyValueStore::Open(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("userDataKey"), "{\"a\":2}");
    EXPECT_EQ(store->GetString("big"), big);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "fallback"), "");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(store->IntegrityOk());
}

TEST_F(KeyValueStoreTest, KeysAreDataNotSql) {
    auto store = KeyValueStore::Open(path_);
    ASSERT_TRUE(store);
    const std::string key = "x'); DROP TABLE kv; --";
    EXPECT_TRUE(store->SetString(key, "v"));
    EXPECT_TRUE(store->SetString("other", "w"));
    EXPECT_EQ(store->GetString(key), "v");
    EXPECT_EQ(store->GetString("other"), "w");
}

TEST_F(KeyValueStoreTest, OpenFailuresAreLoggedNotThrown) {
    engine::LogCapture log;
    fs::create_directories(dir_ / "adir");
    EXPECT_EQ(KeyValueStore::Open((dir_ / "adir").string()), nullptr);  // a folder, not a file

    std::ofstream((dir_ / "junk.db").string()) << std::string(4096, 'j');  // not a database
    EXPECT_EQ(KeyValueStore::Open((dir_ / "junk.db").string()), nullptr);
    EXPECT_GE(log.Count("key-value store"), 2u);
}

TEST_F(KeyValueStoreTest, DefaultStoreIsSetAndReset) {
    EXPECT_EQ(KeyValueStore::Default(), nullptr);
    KeyValueStore::SetDefault(KeyValueStore::Open(path_));
    ASSERT_NE(KeyValueStore::Default(), nullptr);
    EXPECT_TRUE(KeyValueStore::Default()->SetString("k", "v"));
    KeyValueStore::SetDefault(nullptr);
    EXPECT_EQ(KeyValueStore::Default(), nullptr);
}

// A child writes an increasing counter and acknowledges each write that returned true through a pipe;
// the parent kills it with SIGKILL in the middle of the loop. The file must open cleanly and hold the
// last acknowledged value, or the next one when that write had committed but its ack was not sent.
TEST_F(KeyValueStoreTest, KillDuringWriteLoopLeavesLastAcknowledgedValue) {
    const std::string payload(20 * 1024, 'p');  // big enough that a write spans several pages
    for (int round = 0; round < 3; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            auto store = KeyValueStore::Open(path_);
            if (!store) _exit(2);
            for (int i = 1;; ++i) {
                if (!store->SetString("counter", std::to_string(i) + ":" + payload)) _exit(3);
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        close(fds[1]);
        int last = 0;
        int got = 0;
        auto start = std::chrono::steady_clock::now();
        // Wait for a handful of acks (more each round), then kill mid-loop.
        while (got < 5 + round * 20 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            if (read(fds[0], &last, sizeof last) != sizeof last) break;
            ++got;
        }
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int value = 0;
        while (read(fds[0], &value, sizeof value) == sizeof value) last = value;  // acks sent before the kill
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited early with " << WEXITSTATUS(status);
        ASSERT_GT(last, 0);

        auto store = KeyValueStore::Open(path_);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->IntegrityOk());
        std::string stored = store->GetString("counter");
        int n = std::atoi(stored.substr(0, stored.find(':')).c_str());
        EXPECT_TRUE(n == last || n == last + 1) << "stored " << n << ", last acknowledged " << last;
        EXPECT_EQ(stored.substr(stored.find(':') + 1), payload);
    }
}

}  // namespace
