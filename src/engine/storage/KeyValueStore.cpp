#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

// One connection and its prepared statements. Every statement runs in autocommit mode, so each
// SetString or DeleteKey is a transaction of its own.
struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;

    ~Impl() {
        for (sqlite3_stmt* s : {get, set, del}) sqlite3_finalize(s);
        if (db) sqlite3_close_v2(db);
    }

    bool Fail(const std::string& what) const {
        Log::Error("key-value store: " + what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
        return false;
    }

    bool Exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
        Log::Error(std::string("key-value store: ") + sql + ": " + (err ? err : "error"));
        sqlite3_free(err);
        return false;
    }

    bool Prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK ||
               Fail("prepare");
    }

    // Runs a statement bound to `key` (and `value`), stepping once. Returns the step result.
    int Step(sqlite3_stmt* s, const std::string& key, const std::string* value = nullptr) const {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) sqlite3_bind_text(s, 2, value->data(), static_cast<int>(value->size()), SQLITE_STATIC);
        return sqlite3_step(s);
    }
};

namespace {
std::unique_ptr<KeyValueStore>& DefaultStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    auto impl = std::make_unique<Impl>();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &impl->db, flags, nullptr) != SQLITE_OK) {
        impl->Fail("cannot open " + path);
        return nullptr;
    }
    sqlite3_busy_timeout(impl->db, 2000);
    // WAL with a full sync on every commit: a write that returned true survives a crash or power cut.
    bool ok =
        impl->Exec("PRAGMA journal_mode=WAL") && impl->Exec("PRAGMA synchronous=FULL") &&
        impl->Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)") &&
        impl->Prepare("SELECT value FROM kv WHERE key = ?1", &impl->get) &&
        impl->Prepare(
            "INSERT INTO kv (key, value) VALUES (?1, ?2) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            &impl->set) &&
        impl->Prepare("DELETE FROM kv WHERE key = ?1", &impl->del);
    if (!ok) {
        Log::Error("key-value store: cannot use " + path);
        return nullptr;
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    int rc = impl_->Step(impl_->get, key);
    std::string out = fallback;
    if (rc == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(impl_->get, 0));
        out.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(impl_->get, 0)));
    } else if (rc != SQLITE_DONE) {
        impl_->Fail("read " + key);
    }
    sqlite3_reset(impl_->get);
    return out;
}

bool KeyValueStore::HasKey(const std::string& key) const {
    int rc = impl_->Step(impl_->get, key);
    sqlite3_reset(impl_->get);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->Fail("read " + key);
    return rc == SQLITE_ROW;
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    int rc = impl_->Step(impl_->set, key, &value);
    sqlite3_reset(impl_->set);
    sqlite3_clear_bindings(impl_->set);  // the value was bound without a copy
    return rc == SQLITE_DONE || impl_->Fail("write " + key);
}

bool KeyValueStore::DeleteKey(const std::string& key) {
    int rc = impl_->Step(impl_->del, key);
    sqlite3_reset(impl_->del);
    return rc == SQLITE_DONE || impl_->Fail("delete " + key);
}

bool KeyValueStore::Flush() {
    return impl_->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

bool KeyValueStore::IntegrityOk() const {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(impl_->db, "PRAGMA integrity_check", -1, &s, nullptr) != SQLITE_OK) {
        return impl_->Fail("integrity check");
    }
    bool ok = sqlite3_step(s) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
    sqlite3_finalize(s);
    if (!ok) Log::Error("key-value store: integrity check failed");
    return ok;
}

KeyValueStore* KeyValueStore::Default() {
    return DefaultStore().get();
}
void KeyValueStore::SetDefault(std::unique_ptr<KeyValueStore> store) {
    DefaultStore() = std::move(store);
}

}  // namespace engine
