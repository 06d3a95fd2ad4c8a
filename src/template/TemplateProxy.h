#pragma once
// The template feature's model: counts the game tick's seconds while the game runs. A real model
// keeps its state in its record under UserData (src/core/save/records) and asks for a save
// (PlayerPrefsManager::Save) on every change; this one keeps a plain counter so that copying the
// folder adds no save field.

class TemplateProxy {
public:
    static void SecondUpdate();  // the game tick's per-second call
    static int Seconds() { return seconds_; }
    static void Reset();

private:
    static inline int seconds_ = 0;
};
