/*
 * Plays clips on SDL_mixer channels and records in one table, shared by all sources, who uses
 * which channel. StartOn fills an entry, Release clears it and OwnedBy checks it, since a finished
 * channel may go to another source. A source remembers only the channel of its own clip; its
 * one-shots are found by scanning the table. ApplyVolume follows each start and runs in every
 * Update, which is how a change of the group's volume reaches sounds already playing.
 */
#include "runtime/audio/AudioSource.h"

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/MixerGroup.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace Runtime
{
namespace
{

// Who plays on each mixing channel. The entry keeps the clip alive while SDL_mixer reads it;
// a finished channel's entry is replaced when SDL_mixer hands the channel out again.
struct ChannelUse
{
    const AudioSource* owner = nullptr;
    AudioClipPtr clip;
    float volumeScale = 1.0f;
    bool oneShot = false;
};

std::array<ChannelUse, AudioDevice::MixingChannels>& Channels()
{
    static std::array<ChannelUse, AudioDevice::MixingChannels> channels;
    return channels;
}

// A remembered channel number can be stale, so the range, the recorded owner and SDL_mixer's
// playing state must all agree. The range test comes first because -1 would index outside the
// table.
bool OwnedBy(int _channel, const AudioSource* _source)
{
    return _channel >= 0 && _channel < AudioDevice::MixingChannels &&
           Channels()[static_cast<std::size_t>(_channel)].owner == _source && AudioDevice::IsOutputOpen() &&
           Mix_Playing(_channel) != 0;
}

int StartOn(const AudioSource* _source, const AudioClipPtr& _clip, bool _loop, float _volumeScale,
            bool _oneShot)
{
    if (_clip == nullptr)
        return -1;
    if (!AudioDevice::IsOutputOpen())
    {
        AudioDevice::WarnSilent("No audio device is open");
        return -1;
    }
    // Channel -1 asks SDL_mixer for a free one; a loop count of -1 repeats endlessly and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, _clip->Chunk(), _loop ? -1 : 0);
    if (channel < 0 || channel >= AudioDevice::MixingChannels)
        return -1; // every channel busy
    Channels()[static_cast<std::size_t>(channel)] = {_source, _clip, _volumeScale, _oneShot};
    return channel;
}

void Release(int _channel)
{
    // Halt before clearing the entry, which may hold the last reference to the samples being read.
    if (AudioDevice::IsOutputOpen())
        Mix_HaltChannel(_channel);
    Channels()[static_cast<std::size_t>(_channel)] = {};
}

} // namespace

// Copies the settings but not the channel, which stays -1, so the copy starts with nothing
// playing.
AudioSource::AudioSource(const AudioSource& _other)
    : Component(_other), clip(_other.clip), outputGroup(_other.outputGroup), volume(_other.volume),
      mute(_other.mute), loop(_other.loop), playOnAwake(_other.playOnAwake)
{
}

void AudioSource::Awake()
{
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnDestroy()
{
    // Tests the owner alone instead of OwnedBy, so entries of finished sounds are cleared too and
    // none keeps this object's address.
    for (int i = 0; i < AudioDevice::MixingChannels; ++i)
        if (Channels()[static_cast<std::size_t>(i)].owner == this)
            Release(i);
}

void AudioSource::Mute(bool _mute)
{
    mute = _mute;
    ApplyVolume();
}

void AudioSource::Volume(float _volume)
{
    // std::clamp would let NaN through, so it becomes silence here.
    volume = std::isnan(_volume) ? 0.0f : std::clamp(_volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::OutputAudioMixerGroup(MixerGroup* _group)
{
    outputGroup = _group;
    ApplyVolume();
}

void AudioSource::Play()
{
    Stop();
    channel = StartOn(this, clip, loop, 1.0f, false);
    ApplyVolume();
}

void AudioSource::Stop()
{
    // The channel may have finished and been reused for a one-shot of this same source; the flag
    // keeps Stop from cutting that one off.
    if (OwnedBy(channel, this) && !Channels()[static_cast<std::size_t>(channel)].oneShot)
        Release(channel);
    channel = -1;
}

void AudioSource::PlayOneShot(const AudioClipPtr& _clip, float _volumeScale)
{
    StartOn(this, _clip, false, std::clamp(_volumeScale, 0.0f, 1.0f), true);
    ApplyVolume();
}

bool AudioSource::IsPlaying() const
{
    return OwnedBy(channel, this) && !Channels()[static_cast<std::size_t>(channel)].oneShot;
}

int AudioSource::PlayingOneShots() const
{
    int playing = 0;
    for (int i = 0; i < AudioDevice::MixingChannels; ++i)
        playing += OwnedBy(i, this) && Channels()[static_cast<std::size_t>(i)].oneShot ? 1 : 0;
    return playing;
}

void AudioSource::ApplyVolume() const
{
    const float gain = mute ? 0.0f : volume * (outputGroup != nullptr ? outputGroup->Gain() : 1.0f);
    for (int i = 0; i < AudioDevice::MixingChannels; ++i)
        if (OwnedBy(i, this))
        {
            // With volume 0.5, a group at 0 dB and a one-shot scale of 0.5 the level is 0.25, or
            // 32 of SDL_mixer's 128 steps. A group above 0 dB can push the level past 1, hence the
            // clamp below.
            const float level = gain * Channels()[static_cast<std::size_t>(i)].volumeScale;
            Mix_Volume(i, static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        }
}

} // namespace Runtime
