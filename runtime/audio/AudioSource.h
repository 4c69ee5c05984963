#pragma once

#include "runtime/audio/AudioClip.h"
#include "runtime/object/Component.h"

namespace Runtime
{

class MixerGroup;

// Plays clips on its object: one clip of its own (Play, Stop, optionally looping) and any number of
// one-shots that overlap it and each other. Its volume, its mute and its output group's volume
// apply to all of them at once, also while they play. The output group belongs to a mixer that
// must outlive the source.
class AudioSource : public Component
{
public:
    AudioSource() { ReceiveUpdates(true); }
    AudioSource(const AudioSource& _other);

    const AudioClipPtr& Clip() const { return clip; }
    void Clip(AudioClipPtr _clip) { clip = std::move(_clip); }
    bool Mute() const { return mute; }
    void Mute(bool _mute);
    // 0..1.
    float Volume() const { return volume; }
    void Volume(float _volume);
    bool Loop() const { return loop; }
    void Loop(bool _loop) { loop = _loop; }
    bool PlayOnAwake() const { return playOnAwake; }
    void PlayOnAwake(bool _play) { playOnAwake = _play; }
    MixerGroup* OutputAudioMixerGroup() const { return outputGroup; }
    void OutputAudioMixerGroup(MixerGroup* _group);

    // Starts the source's clip from the beginning, stopping it first if it plays.
    void Play();
    // Stops the source's clip; one-shots play on.
    void Stop();
    // Plays a clip once beside whatever already plays; dropped if every mixing channel is busy.
    void PlayOneShot(const AudioClipPtr& _clip, float _volumeScale = 1.0f);
    // The source's own clip is playing.
    bool IsPlaying() const;
    // One-shots still sounding.
    int PlayingOneShots() const;

protected:
    void Awake() override;
    void Update() override { ApplyVolume(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Level() const; // volume, mute and the output group's gain
    void ApplyVolume() const;

    AudioClipPtr clip;
    MixerGroup* outputGroup = nullptr;
    float volume = 1.0f;
    int channel = -1; // where the source's own clip plays
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;
};

} // namespace Runtime
