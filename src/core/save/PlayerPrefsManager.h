#pragma once
// Owner of the save record for the whole run: loads or creates it at boot, writes it behind the
// callers' backs, runs the one-second game tick with its day reset (on the play clock, see
// Countdown.h: each played second once, time away never), and offers the money, diamond and
// vitality operations every feature uses.
//
// Saving is write-behind: Save() only marks the record dirty; a 0.1 s timer serialises the whole
// record as JSON on the main thread when it is dirty and hands the text to the store's writer thread,
// which commits it under "userDataKey" (one transaction, synchronous=FULL; a newer record waiting
// replaces an older one). Focus loss and pause hand the pending save over at once; quit (and the
// quit signals, through the app) also waits for the writer, so no change is lost at the end of a run.
// A failed write is logged and the player told once per failure streak; the record stays in memory
// and is written again (once a second while writes fail).
//
// The last good record is kept twice: under "userDataKey_backup" and in the backup file outside the
// database (SaveStorage), both written from a record that validated: at load, at most once a minute
// while playing, and at quit. A stored record is trusted only when it validates
// (UserData::FromValidJson); one that does not is kept under "userDataKey_unreadable" and the newest
// valid copy loads in its place (the backup key, the backup file, or what could be read from a
// damaged database). Only when no valid copy exists does a new record start. Every step is logged.
//
// There is no second, encrypted save-file store: the key-value store is the only one, and no
// password or key is kept in the code.

#include <filesystem>
#include <functional>
#include <string>

#include "core/events/ListenerManager.h"
#include "core/save/UserData.h"

class PlayerPrefsManager {
public:
    static inline UserData userData{};  // a placeholder (SaveFlag 0) until Init loads or creates the record
    static inline const std::string userDataKey = "userDataKey";
    static inline const std::string backupKey = "userDataKey_backup";
    static inline const std::string unreadableKey = "userDataKey_unreadable";
    static inline bool needSave = false;

    // The boot's load step: load or create the record, the feature models' Init (GameHooks), the save
    // timer, IsNewPlayer cleared, the game tick armed.
    static void Init();
    // Loads the stored record (or its backup) into userData; false when there is none.
    static bool GetSaveData();

    static void Save() { needSave = true; }
    static void DoSave();  // the save timer's action: hands the record to the writer when dirty
    // Hands a pending save to the writer at once. Init hooks it to the application's focus loss and
    // pause. The app calls OnApplicationQuit when it ends: the backup and the pending save are
    // written and waited for, and the store is checkpointed.
    static void WriteSaveToFile();
    static void OnApplicationQuit();
    // Run first by OnApplicationQuit, before the final save: what the game owes at a close is paid
    // (the reward popup's hook). Reset drops it.
    static inline std::function<void()> beforeQuit;

    // Arms the game tick: waits for NetTimeOK while the clock is not valid (the payload is ignored).
    static void StartSecondUpdate(const EventArgs& prams = {});
    static void CountPlaySeconds();  // the game tick: one secondUpdate per whole play second
    static void secondUpdate();
    static void dayReset();

    // The reason texts are ignored.
    static void AddMoney(int addVal, const std::string& reason = "");
    static void AddDiamond(int addVal, const std::string& reason = "");
    static void SetMoney(int val);
    // Where the coin ledger goes (see the `ledgerFile` setting); empty turns it off.
    static void SetLedgerFile(const std::filesystem::path& file);
    // One line into the ledger when it is on (item changes and owed rewards write theirs; each record
    // handed to the writer writes `save HASH`, the FNV-1a 64 of its text, so a reader can tell which
    // lines the stored record holds).
    static void LedgerLine(const std::string& line);
    static bool LedgerOn();
    // Without overMax the result stays within 0..vitalityMax (the vitality model's MaxVal).
    static void AddVitality(int addVal, bool overMax, const std::string& reason = "");
    static inline int vitalityMax = 1;
    static void SetIsFirstLogin(bool value);

    static bool IsTickRunning();
    static void Reset();  // back to the placeholder record, timers and handlers of this class dropped
};
