#pragma once

#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/object/Ref.h"

#include <string_view>
#include <vector>

namespace Quorvel::Core::Engine
{

// Mutes and unmutes the background music: the audio sources on its own scene object.
class BGMusicManager : public GameObjectSingleton<BGMusicManager>
{
public:
    bool AreAllAudioSourcesMuted() const { return areAllAudioSourcesMuted; }

    void Mute();
    void UnMute();
    // Only the first source, in collection order, that plays _clipName.
    void Mute(std::string_view _clipName);
    void UnMute(std::string_view _clipName);

protected:
    void OnSingletonAwake() override;
    void Start() override { areAllAudioSourcesMuted = false; }

private:
    void SetMute(std::string_view _clipName, bool _mute);

    std::vector<Runtime::Ref<Runtime::AudioSource>> audioSources;
    bool areAllAudioSourcesMuted = false;
};

} // namespace Quorvel::Core::Engine
