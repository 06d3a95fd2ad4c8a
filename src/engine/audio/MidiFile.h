#pragma once
// Writes a score as a standard MIDI file: format 0, one track, 480 ticks a quarter. The track sets the
// tempo, then each voice's program and volume (controller 7), then the notes; at one tick note-offs
// come before note-ons, so repeated notes sound again.

#include <string>

#include "engine/audio/Score.h"

namespace engine {

std::string WriteMidi(const Score& score);

}  // namespace engine
