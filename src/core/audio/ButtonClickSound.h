#pragma once
// Gives a button its click sound: the button's click listener calls ClickSound.

#include <string>

class ButtonClickSound {
public:
    std::string SoundName = "Auto_Click";
    void ClickSound() const;
};
