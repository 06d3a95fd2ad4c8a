#include "core/audio/ButtonClickSound.h"

#include "core/audio/AudioManager.h"

void ButtonClickSound::ClickSound() const {
    AudioManager::instance().PlaySound(SoundName);
}
