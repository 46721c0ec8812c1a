// The audio player on the recording device: one-shots, the music stream's position across track
// changes and enable switches, what destruction cuts, and missing clips.
#include "platform/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/PlatformAudioComponents.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace to {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr double kFrameTolerance = 1e-3;

struct PlayerSetup {
    std::string clip;
    bool loop = false;
    bool playOnStart = false;
    bool music = false;
};

class AudioPlayerTest : public ::testing::Test {
  protected:
    AudioPlayerTest() {
        assets.Write("Sounds/sound_combo1.wav", test::ToneWav(0.5, 660));
        assets.Write("Sounds/jump5.wav", test::ToneWav(0.25, 880));
        assets.Write("Sounds/music_menu.wav", test::ToneWav(4.0, 220));
        assets.Write("Sounds/music_game.wav", test::ToneWav(4.0, 330));
        device.SetAssetRoot(assets.Root());
        scene.Provide<AudioDevice>(&device);
    }

    // The app's order: the device hears of the frame, then the scene runs it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            device.Update(kDt);
            scene.Frame(kDt);
        }
    }

    AudioPlayer& AddPlayer(const std::string& name, const PlayerSetup& s = {}) {
        auto owned = std::make_unique<AudioPlayer>();
        owned->clip = s.clip;
        owned->loop = s.loop;
        owned->playOnStart = s.playOnStart;
        owned->music = s.music;
        return static_cast<AudioPlayer&>(scene.CreateObject(name).Attach(std::move(owned), true));
    }

    AudioPlayer& AddMusicPlayer() {
        return AddPlayer("MusicHandler", {"Sounds/music_menu", true, true, true});
    }

    // The music handler's track change: the new track continues where the old one was.
    static void PlayTrack(AudioPlayer& player, std::shared_ptr<SoundClip> track, bool musicOn) {
        const double p = player.Time();
        player.SetClip(std::move(track));
        if (musicOn) player.Play();
        player.SetTime(p);
    }

    test::TempAssets assets;
    NullAudioDevice device;
    Scene scene;  // after the device: it goes first
};

// Ten thousand rounds of a headless run play about a hundred thousand sounds; the record keeps
// the latest in order and no more, and the game's own runs keep none.
TEST_F(AudioPlayerTest, TheRecordOfPlaysStaysBoundedOverALongRun) {
    const std::shared_ptr<SoundClip> jump = device.Load("Sounds/jump5");
    NullAudioDevice unrecorded(0);
    const std::shared_ptr<SoundClip> quiet = unrecorded.Load("Sounds/no_such_clip");
    const AudioDevice::PlayerId player = device.AddPlayer("Stack");
    constexpr uint64_t kPlays = 100000;
    for (uint64_t frame = 1; frame <= kPlays; ++frame) {
        device.PlaySound(player, *jump, 1.0f, false, frame);
        unrecorded.PlaySound(0, *quiet, 1.0f, false, frame);
        if (frame % 100 == 0) device.Update(1.0f);  // voices end as well
    }
    ASSERT_LE(device.Plays().size(), 4096u);
    ASSERT_FALSE(device.Plays().empty());
    EXPECT_EQ(device.Plays().back().frame, kPlays);
    EXPECT_EQ(device.Plays().front().frame, kPlays - device.Plays().size() + 1);
    EXPECT_LE(device.ActiveSounds(), 100u);
    EXPECT_TRUE(unrecorded.Plays().empty());
}

TEST_F(AudioPlayerTest, OneShotsAreRecordedWithClipPlayerAndFrame) {
    AudioPlayer& stack = AddPlayer("Stack");
    AudioPlayer& character = AddPlayer("Character");
    Frames(3);
    std::shared_ptr<SoundClip> combo = device.Load("Sounds/sound_combo1");
    EXPECT_EQ(device.Load("Sounds/sound_combo1"), combo) << "a clip is read once and shared";
    stack.PlayOneShot(*combo);
    Frames(1);
    character.PlayOneShot(*device.Load("Sounds/jump5"), 0.5f);

    ASSERT_EQ(device.Plays().size(), 2u);
    const NullAudioDevice::PlayRecord& first = device.Plays()[0];
    EXPECT_EQ(first.clip, "sound_combo1");
    EXPECT_EQ(first.path, "Sounds/sound_combo1");
    EXPECT_EQ(first.player, "Stack");
    EXPECT_EQ(first.frame, 3u);
    EXPECT_FALSE(first.music);
    EXPECT_EQ(device.Plays()[1].player, "Character");
    EXPECT_EQ(device.Plays()[1].frame, 4u);
    EXPECT_FLOAT_EQ(device.Plays()[1].volume, 0.5f);
    EXPECT_EQ(device.PlayCount("sound_combo1"), 1);
    EXPECT_EQ(device.PlayCount("jump5"), 1);

    // Both sound until their clips run out: jump5 after 0.25 s, the combo after 0.5 s.
    EXPECT_EQ(device.ActiveSounds(), 2u);
    Frames(20);
    EXPECT_EQ(device.ActiveSounds(), 1u);
    Frames(20);
    EXPECT_EQ(device.ActiveSounds(), 0u);

    // A disabled player plays nothing.
    stack.SetEnabled(false);
    stack.PlayOneShot(*combo);
    EXPECT_EQ(device.PlayCount("sound_combo1"), 1);
}

TEST_F(AudioPlayerTest, MusicKeepsItsPlaceAcrossATrackChangeAndLoops) {
    AudioPlayer& music = AddMusicPlayer();
    Frames(1);  // starts before its first frame
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(device.MusicClip(), "Sounds/music_menu");
    Frames(90);
    EXPECT_NEAR(music.Time(), 1.5, kFrameTolerance);

    PlayTrack(music, device.Load("Sounds/music_game"), true);
    EXPECT_EQ(device.MusicClip(), "Sounds/music_game");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 1.5, kFrameTolerance);
    Frames(60);
    EXPECT_NEAR(music.Time(), 2.5, kFrameTolerance);

    // And back again, as after a round.
    PlayTrack(music, device.Load("Sounds/music_menu"), true);
    EXPECT_EQ(device.MusicClip(), "Sounds/music_menu");
    EXPECT_NEAR(music.Time(), 2.5, kFrameTolerance);
    // The 4 s track wraps around: 2.5 + 2 s is 0.5 s into it.
    Frames(120);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 0.5, kFrameTolerance);
    EXPECT_EQ(device.PlayCount("music_menu"), 2);
    EXPECT_EQ(device.PlayCount("music_game"), 1);
}

TEST_F(AudioPlayerTest, DisablingPausesMusicAndATrackSetMeanwhileStartsAtTheKeptPlace) {
    AudioPlayer& music = AddMusicPlayer();
    Frames(61);
    ASSERT_NEAR(music.Time(), 1.0, kFrameTolerance);

    // Off and on again: it holds its place and continues there, with no new start.
    music.SetEnabled(false);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(device.MusicPaused());
    Frames(30);
    EXPECT_NEAR(music.Time(), 1.0, kFrameTolerance);
    music.SetEnabled(true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(device.Plays().size(), 1u);
    Frames(30);
    EXPECT_NEAR(music.Time(), 1.5, kFrameTolerance);

    // With music off the track and its position are set, but nothing plays...
    music.SetEnabled(false);
    PlayTrack(music, device.Load("Sounds/music_game"), false);
    EXPECT_EQ(music.Clip()->Name(), "music_game");
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_EQ(device.PlayCount("music_game"), 0);
    EXPECT_NEAR(music.Time(), 1.5, kFrameTolerance);
    Frames(30);
    // ...until music is switched on, when the new track starts at that place.
    music.SetEnabled(true);
    EXPECT_EQ(device.MusicClip(), "Sounds/music_game");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 1.5, kFrameTolerance);
    EXPECT_NEAR(device.Plays().back().start, 1.5, kFrameTolerance);
}

TEST_F(AudioPlayerTest, APlayerDisabledBeforeItsFirstFrameStartsOnceEnabled) {
    // The music handler switches its player off at creation when music is stored as off.
    AudioPlayer& music = AddMusicPlayer();
    music.SetEnabled(false);
    Frames(10);
    EXPECT_TRUE(device.Plays().empty());
    music.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(device.Plays().size(), 1u);
}

TEST_F(AudioPlayerTest, DisablingStopsEffectsAndDestroyingCutsEverything) {
    AudioPlayer& hum = AddPlayer("Hum", {"Sounds/sound_combo1", true, true});
    AudioPlayer& other = AddPlayer("Other", {"Sounds/jump5", true, true});
    AudioPlayer& music = AddMusicPlayer();
    Frames(1);
    hum.PlayOneShot(*device.Load("Sounds/jump5"));
    EXPECT_TRUE(hum.IsPlaying());
    EXPECT_EQ(device.ActiveSounds(), 3u);

    hum.SetEnabled(false);
    EXPECT_FALSE(hum.IsPlaying());
    EXPECT_EQ(device.ActiveSounds(), 1u) << "only the other player's loop is left";
    hum.SetEnabled(true);  // playOnStart: its loop comes back
    EXPECT_TRUE(hum.IsPlaying());
    hum.PlayOneShot(*device.Load("Sounds/jump5"));
    EXPECT_EQ(device.ActiveSounds(), 3u);
    hum.Play();  // its clip starts over; the one-shot goes on
    EXPECT_EQ(device.ActiveSounds(), 3u);

    scene.Destroy(hum.Object());
    scene.Destroy(music.Object());
    Frames(1);  // destruction takes effect at the end of the frame
    EXPECT_EQ(device.ActiveSounds(), 1u);
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_EQ(device.MusicOwner(), 0u);
    EXPECT_FALSE(device.IsMusicPlaying());
    Frames(5);
    EXPECT_EQ(device.ActiveSounds(), 1u);
}

TEST_F(AudioPlayerTest, MissingOrDamagedClipsAreSilentAndLoggedOnce) {
    assets.Write("Sounds/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    struct Case {
        std::string path;
        const char* expected;
    };
    const Case cases[] = {
        {"Sounds/missing", "no file"},
        {"Sounds/broken", "not a WAV file"},
        {"../Sounds/jump5", "inside the asset folder"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        device.ClearPlays();
        AudioPlayer& a = AddPlayer("A", {c.path, false, true});
        AudioPlayer& b = AddPlayer("B", {c.path, true, true, true});
        Frames(2);
        ASSERT_EQ(log.lines.size(), 1u) << c.path;
        EXPECT_NE(log.lines[0].find(c.path), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.expected), std::string::npos) << log.lines[0];
        EXPECT_TRUE(a.Clip()->IsSilent());
        EXPECT_FALSE(a.IsPlaying());
        EXPECT_FALSE(b.IsPlaying());
        ASSERT_EQ(device.Plays().size(), 2u) << c.path;
        EXPECT_TRUE(device.Plays()[0].silent);
        EXPECT_EQ(device.PlayCount(a.Clip()->Name()), 0);
        EXPECT_EQ(device.ActiveSounds(), 0u);
        scene.Destroy(a.Object());
        scene.Destroy(b.Object());
        Frames(1);
    }
}

TEST_F(AudioPlayerTest, SceneFilesSetThePlayersFields) {
    ComponentRegistry registry;
    RegisterPlatformAudioComponents(registry);
    std::string error;
    auto asset = SceneLoader(registry).LoadText(R"({"objects": [{"name": "MusicHandler",
        "components": {"AudioPlayer": {"clip": "Sounds/music_menu", "loop": true,
                                       "playOnStart": true, "volume": 0.5, "music": true}}}]})",
                                                "audio.json", &error);
    ASSERT_TRUE(asset) << error;
    scene.SetSource(asset);
    ASSERT_TRUE(scene.Load(&error)) << error;
    Frames(1);
    ASSERT_EQ(device.Plays().size(), 1u);
    const NullAudioDevice::PlayRecord& r = device.Plays()[0];
    EXPECT_EQ(r.player, "MusicHandler");
    EXPECT_TRUE(r.music);
    EXPECT_TRUE(r.loop);
    EXPECT_FLOAT_EQ(r.volume, 0.5f);
    EXPECT_EQ(device.MusicClip(), "Sounds/music_menu");
}

// A scene nobody gave a device: players start, play and go quietly, and the log says once why
// nothing is heard. The music keeps the time it was asked to start at.
TEST(AudioPlayerWithoutDeviceTest, PlaysSilentlyAndSaysSoOnce) {
    std::vector<std::string> logged;
    Log::SetSink([](LogLevel, std::string_view m,
                    void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(m); },
                 &logged);
    Scene scene;
    auto owned = std::make_unique<AudioPlayer>();
    owned->clip = "Sounds/music_menu";
    owned->loop = owned->playOnStart = owned->music = true;
    auto& music = static_cast<AudioPlayer&>(
        scene.CreateObject("MusicHandler").Attach(std::move(owned), true));
    auto& effects = static_cast<AudioPlayer&>(
        scene.CreateObject("Effects").Attach(std::make_unique<AudioPlayer>(), true));
    scene.Frame(kDt);
    music.SetTime(1.5);
    effects.PlayOneShot(*LoadSoundClip(scene, "Sounds/jump5"));
    scene.Frame(kDt);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_DOUBLE_EQ(music.Time(), 1.5);
    scene.Destroy(music.Object());
    scene.Frame(kDt);
    Log::SetSink(nullptr, nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no audio device"), std::string::npos);
}

}  // namespace
}  // namespace to
