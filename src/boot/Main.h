#pragma once
// The boot component. Main::Boot() puts the boot object into the scene (with its start background
// and, in debug builds, the log panel); when it starts, the boot runs:
//   engine settings -> content tables (CfgManager::Init, completion InitCfgCallback) -> FPS display
//   and log panel (debug) -> ads/analytics facade
//   tables loaded: save record load/create with the feature models' Inits in their fixed order
//   (GameHooks; the features register at Main::Boot, GameFeatures), the save timer, the game tick armed for the first valid clock -> tutorial
//   switch (CheckGuideAct) -> LoadCanvas
//   canvas up: the first windows in order (missing ones skipped with one log line), the house scene
//   after 1 s and the dress-up scene after 2 s (scaled), then the network-clock read (answered in a
//   later frame; the frames keep running while it waits).
// A content table that fails keeps the boot on the start background with the failure shown there;
// Status() then reads TablesFailed (the app turns it into its exit code).
// Focus gained re-reads the clock and restarts the travel and random-event ticks; focus lost sends
// the logout report and stops them.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

enum class BootStatus {
    NotStarted,  // no boot object yet, or it has not started
    LoadingTables,
    TablesFailed,  // a content table or house document is missing or broken: the boot stops on the start background
    Loading,       // canvas and first windows up: the loading window runs
    Playing,       // the player left the loading window (GameInitLoadingOk)
};

struct BootOptions {
    bool quitOnTableFailure = false;  // ask the application to quit when the tables fail (headless runs)
};

class Main : public engine::Component {
public:
    static constexpr const char* kCanvasAddress = "Assets/AddressableAsset/Views/MainCanvas.prefab";
    static constexpr const char* kHouseSceneAddress =
        "Assets/AddressableAsset/Views/House/Prefab/HouseScene.prefab";
    static constexpr const char* kDecorateSceneAddress =
        "Assets/AddressableAsset/Views/Decorate/DecorateScene.prefab";

    static inline Main* instance = nullptr;
    static inline bool IsInit = false;

    engine::Node* StartBGobj = nullptr;  // the start background, shown until the loading window starts
    engine::Node* logInGame = nullptr;   // the on-screen log panel (Debug and isShowEventLog)
    engine::Node* canvas = nullptr;      // the main canvas once it is up

    // The one entry point: the boot object (a scene root named "Main"); the boot runs when it starts.
    static Main* Boot(const BootOptions& options = {});
    // Addresses from the settings: "userAgreementUrl" and "privacyPolicyUrl" (kept when absent).
    static void Configure(const nlohmann::json& settings);
    static const std::string& AgreementUrl();
    static const std::string& PrivacyUrl();

    static void HideStartBackground();  // the boot object's start background, when there is one

    static BootStatus Status() { return status_; }
    static bool Failed() { return status_ == BootStatus::TablesFailed; }
    // A content file the game cannot run without failed (a table, a house document): the boot
    // stops on the start background, brought over every window, with `heading` and the message
    // (which names the file and what is wrong in it); a headless run quits.
    static void FailContent(const std::string& heading, const std::string& message);
    static const std::string& FailureMessage() { return failure_; }

    void InitCfgCallback();
    void CheckGuideAct();
    void LoadCanvas();
    void LoadHouseScene();
    void LoadDecorateScene();

    // The boot's own state; GameReset::Run resets it with everything else.
    static void Reset();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void OnCanvasLoaded(engine::Node* root);
    void OpenFirstWindows();
    void LoadScene(const char* address, const char* what);
    void FailTables(const std::string& message);
    void WireCalls();

    static inline BootStatus status_ = BootStatus::NotStarted;
    static inline bool focused_ = true;  // the last focus change was a gain
    static inline std::string failure_;
    static inline BootOptions options_;
};
