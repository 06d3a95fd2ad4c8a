/*
 * Covers clip loading, sources, music state and score rendering, first without a sound device and
 * then on SDL's dummy driver. The fixture's Frame method plays the part of the game loop: it
 * advances time, delivers finished loads and runs the early update hooks, so nothing arrives or
 * ends until a test calls it. Audio, Assets, Time and FrameHooks are global and are reset around
 * the tests. A device test must choose its driver in the environment before Audio::Init, and it
 * skips itself when the machine has no usable device or, where it needs one, no sound font.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MidiFile.h"
#include "engine/audio/Synth.h"
#include "engine/assets/AssetWorkers.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"
#include "support/WavFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Audio;
using engine::AudioBackend;
using engine::AudioClip;
using engine::AudioSource;

namespace {

// A mono 16-bit PCM WAV tone of `seconds` at 22050 samples a second.
void WriteWav(const fs::path& path, float seconds) {
    // A step of 0.1 radians a sample gives about 351 Hz, and the peak of 8000 stays well within 16
    // bits.
    hmtest::WriteWav(path, seconds, 22050,
                     [](uint32_t i) { return static_cast<int16_t>(8000 * std::sin(i * 0.1)); });
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Device tests overwrite this variable, so the caller's value is kept and put back in
        // TearDown; an empty optional means it was unset and must be unset again.
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) savedDriver_ = d;
        engine::Time::Reset();
        engine::FrameHooks::Clear();
        fs::create_directories(root_ / "Audio");
        WriteWav(root_ / "Audio" / "Click.wav", 0.5f);
        std::ofstream(root_ / "Audio" / "Bgm.mp3") << "not decoded on the silent backend";
        // At tempo 120 a quarter note lasts 0.5 s, so the sixteenth takes 0.125 s and the eighth
        // 0.25 s: 0.375 s in all, the length the score test expects.
        std::ofstream(root_ / "Audio" / "Chime.score") << "tempo 120\nvoice g program 9\ng: e6/16 b6/8\n";
        std::ofstream(root_ / "Audio" / "Bad.score") << "voice g program 9\ng: x6\n";
        engine::Assets::SetRoot(root_);
    }
    void TearDown() override {
        Audio::Reset();
        // Gives up any override, so that a later test looks for the machine's own font again.
        engine::Synth::OverrideSoundFont(std::nullopt);
        if (savedDriver_) {
            setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        engine::Assets::Reset();
        engine::FrameHooks::Clear();
    }
    // The order matters: time moves first, so loads delivered by the pump belong to the new frame,
    // and the hooks then see both.
    static void Frame(double dt = 1.0 / 60) {
        engine::Time::BeginFrame(dt);
        engine::Assets::Pump();
        engine::FrameHooks::Run(engine::FramePhase::EarlyUpdate);
    }
    // Returns null for a clip that fails to load: a null result looks the same as none yet, so the
    // loop simply runs out after three frames.
    std::shared_ptr<AudioClip> Load(const std::string& address) {
        std::shared_ptr<AudioClip> got;
        Audio::LoadClip(address, [&](std::shared_ptr<AudioClip> c) { got = std::move(c); });
        for (int i = 0; i < 3 && !got; ++i) Frame();
        return got;
    }
    hmtest::TempDir tmp_{"audio"};
    fs::path root_ = tmp_.path();
    std::optional<std::string> savedDriver_;
};

TEST_F(AudioTest, FailingDeviceFallsBackToSilent) {
    engine::LogCapture log;
    // Asks for silence outright, whereas the second call asks for a device and cannot open one.
    // The log is counted over both calls, so exactly one of them may report it.
    EXPECT_EQ(Audio::Init(true), AudioBackend::Silent);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(Audio::Init(false), AudioBackend::Silent);
    EXPECT_TRUE(Audio::IsSilent());
    EXPECT_EQ(log.Count("playing silently"), 1u);
}

TEST_F(AudioTest, ClipsLoadInALaterFrameAndAreCached) {
    engine::LogCapture log;
    int calls = 0, nulls = 0;
    std::shared_ptr<AudioClip> first;
    // Counts nulls and keeps the first real clip without assuming which of the three requests
    // finishes first.
    auto record = [&](std::shared_ptr<AudioClip> c) {
        ++calls;
        if (!c) ++nulls;
        if (c && !first) first = c;
    };
    Audio::LoadClip("Assets/AddressableAsset/Audio/Click.wav", record);
    Audio::LoadClip("Assets/AddressableAsset/Audio/Missing.mp3", record);
    Audio::LoadClip("Assets/AddressableAsset/../secret.wav", record);
    // Even the refused address, which needs no read, has to wait for a later frame.
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(calls, 3);  // once each; a missing or refused clip arrives as null
    EXPECT_EQ(nulls, 2);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->length(), 0.5f, 0.01f);
    // The same pointer, so the clip came from the cache and was not loaded again.
    EXPECT_EQ(Load("Assets/AddressableAsset/Audio/Click.wav"), first);
    EXPECT_EQ(log.Count("audio clip not found"), 1u);
    EXPECT_EQ(log.Count("audio clip address refused"), 1u);
}

TEST_F(AudioTest, SilentSourcePlaysForTheClipLengthScaledByPitch) {
    auto clip = Load("Assets/AddressableAsset/Audio/Click.wav");
    ASSERT_TRUE(clip);
    struct Case {
        float pitch;
        bool loop;
        double after;
        bool playing;
    };
    // The clip lasts 0.5 s divided by the pitch: at pitch 2 it ends after 0.25 s, so it is over at
    // 0.3 s; at pitch 0.5 it lasts 1 s and still plays at 0.9 s. A looping source goes on past its
    // length.
    const Case cases[] = {{1, false, 0.3, true},
                          {1, false, 0.6, false},
                          {2, false, 0.3, false},
                          {0.5f, false, 0.9, true},
                          {1, true, 2.0, true}};
    for (const Case& c : cases) {
        AudioSource source;
        EXPECT_FALSE(source.IsPlaying());
        source.Play();  // no clip: nothing
        EXPECT_FALSE(source.IsPlaying());
        source.SetClip(clip);
        source.SetPitch(c.pitch);
        source.SetLoop(c.loop);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        // The small margin absorbs rounding. Nine additions of 0.1 give slightly less than 0.9, so
        // a plain comparison would run a tenth frame, and at pitch 0.5 the clip would just have
        // ended.
        for (double t = 0; t < c.after - 1e-6; t += 0.1) Frame(0.1);
        EXPECT_EQ(source.IsPlaying(), c.playing) << "pitch " << c.pitch << " after " << c.after;
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
    }
    // As a component: switching its node off stops it.
    engine::Node* holder = engine::Node::Create("[AudioManager]");
    auto* onNode = holder->AddComponent<AudioSource>();
    onNode->SetClip(clip);
    onNode->SetLoop(true);
    onNode->Play();
    EXPECT_TRUE(onNode->IsPlaying());
    holder->SetActive(false);
    EXPECT_FALSE(onNode->IsPlaying());
    engine::Node::DestroyImmediate(holder);

    AudioSource source;
    // The two setters treat bad values differently: a volume of 3 is cut to 1, while a negative
    // pitch leaves the old value alone.
    source.SetVolume(3);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetPitch(-1);  // ignored
    EXPECT_EQ(source.pitch(), 1.0f);
}

TEST_F(AudioTest, MusicStateAndVolume) {
    engine::LogCapture log;
    EXPECT_FALSE(Audio::IsMusicPlaying());
    // Succeeds although the file holds plain text, because the silent backend tracks the state of
    // the music without decoding it.
    EXPECT_TRUE(Audio::PlayMusic("Assets/AddressableAsset/Audio/Bgm.mp3", true));
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_EQ(Audio::MusicAddress(), "Assets/AddressableAsset/Audio/Bgm.mp3");
    EXPECT_FALSE(Audio::PlayMusic("Assets/AddressableAsset/Audio/None.mp3", true));
    EXPECT_TRUE(Audio::IsMusicPlaying());  // a missing track leaves the current one
    EXPECT_EQ(log.Count("music not found"), 1u);
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    // Clamped to the bottom of the range. The 0.25 used next is exact in binary, so comparing for
    // equality is fine.
    Audio::SetMusicVolume(-2);
    EXPECT_EQ(Audio::MusicVolume(), 0.0f);
    Audio::SetMusicVolume(0.25f);
    EXPECT_EQ(Audio::MusicVolume(), 0.25f);
}

// With a device (SDL's dummy driver) pitch resamples once per pitch.
TEST_F(AudioTest, PitchResamplesOnceAndCachesOnADevice) {
    // Has to come before Init, since SDL reads the driver name when audio is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (Audio::Init(false) != AudioBackend::Device) GTEST_SKIP() << "no audio device here";
    auto clip = Load("Assets/AddressableAsset/Audio/Click.wav");
    ASSERT_TRUE(clip);
    Mix_Chunk* normal = clip->ChunkFor(1);  // decoded on first use
    ASSERT_NE(normal, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    Mix_Chunk* high = clip->ChunkFor(2);
    ASSERT_NE(high, nullptr);
    EXPECT_NE(high, normal);
    EXPECT_EQ(clip->ChunkFor(2.001f), high);  // same hundredth: the cached copy
    // Pitch 1 is the clip's own chunk and is not counted; only the copy made for pitch 2 is.
    // Playing at 0.7 below adds the second.
    EXPECT_EQ(clip->CachedPitchCount(), 1u);
    AudioSource source;
    source.SetClip(clip);
    source.SetPitch(0.7f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(clip->CachedPitchCount(), 2u);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

// A score renders to samples on the asset workers when a device is open; without a sound font (or a
// device) it keeps its length and plays silently; a bad score is refused with its line.
TEST_F(AudioTest, ScoresRenderOnADeviceAndFallBackToSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (Audio::Init(false) != AudioBackend::Device) GTEST_SKIP() << "no audio device here";
    if (!engine::Synth::SoundFont()) GTEST_SKIP() << "no General MIDI sound font on this machine";
    auto clip = Load("Assets/AddressableAsset/Audio/Chime.score");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->SampleBytes(), 0u);
    // A lower bound only: rendering keeps the tail that rings on after the 0.375 s of notes.
    EXPECT_GE(clip->length(), 0.375f);
    EXPECT_NE(clip->ChunkFor(0.8f), clip->ChunkFor(1));  // the random pitch resamples the rendered effect

    engine::LogCapture log;
    // Comes back null like a missing clip, but the log names the line and the note at fault.
    auto bad = Load("Assets/AddressableAsset/Audio/Bad.score");
    EXPECT_FALSE(bad);
    EXPECT_TRUE(log.Contains("line 2: unknown note 'x6'"));

    // Starts afresh so that the chime is not answered from a cache holding its rendered samples.
    // The root is set again after the asset reset, and the font override is in place before the
    // score is loaded.
    Audio::Reset();
    engine::Assets::Reset();
    engine::Assets::SetRoot(root_);
    engine::Synth::OverrideSoundFont(std::string(""));
    ASSERT_EQ(Audio::Init(false), AudioBackend::Device);
    auto silent = Load("Assets/AddressableAsset/Audio/Chime.score");
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->SampleBytes(), 0u);
    // Exactly the length of the notes this time, as nothing was rendered and so there is no tail.
    EXPECT_FLOAT_EQ(silent->length(), 0.375f);
    AudioSource source;
    source.SetClip(silent);
    source.Play();  // nothing to play, no fault
    // Not a complete MIDI file, which goes unnoticed because without a font it is not rendered.
    std::ofstream(root_ / "Audio" / "Song.mid") << "MThd";
    EXPECT_TRUE(Audio::PlayMusic("Assets/AddressableAsset/Audio/Song.mid", true));  // silent without a font
    // The chime and the song both lack a font, yet the log has a single line for the two.
    EXPECT_EQ(log.Count("no General MIDI sound font"), 1u);
}

// On a device, music loads on a worker and starts when it is in; a later request drops an earlier
// one still loading.
TEST_F(AudioTest, MusicLoadsOffTheFrameAndTheLatestRequestWins) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (Audio::Init(false) != AudioBackend::Device) GTEST_SKIP() << "no audio device here";
    if (!engine::Synth::SoundFont()) GTEST_SKIP() << "no General MIDI sound font on this machine";
    engine::Score score;
    std::string error;
    ASSERT_TRUE(engine::ParseScore("loop\nvoice a program 0\na: c4/1 e4/1\n", score, error)) << error;
    // Both tracks have the same content, so only the address tells which one won. The files are
    // opened as binary because MIDI bytes must not be altered as text.
    for (const char* name : {"One.mid", "Two.mid"})
        std::ofstream(root_ / "Audio" / name, std::ios::binary) << engine::WriteMidi(score);
    EXPECT_TRUE(Audio::PlayMusic("Assets/AddressableAsset/Audio/One.mid", true));
    EXPECT_TRUE(Audio::PlayMusic("Assets/AddressableAsset/Audio/Two.mid", true));
    EXPECT_TRUE(Audio::IsMusicPlaying());  // loading counts as playing
    EXPECT_EQ(Audio::MusicAddress(), "Assets/AddressableAsset/Audio/Two.mid");
    // First lets the workers finish both tracks, then runs a frame to hand over the result.
    // One.mid may be ready by then too, and it must not replace the later request.
    engine::AssetWorkers::WaitIdle();
    Frame();
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_EQ(Audio::MusicAddress(), "Assets/AddressableAsset/Audio/Two.mid");
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

}  // namespace
