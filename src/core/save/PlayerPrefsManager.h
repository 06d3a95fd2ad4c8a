#pragma once
// Owner of the save record for the whole run: loads or creates it at boot, writes it behind the
// callers' backs, runs the one-second game tick with its day reset, and offers the money, diamond and
// vitality operations every feature uses.
//
// Saving is write-behind: Save() only marks the record dirty; a 0.1 s timer writes the whole record
// as JSON under "userDataKey" of the key-value store when it is dirty. The pending write is also
// made (and the store flushed) when the game loses focus, is paused or quits (WriteSaveToFile,
// OnApplicationQuit), so no change is lost at the end of a run. Failed writes are logged and retried.
//
// The last good record is kept: every record that loads is copied to "userDataKey_backup"; a stored
// text that cannot be read is kept under "userDataKey_unreadable" and the backup is loaded in its
// place. Only when neither gives a record does a new one start.
//
// There is no second, encrypted save-file store: the key-value store is the only one, and no
// password or key is kept in the code.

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
    static void DoSave();  // the save timer's action: writes the record when dirty
    // Writes a pending save and flushes the store. Init hooks it to the application's focus loss and
    // pause; the app calls OnApplicationQuit when it ends.
    static void WriteSaveToFile();
    static void OnApplicationQuit();

    // Arms the game tick: waits for NetTimeOK while the clock is not valid (the payload is ignored).
    static void StartSecondUpdate(const EventArgs& prams = {});
    static void secondUpdate();
    static void dayReset();

    // The reason texts are ignored.
    static void AddMoney(int addVal, const std::string& reason = "");
    static void AddDiamond(int addVal, const std::string& reason = "");
    static void SetMoney(int val);
    // Without overMax the result stays within 0..vitalityMax (the vitality model's MaxVal).
    static void AddVitality(int addVal, bool overMax, const std::string& reason = "");
    static inline int vitalityMax = 1;
    static void SetIsFirstLogin(bool value);

    static bool IsTickRunning();
    static void Reset();  // back to the placeholder record, timers and handlers of this class dropped
};
