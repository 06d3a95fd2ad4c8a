/*
 * Keeps string pairs in a single SQLite table through one connection and three prepared
 * statements. OpenChecked sets up the connection, creates the table, prepares the statements and
 * checks the file before handing out a store. After that each read or write takes the mutex, binds
 * and steps a statement, then resets it for the next caller. Plain getters and setters are built
 * on Read and Commit and add the logging, so those two stay silent.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Another program's lock is waited for this long; the save writer tries again on its next pass.
constexpr int kBusyTimeoutMs = 500;
// The log is checkpointed every 100 pages and cut back to 1 MB after a checkpoint, so it stays
// small however long the game runs (the default lets it reach about 4 MB).
constexpr const char* kSetup[] = {
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=FULL",
    "PRAGMA wal_autocheckpoint=100",
    "PRAGMA journal_size_limit=1048576",
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
};

// Extended codes carry the basic code in their low byte: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is 5,
// SQLITE_BUSY. SQLITE_OK also lands in the default, so the answer has meaning for failed codes
// only.
StoreProblem ProblemOf(int code) {
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return StoreProblem::Unwritable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreProblem::Busy;
        default:
            return StoreProblem::Damaged;
    }
}

}  // namespace

// One connection and its prepared statements, used under `mutex` only.
struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;
    mutable std::mutex mutex;

    ~Impl() {
        // Statements go before their connection. Finalizing a null one does nothing, so an Impl
        // that was only partly set up can be destroyed too.
        for (sqlite3_stmt* s : {get, set, del}) sqlite3_finalize(s);
        if (db) sqlite3_close_v2(db);
    }

    // SQLite keeps just the latest error per connection, so read it before making another call on
    // the same connection.
    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }

    // Returning false lets a caller log and fail in a single expression, as DeleteKey does.
    bool Fail(const std::string& what) const {
        Log::Error("key-value store: " + what + ": " + Error());
        return false;
    }

    // Runs one statement; on failure returns its result code and sets `error`.
    int Exec(const char* sql, std::string& error) {
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
        // SQLite allocates the message, so it is copied here and then released with sqlite3_free,
        // which accepts null.
        if (rc != SQLITE_OK) error = std::string(sql) + ": " + (err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        return rc;
    }

    bool ExecLogged(const char* sql) {
        std::string error;
        if (Exec(sql, error) == SQLITE_OK) return true;
        Log::Error("key-value store: " + error);
        return false;
    }

    int Prepare(const char* sql, sqlite3_stmt** out) {
        // The flag tells SQLite that the statement will be kept for long and reused often.
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    }

    // Runs a statement bound to `key` (and `value`), stepping once. Returns the step result.
    int Step(sqlite3_stmt* s, const std::string& key, const std::string* value = nullptr) const {
        // A statement that has been stepped must be reset before new values can be bound.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // The value is not copied, so the caller's string must stay alive and unchanged until the
        // bindings are cleared. The statement is left unreset on return, because Read still needs
        // its row; each caller resets it afterwards.
        if (value) sqlite3_bind_text(s, 2, value->data(), static_cast<int>(value->size()), SQLITE_STATIC);
        return sqlite3_step(s);
    }

    // The first row of a one-column query ("" when there is none); `rc` gets the step result.
    std::string QueryText(const std::string& sql, int& rc) const {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        std::string out;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(s);
            if (rc == SQLITE_ROW) {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                // Copied out now, since finalizing the statement frees the text.
                out = text ? text : "";
            }
        }
        sqlite3_finalize(s);
        return out;
    }
};

namespace {

// SQLite's quick check: "" when the file is sound, else its first findings on one line.
std::string QuickCheck(sqlite3* db, int& code) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(3)", -1, &s, nullptr);
    std::string found;
    // Each row sets rc back to SQLITE_OK to keep the loop going, so it ends with SQLITE_DONE or an
    // error. A failed prepare skips it altogether.
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string line = text ? text : "";
        if (line != "ok") found += (found.empty() ? "" : "; ") + line;
        rc = SQLITE_OK;
    }
    // Callers get SQLITE_OK for a check that ran to its end, even if it found damage; the returned
    // text tells those apart.
    code = rc == SQLITE_DONE ? SQLITE_OK : rc;
    if (rc != SQLITE_DONE && found.empty()) found = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    for (char& c : found) c = c == '\n' ? ' ' : c;
    return found;
}

// The holder is created on first use, so it does not depend on the order in which globals are set
// up.
std::unique_ptr<KeyValueStore>& DefaultStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying impl_ needs the full Impl type, which the header only declares.
KeyValueStore::~KeyValueStore() = default;

KeyValueStore::Opened KeyValueStore::OpenChecked(const std::string& path) {
    Opened out;
    auto fail = [&](StoreProblem problem, const std::string& error) {
        out.problem = problem;
        out.error = error;
        return std::move(out);
    };
    std::error_code ec;
    auto parent = fs::path(path).parent_path();
    // A failure is not reported here; opening the database below then fails and says why.
    if (!parent.empty()) fs::create_directories(parent, ec);
    // SQLite would accept a zero-length file as a new database and so hide lost data. A missing
    // file is not a regular file, so it passes and gets created.
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec) {
        return fail(StoreProblem::Damaged, path + " is empty");  // we never leave a database empty
    }

    auto impl = std::make_unique<Impl>();
    int rc = sqlite3_open_v2(path.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(ProblemOf(rc), "cannot open " + path + ": " + impl->Error());
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, kBusyTimeoutMs);
    // SQLite may quietly open a file read-only when writing is not permitted, so a successful open
    // proves too little.
    if (sqlite3_db_readonly(impl->db, "main") == 1) {
        return fail(StoreProblem::Unwritable, path + " cannot be written");
    }
    std::string error;
    // Opening does not read the file yet, so one that is not a database is first noticed here. The
    // table must also exist before the statements below can be prepared.
    for (const char* sql : kSetup) {
        if ((rc = impl->Exec(sql, error)) != SQLITE_OK) return fail(ProblemOf(rc), path + ": " + error);
    }
    for (auto [sql, stmt] : {std::pair{"SELECT value FROM kv WHERE key = ?1", &impl->get},
                             std::pair{"INSERT INTO kv (key, value) VALUES (?1, ?2) "
                                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                       &impl->set},
                             std::pair{"DELETE FROM kv WHERE key = ?1", &impl->del}}) {
        if ((rc = impl->Prepare(sql, stmt)) != SQLITE_OK) {
            return fail(ProblemOf(rc), path + ": " + impl->Error());
        }
    }
    int checkCode = SQLITE_OK;
    std::string check = QuickCheck(impl->db, checkCode);
    // A locked file says nothing about its health, so no store is returned. Damage found by the
    // check is different: the store goes out together with the problem.
    if (ProblemOf(checkCode) == StoreProblem::Busy) return fail(StoreProblem::Busy, path + ": " + check);
    out.store.reset(new KeyValueStore(std::move(impl)));
    if (!check.empty()) {
        out.problem = StoreProblem::Damaged;
        out.error = path + " fails the quick check: " + check;
    }
    return out;
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path) {
    Opened opened = OpenChecked(path);
    // Damage counts as failure here: a store that came with a problem is closed when opened goes
    // out of scope.
    if (opened.problem == StoreProblem::None) return std::move(opened.store);
    Log::Error("key-value store: " + opened.error);
    return nullptr;
}

std::string KeyValueStore::MoveAside(const std::string& path, std::string& error) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string target = path + ".damaged-" + stamp;
    std::error_code ec;
    // A second move within the same second gets "-2" at the end, the next "-3", so earlier copies
    // are kept.
    for (int n = 2; fs::exists(target, ec); ++n) target = path + ".damaged-" + stamp + "-" + std::to_string(n);
    // SQLite finds the companions by name, so each suffix goes after the new name. The -wal file
    // can hold commits that are not in the main file yet.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        fs::rename(path + suffix, target + suffix, ec);
        if (ec) {
            error = "cannot move " + path + suffix + " aside: " + ec.message();
            return "";
        }
    }
    return target;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    StoreRead r = Read(key);
    if (r.status == StoreRead::Failed) Log::Error("key-value store: " + r.error);
    // The fallback covers both a missing key and a failed read; use Read where the two must be
    // told apart.
    return r.status == StoreRead::Found ? r.value : fallback;
}

StoreRead KeyValueStore::Read(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    StoreRead out;
    int rc = impl_->Step(impl_->get, key);
    if (rc == SQLITE_ROW) {
        out.status = StoreRead::Found;
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(impl_->get, 0));
        // The byte count is asked for after the text, as SQLite advises, and keeps any zero bytes
        // inside the value.
        out.value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(impl_->get, 0)));
    } else if (rc != SQLITE_DONE) {
        out.status = StoreRead::Failed;
        out.error = "read " + key + ": " + impl_->Error();
    }
    // Only after the copy, because the reset invalidates the text. It also ends the read, which
    // could otherwise hold back a checkpoint.
    sqlite3_reset(impl_->get);
    return out;
}

bool KeyValueStore::HasKey(const std::string& key) const {
    StoreRead r = Read(key);
    if (r.status == StoreRead::Failed) Log::Error("key-value store: " + r.error);
    return r.status == StoreRead::Found;
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    StoreWrite w = Commit({{key, value}});
    if (!w.ok()) Log::Error("key-value store: write " + key + ": " + w.error);
    return w.ok();
}

StoreWrite KeyValueStore::Commit(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::lock_guard lock(impl_->mutex);
    StoreWrite out;
    std::string error;
    // IMMEDIATE takes the write lock at once, so another writer's lock shows up here and not
    // halfway through the entries.
    int rc = impl_->Exec("BEGIN IMMEDIATE", error);
    // The first failure ends the loop and skips the COMMIT, so either all entries are stored or
    // none. An empty list succeeds.
    for (size_t i = 0; rc == SQLITE_OK && i < entries.size(); ++i) {
        int step = impl_->Step(impl_->set, entries[i].first, &entries[i].second);
        sqlite3_clear_bindings(impl_->set);  // the value was bound without a copy
        if (step != SQLITE_DONE) {
            rc = step;
            error = "write " + entries[i].first + ": " + impl_->Error();
        }
        sqlite3_reset(impl_->set);
    }
    if (rc == SQLITE_OK) rc = impl_->Exec("COMMIT", error);
    if (rc == SQLITE_OK) return out;
    // After some errors, a full disk among them, SQLite may have rolled back by itself, and a
    // failed BEGIN opened nothing. Autocommit is off only while a transaction is still open.
    if (!sqlite3_get_autocommit(impl_->db)) {
        std::string ignored;
        impl_->Exec("ROLLBACK", ignored);
    }
    out.error = error;
    out.status = StoreWrite::Failed;
    // This comes after the rollback because a checkpoint cannot run inside an open write
    // transaction.
    if ((rc & 0xff) == SQLITE_FULL) {
        out.status = StoreWrite::Full;
        std::string ignored;
        impl_->Exec("PRAGMA wal_checkpoint(TRUNCATE)", ignored);  // gives the log's space back
    }
    return out;
}

bool KeyValueStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    int rc = impl_->Step(impl_->del, key);
    sqlite3_reset(impl_->del);
    // Deleting a key that does not exist also ends in SQLITE_DONE and counts as success.
    return rc == SQLITE_DONE || impl_->Fail("delete " + key);
}

bool KeyValueStore::Flush() {
    std::lock_guard lock(impl_->mutex);
    return impl_->ExecLogged("PRAGMA wal_checkpoint(TRUNCATE)");
}

bool KeyValueStore::IntegrityOk() const {
    std::lock_guard lock(impl_->mutex);
    int rc = 0;
    std::string result = impl_->QueryText("PRAGMA integrity_check", rc);
    // A sound file yields the single row "ok". Otherwise the first row is a finding, and only that
    // one is logged.
    if (rc == SQLITE_ROW && result == "ok") return true;
    Log::Error("key-value store: integrity check failed: " + (rc == SQLITE_ROW ? result : impl_->Error()));
    return false;
}

std::string KeyValueStore::Pragma(const std::string& name) const {
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return "";
    }
    std::lock_guard lock(impl_->mutex);
    int rc = 0;
    return impl_->QueryText("PRAGMA " + name, rc);
}

bool KeyValueStore::LimitPages(long pages) {
    std::lock_guard lock(impl_->mutex);
    // SQLite does not lower the limit below the database's present size.
    return impl_->ExecLogged(("PRAGMA max_page_count=" + std::to_string(pages)).c_str());
}

KeyValueStore* KeyValueStore::Default() {
    // The pointer is borrowed and is valid until SetDefault replaces the store.
    return DefaultStore().get();
}
void KeyValueStore::SetDefault(std::unique_ptr<KeyValueStore> store) {
    // A store that was set before is destroyed here, which first runs its writer's queued jobs.
    DefaultStore() = std::move(store);
}

}  // namespace engine
