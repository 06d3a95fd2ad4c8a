#pragma once
// A score in our small text notation, one statement a line ('#' at a line's start or after a space
// starts a comment):
//
//   tempo 132                          beats (quarter notes) a minute, 20..400; default 120
//   loop                               the piece repeats (music)
//   voice lead program 73 volume 100   a voice on the next free channel, General MIDI program 0..127
//   voice kit drums                    the drum channel (10); its notes are GM drum keys
//   lead: c5/8 e5/8 g5/4. r/4 c5+e5+g5/2
//   kit:  k36/4 k42/8 k42/8
//
// A note is a letter a..g, '#' or 'b', an octave -1..9 (c4 is middle C), or 'k' and a MIDI key
// 0..127; 'r' is a rest; '+' joins notes into a chord. '/N' sets the length (1, 2, 4, 8, 16 or 32 of
// a whole note), '.' makes it half as long again; a note without '/N' keeps its voice's last length
// (a quarter at first). '!V' after the length sets the velocity 1..127 (default 100). A '|' between
// tokens is a bar line for the reader and is skipped. A voice's lines follow on from each other.
// A bad line gives an error naming its line number.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ScoreVoice {
    std::string name;
    int channel = 0;  // 0..15; 9 is drums
    int program = 0;
    int volume = 100;
    int64_t at = 0;       // end of its last note, in ticks (parsing state)
    int lastLength = 0;   // ticks
};

struct ScoreNote {
    int64_t tick = 0;
    int64_t length = 0;
    int channel = 0;
    int key = 60;
    int velocity = 100;
};

struct Score {
    static constexpr int kTicksPerQuarter = 480;
    int tempo = 120;
    bool loop = false;
    std::vector<ScoreVoice> voices;
    std::vector<ScoreNote> notes;  // in start order

    int64_t LengthTicks() const;  // the end of the longest voice
    double Seconds(int64_t ticks) const { return static_cast<double>(ticks) * 60.0 / (tempo * kTicksPerQuarter); }
    double LengthSeconds() const { return Seconds(LengthTicks()); }
};

// Parses `text`; on a bad line returns false and sets `error` to "line N: ...".
bool ParseScore(const std::string& text, Score& score, std::string& error);

}  // namespace engine
