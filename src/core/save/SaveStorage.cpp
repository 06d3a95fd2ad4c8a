/*
 * Opens the save database, replacing a damaged one, and holds what the load step and the player
 * are to learn of it. On damage, Open reads out the stored copies first, then moves the file aside
 * and makes a new one. The paths, salvaged texts and notices sit in one process-wide state, which
 * this file does not lock.
 */
#include "core/save/SaveStorage.h"

#include <filesystem>
#include <utility>

#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

struct StorageState {
    std::string backupFile;
    bool recovered = false;
    std::vector<std::string> salvaged;
    std::vector<std::string> notices;
};

StorageState& State() {
    static StorageState s;
    return s;
}

void Salvage(engine::KeyValueStore& damaged) {
    // The record comes before its backup, and both are kept as raw text without being parsed here.
    for (const std::string& key : {PlayerPrefsManager::userDataKey, PlayerPrefsManager::backupKey}) {
        engine::StoreRead r = damaged.Read(key);
        if (r.status == engine::StoreRead::Found && !r.value.empty()) State().salvaged.push_back(r.value);
    }
}

// SQLite writes a database's first page on its first commit, so a first start killed before that
// leaves an empty file and nothing else. With no log and no backup beside it, it never held a
// record: it is removed and made again, not reported as damage.
void DropNeverWritten(const std::filesystem::path& db, const std::filesystem::path& backup) {
    std::error_code ec;
    auto empty = [&](const std::filesystem::path& p) {
        return !std::filesystem::exists(p, ec) || (std::filesystem::is_regular_file(p, ec) &&
                                                   std::filesystem::file_size(p, ec) == 0);
    };
    // The error code is tested too, so a file whose size cannot be read is left in place.
    if (!std::filesystem::is_regular_file(db, ec) || std::filesystem::file_size(db, ec) != 0 || ec) return;
    // A non-empty write-ahead log may hold commits that have not reached the main file, so an
    // empty database beside one is not proof that nothing was saved.
    if (!empty(db.string() + "-wal") || std::filesystem::exists(backup, ec)) return;
    if (std::filesystem::remove(db, ec)) engine::Log::Info("SaveStorage: " + db.string() + " was never written; made anew");
}

}  // namespace

bool SaveStorage::Open(const std::filesystem::path& dataDir, std::string& error) {
    const std::string path = (dataDir / kDatabase).string();
    State().backupFile = (dataDir / kBackupFile).string();
    DropNeverWritten(path, State().backupFile);
    auto opened = engine::KeyValueStore::OpenChecked(path);
    if (opened.problem == engine::StoreProblem::Damaged) {
        engine::Log::Error("SaveStorage: " + opened.error);
        if (opened.store) Salvage(*opened.store);
        // The store is released before its file is moved, since an open handle can block a rename
        // on Windows.
        opened.store.reset();
        std::string moveError;
        std::string moved = engine::KeyValueStore::MoveAside(path, moveError);
        if (moved.empty()) {
            error = "the save database " + path + " is damaged and " + moveError;
            return false;
        }
        engine::Log::Error("SaveStorage: the damaged database was moved to " + moved +
                           "; a new one is made and filled from the newest valid copy");
        State().recovered = true;
        // Tried only once more: if this open also reports damage, the test below ends in "cannot
        // make a new save database".
        opened = engine::KeyValueStore::OpenChecked(path);
    }
    if (opened.problem != engine::StoreProblem::None) {
        error = opened.problem == engine::StoreProblem::Unwritable ? "the save database cannot be written: "
                : opened.problem == engine::StoreProblem::Busy ? "the save database is locked by another program: "
                                                              : "cannot make a new save database: ";
        error += opened.error;
        return false;
    }
    engine::KeyValueStore::SetDefault(std::move(opened.store));
    return true;
}

void SaveStorage::Close() {
    // Queued writes have to finish before the default store is dropped. With no store open the
    // wait is skipped, so Close may be called without a successful Open.
    if (engine::KeyValueStore* store = engine::KeyValueStore::Default()) store->Writer().Wait();
    engine::KeyValueStore::SetDefault(nullptr);
}

const std::string& SaveStorage::BackupFile() {
    return State().backupFile;
}
void SaveStorage::SetBackupFile(const std::string& path) {
    State().backupFile = path;
}
bool SaveStorage::Recovered() {
    return State().recovered;
}
const std::vector<std::string>& SaveStorage::Salvaged() {
    return State().salvaged;
}

void SaveStorage::Tell(const std::string& text) {
    State().notices.push_back(text);
}
std::vector<std::string> SaveStorage::TakeNotices() {
    // The queue is left empty, so a notice is handed out once.
    return std::exchange(State().notices, {});
}

void SaveStorage::Reset() {
    // The state object stays the same and only its contents are replaced, so references from
    // BackupFile and Salvaged remain valid but now show empty values.
    State() = StorageState{};
}
