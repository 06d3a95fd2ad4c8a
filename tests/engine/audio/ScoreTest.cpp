// The score notation, the MIDI writer and the synthesiser's rendering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/MidiFile.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

using engine::ParseScore;
using engine::Score;

namespace {

// For scores that should be valid: a parse error fails the calling test with its message but does
// not stop it.
Score Parse(const std::string& text) {
    Score s;
    std::string error;
    EXPECT_TRUE(ParseScore(text, s, error)) << error;
    return s;
}

TEST(ScoreTest, NotesRestsLengthsChordsAndDrums) {
    Score s = Parse(
        "# a comment\n"
        "tempo 90\n"
        "loop\n"
        "voice lead program 73 volume 90   # flute\n"
        "voice kit drums\n"
        "voice bass program 32\n"
        "lead: c4/8 c#4 r/4 eb5/4. | c4+e4+g4/2!60\n"
        "lead: a-1/16 g9/32\n"
        "kit: k36/4 k42\n"
        "bass: b3\n");
    EXPECT_EQ(s.tempo, 90);
    EXPECT_TRUE(s.loop);
    ASSERT_EQ(s.voices.size(), 3u);
    EXPECT_EQ(s.voices[0].channel, 0);
    EXPECT_EQ(s.voices[0].program, 73);
    EXPECT_EQ(s.voices[0].volume, 90);
    // Channels count from 0 here, so 9 is the percussion channel of General MIDI. Drums take it
    // without using up a melodic number, which is why the bass gets 1.
    EXPECT_EQ(s.voices[1].channel, 9);  // drums
    EXPECT_EQ(s.voices[2].channel, 1);  // the next free channel
    // lead: 240 + 240 + rest 480 + dotted 720 + chord 960, then 120 + 60 (the second line follows on).
    EXPECT_EQ(s.voices[0].at, 240 + 240 + 480 + 720 + 960 + 120 + 60);
    // The longest voice sets the length: the lead reaches 2820 ticks, the kit 960 and the bass
    // 480.
    EXPECT_EQ(s.LengthTicks(), s.voices[0].at);
    struct Want {
        int64_t tick, length;
        int channel, key, velocity;
    };
    // Sorted by tick, with ties in the order of the voices. A key is 12 * (octave + 1) plus the
    // semitone, so eb5 is 72 + 3 = 75 and a-1 is 9. A note without a length takes the previous
    // one, as c#4 takes the eighth, and a voice starts with quarters, as b3 shows. The velocity
    // !60 covers its whole chord but not the notes after it.
    std::vector<Want> want = {
        {0, 240, 0, 60, 100},    {0, 480, 9, 36, 100},  {0, 480, 1, 59, 100},  {240, 240, 0, 61, 100},
        {480, 480, 9, 42, 100},  {960, 720, 0, 75, 100}, {1680, 960, 0, 60, 60}, {1680, 960, 0, 64, 60},
        {1680, 960, 0, 67, 60},  {2640, 120, 0, 9, 100}, {2760, 60, 0, 127, 100},
    };
    ASSERT_EQ(s.notes.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.notes[i].tick, want[i].tick);
        EXPECT_EQ(s.notes[i].length, want[i].length);
        EXPECT_EQ(s.notes[i].channel, want[i].channel);
        EXPECT_EQ(s.notes[i].key, want[i].key);
        EXPECT_EQ(s.notes[i].velocity, want[i].velocity);
    }
    // 2820 ticks at 480 a quarter are 5.875 quarters, or about 3.92 s at 90 a minute.
    EXPECT_NEAR(s.LengthSeconds(), 2820.0 / 480 * 60 / 90, 1e-9);
}

TEST(ScoreTest, ABadLineIsNamedByItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::string head = "voice a program 1\n";
    // Errors are compared in full, so the wording is part of the contract. Blank lines count
    // towards the number, as the second case shows. Lengths fail in two ways: 64 is out of range,
    // while 3 is in range but not a power of two. The note g#9 is well formed but works out at 120
    // + 8 = 128, one above the top key. A score with only rests counts as empty, and that error
    // names no line because it concerns the whole text.
    for (const Case& c : std::vector<Case>{
             {"tempo 500\n", "line 1: the tempo must be 20..400, not '500'"},
             {"\nvoice a program 128\n", "line 2: a program must be 0..127, not '128'"},
             {"voice a colour 3\n", "line 1: unknown voice setting 'colour'"},
             {"voice a\nvoice a\n", "line 2: voice 'a' is declared twice"},
             {"b: c4\n", "line 1: unknown voice 'b'"},
             {"voice a\na: h4\n", "line 2: unknown note 'h4'"},
             {"voice a\na: c4/3\n", "line 2: a length must be 1, 2, 4, 8, 16 or 32, not 3"},
             {"voice a\na: c4/64\n", "line 2: a length must be 1..32, not '64'"},
             {"voice a\na: c4 c10\n", "line 2: an octave must be -1..9, not '10'"},
             {"voice a\na: g#9\n", "line 2: note 'g#9' is outside 0..127"},
             {"voice a\na: k128\n", "line 2: a key must be 0..127, not '128'"},
             {"voice a\na: c4!0\n", "line 2: a velocity must be 1..127, not '0'"},
             {"voice a\na: c4\ntempo 90\n", "line 3: the tempo comes before the notes"},
             {"voice a\na: c4+\n", "line 2: empty note"},
             {"voice a\nplay a\n", "line 2: unknown statement 'play'"},
             {"voice a\n", "the score has no notes"},
             {"voice a\na: r/1 r/1 r/1\n", "the score has no notes"},
         }) {
        Score s;
        std::string error;
        EXPECT_FALSE(ParseScore(c.text, s, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string longScore = "voice a\n";
    for (int i = 0; i < 2001; ++i) longScore += "a: c4/1\n";
    Score s;
    std::string error;
    EXPECT_FALSE(ParseScore(longScore, s, error));
    EXPECT_EQ(error, "line 2002: the score is longer than 2000 bars");
}

// Builds the string byte by byte because MIDI data is full of zeros, and a plain literal would be
// cut short at the first one.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

TEST(MidiFileTest, WritesAKnownSmallFile) {
    // A quarter rest and an eighth note at 100 beats a minute: both deltas need two bytes.
    Score s = Parse("tempo 100\nvoice a program 5\na: r/4 c4/8\n");
    // The header gives format 0, one track and 0x01e0 = 480 ticks a quarter; 0x1c is the 28 bytes
    // of events that follow. Delta times hold seven bits a byte, with the top bit set on all but
    // the last: 480 = 3 * 128 + 96 becomes 83 60, and 240 = 128 + 112 becomes 81 70.
    std::string want = "MThd" + Bytes({0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xe0}) + "MTrk" + Bytes({0, 0, 0, 0x1c}) +
                       Bytes({0x00, 0xff, 0x51, 0x03, 0x09, 0x27, 0xc0,  // 600000 us a quarter
                              0x00, 0xc0, 0x05,                          // program 5
                              0x00, 0xb0, 0x07, 0x64,                    // volume 100
                              0x83, 0x60, 0x90, 0x3c, 0x64,              // 480 ticks on: note on
                              0x81, 0x70, 0x80, 0x3c, 0x00,              // 240 ticks on: note off
                              0x00, 0xff, 0x2f, 0x00});
    EXPECT_EQ(engine::WriteMidi(s), want);
}

TEST(MidiFileTest, ARepeatedNoteEndsBeforeItSoundsAgainAndTheTrackKeepsItsLastRest) {
    Score s = Parse("voice a\na: c4/8 c4/8 r/4\n");
    std::string midi = engine::WriteMidi(s);
    // The first note ends at tick 240, just where the second begins. The note off is written first
    // and the note on follows with a delta of 0; the other way round, the off would silence the
    // new note. The final 83 60 delays the end of the track by 480 ticks, so the closing rest
    // still counts towards its length.
    std::string tail = Bytes({0x81, 0x70, 0x80, 0x3c, 0x00, 0x00, 0x90, 0x3c, 0x64, 0x81, 0x70, 0x80, 0x3c, 0x00,
                              0x83, 0x60, 0xff, 0x2f, 0x00});
    // Without this check a shorter result would make the subtraction below wrap round to a huge
    // position.
    ASSERT_GE(midi.size(), tail.size());
    EXPECT_EQ(midi.substr(midi.size() - tail.size()), tail);
}

class SynthTest : public ::testing::Test {
protected:
    // The font override is global, so it is lifted even when a test has failed part way.
    void TearDown() override { engine::Synth::OverrideSoundFont(std::nullopt); }
};

// Renders a different score on another program in between, so that notes or settings left in the
// synthesiser would make the two chimes differ.
TEST_F(SynthTest, RendersTheSameSamplesEveryTime) {
    if (!engine::Synth::SoundFont()) GTEST_SKIP() << "no General MIDI sound font on this machine";
    Score chime = Parse("tempo 120\nvoice g program 9\nvoice kit drums\ng: e6/16 b6/8\nkit: k76/16\n");
    Score other = Parse("voice b program 33\nb: c2/4\n");
    std::vector<int16_t> first, between, second;
    std::string error;
    ASSERT_TRUE(engine::Synth::Render(chime, first, error)) << error;
    ASSERT_TRUE(engine::Synth::Render(other, between, error)) << error;  // leaves nothing behind
    ASSERT_TRUE(engine::Synth::Render(chime, second, error)) << error;
    EXPECT_EQ(first, second);
    // The notes last 0.375 s; the tail dies away within a second after them.
    size_t frames = first.size() / 2;
    // Samples alternate between left and right, so a frame is two of them. The upper bound of 1.4
    // s is the 0.375 s of notes plus about a second for the tail.
    EXPECT_GE(frames, static_cast<size_t>(0.375 * engine::Synth::kRate));
    EXPECT_LE(frames, static_cast<size_t>(1.4 * engine::Synth::kRate));
    int peak = 0;
    // Widened to int before taking the magnitude, as 32768 does not fit in 16 bits.
    for (int16_t v : first) peak = std::max(peak, std::abs(int{v}));
    EXPECT_GT(peak, 1000);  // it sounds
}

TEST_F(SynthTest, WithoutASoundFontNothingRendersAndOneLineIsLogged) {
    engine::LogCapture log;
    engine::Synth::OverrideSoundFont(std::string("/nonexistent/font.sf2"));
    // An override that names no file gives no font, rather than falling back to an installed one.
    // It is asked for twice, and Render follows, to show that the log line is not repeated.
    EXPECT_FALSE(engine::Synth::SoundFont());
    EXPECT_FALSE(engine::Synth::SoundFont());
    std::vector<int16_t> pcm;
    std::string error;
    EXPECT_FALSE(engine::Synth::Render(Parse("voice a\na: c4\n"), pcm, error));
    EXPECT_EQ(error, "no sound font");
    EXPECT_EQ(log.Count("audio: no General MIDI sound font (install timgm6mb-soundfont or set HM_SOUNDFONT); "
                        "playing silently"),
              1u);
}

}  // namespace
