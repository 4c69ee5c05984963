/*
 * Checks that the two sound preferences are stored and that they take effect when a scene starts.
 * Each test gets its own preference folder; StartScene then builds a small world with the
 * preference manager, the effects manager and a music object, and runs its frames. Effects are
 * judged by the mixer's exposed volume and music by the mute flag of each source. The preference
 * store is shared by the whole process, so stored values have to be set before StartScene and are
 * wiped after each test.
 */
#include "game/Engine/Audio/AudioSfxManager.h"
#include "game/Engine/Audio/BGMusicManager.h"
#include "game/Engine/Audio/BGMusicPreferenceBehaviour.h"
#include "game/Engine/Preferences/PlayerPrefManager.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/audio/AudioClip.h"
#include "tests/core/CoreTestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Quorvel::Game::Tessik::Tests
{
namespace
{

using Engine::PlayerPrefManager;
using Engine::PlayerPrefs;

struct AudioPreferencesTest : ::testing::Test
{
    AudioPreferencesTest()
    {
        // Clears what an earlier run may have left before the store opens the folder; old values
        // would break the first-run test.
        std::filesystem::remove_all(folder);
        PlayerPrefs::UseFolder(folder);
    }
    ~AudioPreferencesTest() override
    {
        // Leave a clean store behind: the next test's reopening would otherwise save this one's values.
        PlayerPrefs::Store().DeleteAll();
        PlayerPrefs::Store().Save();
        // The folder goes last, because Save writes into it.
        std::filesystem::remove_all(folder);
    }

    // A scene start: the preference manager, the effects manager and the music.
    void StartScene()
    {
        test.Build(
            [&]
            {
                prefs = &test.world.CreateGameObject("Prefs").AddComponent<PlayerPrefManager>();
                auto& sfx = test.world.CreateGameObject("Sfx");
                sfx.AddComponent<Runtime::AudioSource>();
                auto& manager = sfx.AddComponent<Engine::AudioSfxManager>();
                manager.soundEfectMixer = mixer;
                auto& music = test.world.CreateGameObject("Music");
                // The repeated name is deliberate: muting by clip name has to deal with two
                // sources called Theme. They get the indexes 0 and 1 in sources, and Drums gets 2.
                for (auto* name : {"Theme", "Theme", "Drums"})
                {
                    auto& source = music.AddComponent<Runtime::AudioSource>();
                    source.Clip(std::make_shared<Runtime::AudioClip>(name, std::vector<std::int16_t>(64)));
                    sources.push_back(&source);
                }
                musicManager = &music.AddComponent<Core::Engine::BGMusicManager>();
                music.AddComponent<Engine::BGMusicPreferenceBehaviour>();
            });
        test.Frames();
    }

    float EffectsVolume() const
    {
        // Starts at 1, which no test expects, so a parameter that GetFloat leaves unwritten fails
        // the check instead of passing as 0.
        float db = 1;
        mixer->GetFloat("MasterVolume", db);
        return db;
    }

    // One folder per test process: CTest runs each test as its own process, in parallel, and other
    // checkouts may run the same test at the same time.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   (std::string("tessik-audio-prefs-test-") + std::to_string(::getpid()) +
                                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built by a lambda called on the spot, so the mixer is ready before StartScene hands it over.
    // The exposed name must match the one EffectsVolume reads.
    std::shared_ptr<Runtime::AudioMixer> mixer = []
    {
        auto created = std::make_shared<Runtime::AudioMixer>("Effects");
        created->ExposeVolume("MasterVolume", "Master");
        return created;
    }();
    Core::Tests::CoreTestWorld test;
    // This pointer and the ones after it refer to components owned by the test world and are null
    // or empty until StartScene has run.
    PlayerPrefManager* prefs = nullptr;
    Core::Engine::BGMusicManager* musicManager = nullptr;
    std::vector<Runtime::AudioSource*> sources;
};

TEST_F(AudioPreferencesTest, BothPreferencesAreOnAtFirstRunAndSurviveARestart)
{
    StartScene();
    EXPECT_TRUE(prefs->SoundEffectEnabled());
    EXPECT_TRUE(prefs->BackgroundSoundEnabled());
    EXPECT_FLOAT_EQ(EffectsVolume(), 0);

    prefs->SoundEffectEnabled(false);
    prefs->BackgroundSoundEnabled(false);
    ASSERT_TRUE(std::filesystem::exists(folder / Runtime::PreferenceStore::defaultFileName))
        << "saved at once";

    PlayerPrefs::UseFolder(folder); // a new run reads the file
    // The manager is the same object as before the reopening, so these values come from the file
    // that was read again.
    EXPECT_FALSE(prefs->SoundEffectEnabled());
    EXPECT_FALSE(prefs->BackgroundSoundEnabled());
    // The fallback is 1, so a 0 can only be the stored value.
    EXPECT_EQ(PlayerPrefs::Store().GetInt("SoundEffectEnabled", 1), 0);
}

TEST_F(AudioPreferencesTest, EffectsAreSilencedAndMusicMutedAtTheNextSceneWhenSwitchedOff)
{
    PlayerPrefs::Store().SetInt("SoundEffectEnabled", 0);
    PlayerPrefs::Store().SetInt("BackgroundSoundEnabled", 0);
    StartScene();
    // Switched off means -80 dB on the mixer, against 0 dB when switched on.
    EXPECT_FLOAT_EQ(EffectsVolume(), -80);
    EXPECT_TRUE(musicManager->AreAllAudioSourcesMuted());
    for (auto* source : sources)
    {
        EXPECT_TRUE(source->Mute());
    }
}

TEST_F(AudioPreferencesTest, MutingByClipNameTakesOnlyTheFirstSource)
{
    StartScene();
    musicManager->Mute("Theme");
    EXPECT_TRUE(sources[0]->Mute());
    EXPECT_FALSE(sources[1]->Mute());
    // One source of three is muted, and the question is whether all are.
    EXPECT_FALSE(musicManager->AreAllAudioSourcesMuted());
    musicManager->Mute();
    // Unmuting by name also stops at the first match: source 0 plays again while source 1, with
    // the same clip name, stays muted.
    musicManager->UnMute("Theme");
    EXPECT_FALSE(sources[0]->Mute());
    EXPECT_TRUE(sources[1]->Mute());
    musicManager->UnMute();
    EXPECT_FALSE(sources[2]->Mute());
    EXPECT_FALSE(musicManager->AreAllAudioSourcesMuted());
}

} // namespace
} // namespace Quorvel::Game::Tessik::Tests
