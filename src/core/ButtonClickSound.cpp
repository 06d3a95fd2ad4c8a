/*
 * Plays the sound named by SoundName through the shared AudioManager.
 */
#include "core/ButtonClickSound.h"

#include "core/AudioManager.h"

void ButtonClickSound::ClickSound() const {
    AudioManager::instance().PlaySound(SoundName);
}
