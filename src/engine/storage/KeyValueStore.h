#pragma once
// The platform key-value store for strings, on SQLite: one database file in the user data folder.
// Every SetString is one transaction (WAL, synchronous=FULL). Errors are logged, never thrown.

#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
public:
    // Opens (creating when needed) the database at `path`. On failure logs and returns null.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool SetString(const std::string& key, const std::string& value);  // false on a store error
    bool HasKey(const std::string& key) const;
    bool DeleteKey(const std::string& key);
    bool Flush();              // checkpoints the write-ahead log
    bool IntegrityOk() const;  // runs SQLite's integrity check on the file; logs when it fails

    // The store the game uses (opened by the app at start). Null until set.
    static KeyValueStore* Default();
    static void SetDefault(std::unique_ptr<KeyValueStore> store);

private:
    struct Impl;
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
