#pragma once
// The save's files in the data folder: save.db (the key-value store holding the record) and
// save-backup.json (the last good record, kept outside the database and written atomically).
//
// Open checks the database before the game uses it. One that cannot be opened or read, or that
// fails SQLite's quick check, is moved aside with a time stamp in its name (whatever could still be
// read from it is kept for the load step), and a new one is made; the save manager's load step then
// fills it from the newest valid copy and the player is told once. A database or folder that cannot
// be written is an error for the caller to report.
//
// Messages for the player (a recovered save, saving that fails) are queued here; the app shows them
// as toasts once the main canvas is up.

#include <filesystem>
#include <string>
#include <vector>

class SaveStorage {
public:
    static constexpr const char* kDatabase = "save.db";
    static constexpr const char* kBackupFile = "save-backup.json";

    // Opens `dataDir`/save.db as the default key-value store. False with `error` set to one line
    // when it cannot be written or a damaged one cannot be replaced.
    static bool Open(const std::filesystem::path& dataDir, std::string& error);
    // Waits for the store's writer and closes the store.
    static void Close();

    // The backup file's path ("" when no data folder was opened: the backup file is not written).
    static const std::string& BackupFile();
    static void SetBackupFile(const std::string& path);
    // True when Open replaced a damaged database.
    static bool Recovered();
    // What could still be read from the damaged database (its record and its backup), for the load.
    static const std::vector<std::string>& Salvaged();

    static void Tell(const std::string& text);  // queued for the player
    static std::vector<std::string> TakeNotices();

    static void Reset();  // forgets the paths, the recovery and the notices (not the store)
};
