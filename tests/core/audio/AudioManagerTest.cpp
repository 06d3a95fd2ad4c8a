// The audio manager on the silent backend over a small sound map: the effect pool, names without an
// entry, the clip cache, music requests, volumes and mute.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/audio/ButtonClickSound.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "support/BootFixture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, because an ofstream does not make them. The stream is a
// temporary that closes at the end of the statement, so the file is complete on disk when the
// function returns.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A sound map of six effects fx1..fx6 lasting 0.1 s each note (a sixteenth at 150), two pieces of music.
void WriteSoundMap(const fs::path& audio) {
    std::string map = "# test map\nauto_Bgm\tmusic\thome\nauto_gameBgm\tmusic\tgame\n";
    // Effect number i gets i sixteenths, so fx1 is written as 0.1 s, fx3 as 0.3 s and fx6 as 0.6
    // s. The tests below rely on these different lengths to know which effect is over after a
    // given number of frames.
    for (int i = 1; i <= 6; ++i) {
        std::string name = "fx" + std::to_string(i);
        map += name + "\teffect\t" + name + "\n";
        std::string notes;
        for (int n = 0; n < i; ++n) notes += " c5/16";
        Write(audio / "Scores" / (name + ".score"), "tempo 150\nvoice v program 9\nv:" + notes + "\n");
    }
    Write(audio / "SoundMap.tsv", map);
    // Four header letters stand in for a tune: the tests ask which address is set and whether
    // music plays, not what it sounds like.
    Write(audio / "Midi" / "home.mid", "MThd");
    Write(audio / "Midi" / "game.mid", "MThd");
}

class AudioManagerTest : public BootTest {
protected:
    // The base fixture goes first, and the map and its scores are on disk before the asset root
    // points at their folder.
    void SetUp() override {
        BootTest::SetUp();
        WriteSoundMap(root / "Audio");
        engine::Assets::SetRoot(root);
        engine::Audio::Init(true);
    }
    static AudioManager& audio() { return AudioManager::instance(); }
    void TearDown() override { BootTest::TearDown(); }
    // One frame in order: the clock moves on, the asset pump runs, then the two hook phases.
    // Pumping before the hooks lets the hooks of the same frame work with a clip that has just
    // arrived.
    static void FullFrame(double dt) {
        engine::Time::BeginFrame(dt);
        engine::Assets::Pump();
        engine::FrameHooks::Run(engine::FramePhase::EarlyUpdate);
        engine::FrameHooks::Run(engine::FramePhase::Update);
    }
    // Must stay declared before root: members are initialised in declaration order and root is
    // taken from tmp.
    hmtest::TempDir tmp{"boot-audio"};
    fs::path root = tmp.path();
};

TEST_F(AudioManagerTest, SixEffectsAtOnceLeaveFiveIdleSources) {
    std::vector<int> ended;
    // The callback holds ended by reference and i by copy, so the vector has to outlive the frames
    // run below, and each callback reports its own effect's number.
    for (int i = 1; i <= 6; ++i)
        audio().PlaySound("fx" + std::to_string(i), [&ended, i] { ended.push_back(i); });
    EXPECT_EQ(audio().SourceCount(), 6u);  // taken before the clips arrive
    EXPECT_EQ(audio().usedSoundAudioSourceList.size(), 6u);
    // Twenty frames of 0.05 s make 1 s, more than the 0.6 s of fx6, so all six effects have ended
    // by the checks.
    for (int f = 0; f < 20; ++f) FullFrame(0.05);
    EXPECT_EQ(ended, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Six sources were in use and come back one by one as fx1 to fx6 end. Five fill the idle list;
    // the sixth is let go, which is why the total drops from 6 to 5.
    EXPECT_EQ(audio().unusedSoundAudioSourceList.size(), 5u);
    EXPECT_EQ(audio().SourceCount(), 5u);  // the last to finish found the pool full
    EXPECT_TRUE(audio().usedSoundAudioSourceList.empty());
}

TEST_F(AudioManagerTest, AMissingClipGivesItsSourceBack) {
    engine::LogCapture log;
    bool ended = false;
    for (int i = 0; i < 10; ++i) audio().PlaySound("no_such_sound", [&] { ended = true; });
    for (int f = 0; f < 5; ++f) FullFrame(0.05);
    EXPECT_EQ(log.Count("音频在Resource中不存在,请检查音频资源--path---no_such_sound"), 10u);
    EXPECT_FALSE(ended);
    // Ten failed requests leave one source: a failing call hands its source back before the next
    // call takes one, so the same source serves them in turn. The end callback stays silent, since
    // nothing was played.
    EXPECT_EQ(audio().SourceCount(), 1u);
    EXPECT_TRUE(audio().usedSoundAudioSourceList.empty());
}

TEST_F(AudioManagerTest, CachedClipsPlayInsideTheCallAndOneNameIsCachedOnce) {
    audio().PlaySound("fx3");
    audio().PlaySound("fx3");  // both in flight: both play, one cache entry
    EXPECT_TRUE(audio().audioClipDict.empty());
    // A 0.01 s frame is enough for the clip to arrive and far shorter than the 0.3 s of fx3, so
    // both sources are still in the used list.
    FullFrame(0.01);
    EXPECT_EQ(audio().audioClipDict.size(), 1u);
    ASSERT_EQ(audio().usedSoundAudioSourceList.size(), 2u);
    for (auto* s : audio().usedSoundAudioSourceList) EXPECT_TRUE(s->IsPlaying());
    audio().PlaySound("fx3", 1.5f, nullptr);
    // A newly taken source is put at the end of the used list, so back() is the one from the call
    // just made.
    auto* third = audio().usedSoundAudioSourceList.back();
    EXPECT_TRUE(third->IsPlaying());  // before any frame
    EXPECT_FLOAT_EQ(third->pitch(), 1.5f);
}

TEST_F(AudioManagerTest, TheLatestMusicRequestWinsAndAMissingOneIsSilence) {
    audio().PlayBgm("auto_gameBgm", true);
    audio().PlayBgm("auto_Bgm", true);
    FullFrame(0.01);
    EXPECT_EQ(engine::Audio::MusicAddress(), "Assets/AddressableAsset/Audio/Midi/home.mid");
    engine::LogCapture log;
    // This name is not in the map. The request still counts as the latest one, so it ends in
    // silence and not in home.mid playing on.
    audio().PlayBgm("auto_travelBgm", true);
    EXPECT_TRUE(log.Contains("音频在Resource中不存在,请检查音频资源--path---auto_travelBgm"));
    EXPECT_FALSE(engine::Audio::IsMusicPlaying());
}

TEST_F(AudioManagerTest, VolumesAreClampedAndReachEverySource) {
    audio().PlaySound("fx6");
    audio().PlaySound("fx1");
    FullFrame(0.01);
    // Volumes are held to the range 0 to 1: 100 becomes 1 here, and -3 becomes 0 below.
    audio().SetVolume(100, 100);  // the settings window's "on"
    EXPECT_EQ(audio().musicVolume, 1);
    EXPECT_EQ(audio().soundVolume, 1);
    audio().SetVolume(0, -3);
    EXPECT_EQ(engine::Audio::MusicVolume(), 0);
    for (int f = 0; f < 4; ++f) FullFrame(0.05);  // fx1 has ended and is idle, fx6 still plays
    ASSERT_EQ(audio().unusedSoundAudioSourceList.size(), 1u);
    ASSERT_EQ(audio().usedSoundAudioSourceList.size(), 1u);
    EXPECT_EQ(audio().unusedSoundAudioSourceList[0]->volume(), 0);
    EXPECT_EQ(audio().usedSoundAudioSourceList[0]->volume(), 0);
    // A source put to work after the volume change has to take over the stored volume too, not
    // start at full loudness.
    audio().PlaySound("fx2");
    FullFrame(0.01);
    EXPECT_EQ(audio().usedSoundAudioSourceList.back()->volume(), 0);
}

TEST_F(AudioManagerTest, TheSaveManagersSlotsMuteAndPlay) {
    // The hooks are registered and the mute flag is set before the inits run, because it is during
    // RunInits that the manager turns the flag into two zero volumes.
    AudioManager::RegisterHooks();
    PlayerPrefsManager::userData.isMuteAudio = true;
    GameHooks::RunInits();
    EXPECT_EQ(audio().musicVolume, 0);
    EXPECT_EQ(audio().soundVolume, 0);
    GameHooks::PlaySound("fx1");
    EXPECT_EQ(audio().usedSoundAudioSourceList.size(), 1u);
    audio().PlayBgm("auto_Bgm", true);  // muted music stays muted when it starts
    EXPECT_EQ(engine::Audio::MusicVolume(), 0);
    // Three frames make 0.03 s, less than the 0.1 s of fx1, so its source is still in use for the
    // volume checks.
    for (int f = 0; f < 3; ++f) FullFrame(0.01);
    EXPECT_EQ(audio().audioClipDict.size(), 6u);  // the boot rendered every effect of the map
    for (auto* s : audio().usedSoundAudioSourceList) EXPECT_EQ(s->volume(), 0);
    audio().SetVolume(1, 0.5f);  // unmuted: both come back
    EXPECT_EQ(engine::Audio::MusicVolume(), 1);
    for (auto* s : audio().usedSoundAudioSourceList) EXPECT_EQ(s->volume(), 0.5f);
}

TEST_F(AudioManagerTest, MusicAndEffectsAreKeptApart) {
    engine::LogCapture log;
    audio().PlaySound("auto_Bgm");  // music is not an effect
    audio().PlayBgm("fx1", true);   // nor an effect music
    // Both names are in the map, but under the other kind. The search text stops before the name,
    // so it matches the message of either request.
    EXPECT_EQ(log.Count("音频在Resource中不存在,请检查音频资源--path---"), 2u);
    EXPECT_FALSE(engine::Audio::IsMusicPlaying());
}

TEST_F(AudioManagerTest, ABadSoundMapNamesItsLineAndMapsNothing) {
    Write(root / "Audio" / "SoundMap.tsv", "# ok\nfx1\teffect\tfx1\nfx2\tjingle\tfx2\n");
    engine::LogCapture log;
    EXPECT_EQ(audio().Entry("fx1"), nullptr);
    EXPECT_TRUE(log.Contains("SoundMap.tsv: line 3: kind must be music or effect, not 'jingle'"));
}

TEST_F(AudioManagerTest, ButtonClickPlaysItsSound) {
    engine::Node* node = engine::Node::CreateUI("Btn");
    auto* button = node->AddComponent<engine::Button>();
    auto* click = node->AddComponent<ButtonClickSound>();
    EXPECT_EQ(click->SoundName, "Auto_Click");
    // The name is changed after the component was added and the click still plays fx2, so it is
    // read at the click and not stored earlier.
    click->SoundName = "fx2";
    button->onClick.Invoke();
    FullFrame(0.01);
    // The clip cache is keyed by the asset address, not by the short name from the map.
    EXPECT_EQ(audio().audioClipDict.count("Assets/AddressableAsset/Audio/Scores/fx2.score"), 1u);
    engine::Node::CreateUI("NoButton")->AddComponent<ButtonClickSound>();  // nothing to attach to
    engine::Node::Destroy(node);
}

}  // namespace

namespace {

TEST(SoundMapTest, EachBadLineIsNamed) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{
             {"a\teffect\n", "line 1: needs name, kind and score separated by tabs"},
             {"# c\n\na b\teffect\tx\n", "line 3: bad audio name 'a b'"},
             {"a\teffect\t../x\n", "line 1: bad score name '../x'"},
             {"a\teffect\tx\na\tmusic\ty\n", "line 2: 'a' is listed twice"},
         }) {
        std::map<std::string, SoundEntry> map;
        std::string error;
        EXPECT_FALSE(SoundMap::Parse(c.text, map, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::map<std::string, SoundEntry> map;
    std::string error;
    // Windows line ends are accepted: the "\r" must not stay on "home", or the address below would
    // not match. The kind chooses folder and extension, Midi and .mid for music, Scores and .score
    // for effects.
    ASSERT_TRUE(SoundMap::Parse("# x\r\nauto_Bgm\tmusic\thome\r\nHit\teffect\thit\n", map, error)) << error;
    EXPECT_EQ(SoundMap::Address(map.at("auto_Bgm")), "Assets/AddressableAsset/Audio/Midi/home.mid");
    EXPECT_EQ(SoundMap::Address(map.at("Hit")), "Assets/AddressableAsset/Audio/Scores/hit.score");
}

}  // namespace
