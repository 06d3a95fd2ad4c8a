#pragma once
// Gives a button its click sound. When it wakes it looks for a button on its own node and adds
// ClickSound to the button's click listeners; on a node without a button it does nothing. The UI
// frame puts one on every button it makes (UILayout::MakeButton).

#include <string>

#include "engine/core/Component.h"

class ButtonClickSound : public engine::Component {
public:
    HM_CLONEABLE(ButtonClickSound)
    static constexpr const char* kDefaultSound = "Auto_Click";

    std::string SoundName = kDefaultSound;
    void ClickSound() const;

protected:
    void Awake() override;
};
