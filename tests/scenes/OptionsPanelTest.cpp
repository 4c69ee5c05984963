/*
 * Works the volume sliders and the full-screen toggle of the main menu's Options panel and follows
 * each change to where it must arrive: the volumes to the mixers, and all of them to the stored
 * preferences. The tests then load a scene anew and look the controls up again by name, so what
 * these show can only have come from the store.
 */
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/MixerGroup.h"
#include "runtime/ui/Slider.h"
#include "scenes/parts/EffectsMixer.h"
#include "scenes/parts/FullScreenToggle.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <gtest/gtest.h>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

class OptionsPanelTest : public OfflineGameFixture
{
protected:
    Runtime::Slider& Slider(const std::string& _name)
    {
        // The argument true includes hidden sliders, so the stored values can be read after a load
        // without opening the panel.
        for (auto* slider : world.FindObjectsOfType<Runtime::Slider>(true))
            if (slider->Owner().Name() == _name)
                return *slider;
        throw std::logic_error("no slider " + _name);
    }
    static float Db(Runtime::AudioMixer& _mixer, const char* _parameter)
    {
        // Starts at a value that no test expects, so a parameter that was not read cannot pass for
        // 0 dB.
        float db = 1.0f;
        EXPECT_TRUE(_mixer.GetFloat(_parameter, db)) << _parameter;
        return db;
    }
};

TEST_F(OptionsPanelTest, TheSlidersSetTheMixersVolumesAndAreStored)
{
    Load("MainMenu");
    Click("Options");
    Runtime::Slider& music = Slider("Music volume");
    Runtime::Slider& effects = Slider("Effects volume");
    EXPECT_TRUE(music.IsActiveAndEnabled()) << "the Options panel shows the sliders";

    music.Value(-12.0f);
    effects.Value(-6.0f);
    EXPECT_EQ(Db(*MusicMixer(), MusicVolumeKey), -12.0f);
    EXPECT_EQ(Db(*EffectsMixer(), EffectsVolumeKey), -6.0f);
    EXPECT_EQ(Db(*EffectsMixer(), "MasterVolume"), 0.0f) << "the effects toggle keeps its own parameter";
    music.Value(music.MinValue());
    EXPECT_EQ(Db(*MusicMixer(), MusicVolumeKey), Runtime::MixerGroup::SilenceDb)
        << "the lowest step is silence";
    music.Value(-20.0f);

    // Stored: the next menu shows them, and a round plays its effects and music through them.
    Load("TwoPlayers3x3");
    // The fallback of 0 differs from both expected volumes, so a missing key fails the check.
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetFloat(MusicVolumeKey, 0.0f), -20.0f);
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetFloat(EffectsVolumeKey, 0.0f), -6.0f);
    int throughEffects = 0, throughMusic = 0;
    for (auto* source : world.FindObjectsOfType<Runtime::AudioSource>())
    {
        throughEffects +=
            source->OutputAudioMixerGroup() == EffectsMixer()->FindMatchingGroups("Effects").front();
        throughMusic += source->OutputAudioMixerGroup() == &MusicMixer()->Master();
    }
    EXPECT_GT(throughEffects, 1) << "the pieces' and the effects manager's sounds";
    EXPECT_EQ(throughMusic, 1);
    Load("MainMenu");
    EXPECT_EQ(Slider("Music volume").Value(), -20.0f);
    EXPECT_EQ(Slider("Effects volume").Value(), -6.0f);
}

TEST_F(OptionsPanelTest, TheFullScreenChoiceIsStoredForTheNextStart)
{
    Load("MainMenu");
    Click("Options");
    Click<Runtime::Toggle>("Full screen");
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetInt(FullScreenKey, 0), 1);
    Load("MainMenu");
    Click("Options");
    Runtime::Toggle* toggle = nullptr;
    // Without the argument true this search skips hidden toggles, which is why the panel is opened
    // first.
    for (auto* candidate : world.FindObjectsOfType<Runtime::Toggle>())
        if (candidate->Owner().Name() == "Full screen")
            toggle = candidate;
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->IsOn()) << "without a window the toggle shows the stored choice";
    Click<Runtime::Toggle>("Full screen");
    // The fallback is now 1, the opposite of the expected 0, so a missing key cannot pass for a
    // stored "off".
    EXPECT_EQ(Engine::PlayerPrefs::Store().GetInt(FullScreenKey, 1), 0);
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
