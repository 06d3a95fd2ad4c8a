/*
 * Plays the component's sound when its button is clicked. SoundName is read at each click, so a
 * change after Awake still counts.
 */
#include "core/audio/ButtonClickSound.h"

#include "core/audio/AudioManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

void ButtonClickSound::Awake() {
    auto* button = node()->GetComponent<engine::Button>();
    if (!button) return;
    // The button holds the listener, so the handle is tested before this is used.
    engine::Handle<engine::Component> self(this);
    button->onClick.AddListener([this, self] {
        if (self) ClickSound();
    });
}

void ButtonClickSound::ClickSound() const {
    AudioManager::instance().PlaySound(SoundName);
}
