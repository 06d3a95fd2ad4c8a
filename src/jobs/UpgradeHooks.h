#pragma once
// What the promote model asks of the models beside it (secretary, random events) without including
// them. Each entry is set by the answering feature's registration; until then the default beside it
// holds, and tests set entries to drive the model alone. Tasks go through GameHooks::AddTaskCount,
// the tutorial's step through StateHooks, windows and toasts through StateSink.

#include <functional>

struct UpgradeHooks {
    // The secretary's skill 3 (automatic promote speed-up) is in effect. Default: no.
    static inline std::function<bool()> boostInEffect;
    // Seconds one secretary pulse cuts (SecretaryProxy::GetUpgradeSpeedupSubTime). Default: the
    // secretary table's row 3.
    static inline std::function<int()> pulseSeconds;
    // The secretary's promote counters (SecretaryProxy::AddUpgradeSubTime). Default: none.
    static inline std::function<void(int seconds)> addUpgradeSubTime;
    // A start zeroes the secretary's seconds saved on the current promote. Default: nothing.
    static inline std::function<void()> resetLastUpgradeSecretaryData;
    // The secretary's end-of-promote line (SecretaryProxy::ShowUpgradeTalk). Default: nothing.
    static inline std::function<void()> showUpgradeTalk;
    // The random-event offer of a finished course (scene Promote, kind UPGRADE). Default: none.
    static inline std::function<void(int courseId)> offerRandomEvent;

    static bool BoostInEffect() { return boostInEffect && boostInEffect(); }
    static void AddUpgradeSubTime(int s) {
        if (addUpgradeSubTime) addUpgradeSubTime(s);
    }
    static void ResetLastUpgradeSecretaryData() {
        if (resetLastUpgradeSecretaryData) resetLastUpgradeSecretaryData();
    }
    static void ShowUpgradeTalk() {
        if (showUpgradeTalk) showUpgradeTalk();
    }
    static void OfferRandomEvent(int id) {
        if (offerRandomEvent) offerRandomEvent(id);
    }

    static void Reset() {
        boostInEffect = nullptr;
        pulseSeconds = nullptr;
        addUpgradeSubTime = nullptr;
        resetLastUpgradeSecretaryData = nullptr;
        showUpgradeTalk = nullptr;
        offerRandomEvent = nullptr;
    }
};
