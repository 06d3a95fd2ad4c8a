#pragma once
// The platform key-value store for strings, on SQLite: one database file in the user data folder,
// in WAL mode with synchronous=FULL (a write that returned success survives a crash or power cut).
// The write-ahead log is checkpointed every 100 pages and kept to at most 1 MB after a checkpoint.
//
// Every SetString is one transaction; Commit writes several keys in one transaction. A commit that
// finds the disk full rolls back, checkpoints and truncates the log (freeing its space) and reports
// Full, so the caller can try again later. The store is safe to use from two threads (the game's
// save writer commits on its own thread): every call holds the store's lock.
//
// Errors: SetString, DeleteKey, Flush and the plain GetString log them; Read and Commit return them
// for the caller to report (the save writer runs off the main thread and logs nothing itself).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/BackgroundWriter.h"

namespace engine {

// The outcome of a read: Failed is a read error (a damaged file, an I/O error), never "no value".
struct StoreRead {
    enum Status { Found, Missing, Failed };
    Status status = Missing;
    std::string value;
    std::string error;
};

// The outcome of a write.
struct StoreWrite {
    enum Status { Ok, Full, Failed };
    Status status = Ok;
    std::string error;
    bool ok() const { return status == Ok; }
};

// What OpenChecked found.
enum class StoreProblem {
    None,
    Damaged,     // not a database, unreadable, or it fails the quick check: move it aside
    Unwritable,  // the file or its folder cannot be written
    Busy,        // another program holds the database locked past the busy time-out
};

class KeyValueStore {
public:
    struct Opened;  // below

    // Opens (creating when needed) the database at `path`. On failure logs and returns null.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);
    // Opens the database at `path` and runs SQLite's quick check; says what is wrong, logs nothing.
    // A damaged database that still opens is returned too, so that what is readable can be saved.
    static Opened OpenChecked(const std::string& path);
    // Moves `path` and its -wal and -shm companions aside to `path` + ".damaged-YYYYMMDD-HHMMSS"
    // (local time). Returns the new name of the database, or "" with `error` set.
    static std::string MoveAside(const std::string& path, std::string& error);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    StoreRead Read(const std::string& key) const;
    bool SetString(const std::string& key, const std::string& value);  // false on a store error
    StoreWrite Commit(const std::vector<std::pair<std::string, std::string>>& entries);
    bool HasKey(const std::string& key) const;
    bool DeleteKey(const std::string& key);
    bool Flush();              // checkpoints the write-ahead log and truncates it
    bool IntegrityOk() const;  // runs SQLite's integrity check on the file; logs when it fails
    // The value of a read-only pragma such as "journal_mode" or "synchronous" ("" when unknown).
    std::string Pragma(const std::string& name) const;
    // Caps the database at `pages` pages (writes beyond fail as a full disk would).
    bool LimitPages(long pages);

    // The store's own writer thread (started on first use, drained before the store closes).
    BackgroundWriter& Writer() { return writer_; }

    // The store the game uses (opened by the app at start). Null until set.
    static KeyValueStore* Default();
    static void SetDefault(std::unique_ptr<KeyValueStore> store);

private:
    struct Impl;
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    BackgroundWriter writer_;  // declared last: it stops before the connection closes
};

struct KeyValueStore::Opened {
    std::unique_ptr<KeyValueStore> store;  // null when the file could not be opened at all
    StoreProblem problem = StoreProblem::None;
    std::string error;  // what went wrong, one line
};

}  // namespace engine
