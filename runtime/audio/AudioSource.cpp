/*
 * Plays clips on the shared mixing channels and records in one static table which source uses each
 * channel. Play and PlayOneShot both go through StartOn, which fills the table; Stop, IsPlaying
 * and the volume updates consult it before they rely on a channel. A source remembers only the
 * channel of its own clip, so its one-shots are found by scanning the table.
 */
#include "runtime/audio/AudioSource.h"

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/MixerGroup.h"
#include "runtime/audio/MixingChannels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Runtime
{
namespace
{

// Who plays on each mixing channel; a finished channel's entry is replaced when the channel is
// handed out again.
struct ChannelUse
{
    const AudioSource* owner = nullptr;
    float volumeScale = 1.0f;
    bool oneShot = false;
};

std::array<ChannelUse, MixingChannels::Count>& Channels()
{
    static std::array<ChannelUse, MixingChannels::Count> channels;
    return channels;
}

// The owner check matters because a remembered channel number outlives its sound: once the clip
// ends, the channel may be handed to another source. The range check comes first, as -1 must not
// index the table.
bool OwnedBy(int _channel, const AudioSource* _source)
{
    return _channel >= 0 && _channel < MixingChannels::Count &&
           Channels()[static_cast<std::size_t>(_channel)].owner == _source &&
           MixingChannels::Playing(_channel);
}

// _level: the source's own level, which _volumeScale scales for this sound.
int StartOn(const AudioSource* _source, const AudioClipPtr& _clip, bool _loop, float _level,
            float _volumeScale, bool _oneShot)
{
    if (_clip == nullptr)
        return -1;
    if (!AudioDevice::IsOutputOpen())
    {
        AudioDevice::WarnSilent("No audio device is open");
        return -1;
    }
    const int channel = MixingChannels::Play(_clip, _loop, _level * _volumeScale);
    if (channel < 0)
        return -1; // every channel busy
    Channels()[static_cast<std::size_t>(channel)] = {_source, _volumeScale, _oneShot};
    return channel;
}

void Release(int _channel)
{
    MixingChannels::Halt(_channel);
    Channels()[static_cast<std::size_t>(_channel)] = {};
}

} // namespace

// The channel is not copied and stays -1, so a copy starts with no sound of its own.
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
    // One-shots are cut off too, and finished entries are cleared, so the table keeps no pointer
    // to the destroyed source.
    for (int i = 0; i < MixingChannels::Count; ++i)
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
    // std::clamp would pass a NaN through, so it is turned into silence first.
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
    channel = StartOn(this, clip, loop, Level(), 1.0f, false);
}

void AudioSource::Stop()
{
    // The remembered channel may by now carry one of this source's own one-shots, which passes
    // OwnedBy; the flag keeps it from being halted.
    if (OwnedBy(channel, this) && !Channels()[static_cast<std::size_t>(channel)].oneShot)
        Release(channel);
    channel = -1;
}

void AudioSource::PlayOneShot(const AudioClipPtr& _clip, float _volumeScale)
{
    // The returned channel is dropped, so the member still refers to the source's own clip.
    StartOn(this, _clip, false, Level(), std::clamp(_volumeScale, 0.0f, 1.0f), true);
}

bool AudioSource::IsPlaying() const
{
    return OwnedBy(channel, this) && !Channels()[static_cast<std::size_t>(channel)].oneShot;
}

int AudioSource::PlayingOneShots() const
{
    int playing = 0;
    for (int i = 0; i < MixingChannels::Count; ++i)
        playing += OwnedBy(i, this) && Channels()[static_cast<std::size_t>(i)].oneShot ? 1 : 0;
    return playing;
}

float AudioSource::Level() const
{
    return mute ? 0.0f : volume * (outputGroup != nullptr ? outputGroup->Gain() : 1.0f);
}

void AudioSource::ApplyVolume() const
{
    const float gain = Level();
    for (int i = 0; i < MixingChannels::Count; ++i)
        if (OwnedBy(i, this))
        {
            // At a gain of 0.5, a one-shot started with scale 0.4 gets 0.2; the stored scale keeps
            // its share when the volume changes.
            const float level = gain * Channels()[static_cast<std::size_t>(i)].volumeScale;
            MixingChannels::Gain(i, level);
        }
}

} // namespace Runtime
