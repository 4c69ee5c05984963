/*
 * Wraps a sample vector in a Mix_Chunk that points into it without a copy, so the vector must not
 * be resized afterwards.
 */
#include "runtime/audio/AudioClip.h"

#include "runtime/audio/AudioDevice.h"

namespace Runtime
{

AudioClip::AudioClip(std::string _name, std::vector<std::int16_t> _samples)
    : name(std::move(_name)), samples(std::move(_samples))
{
    chunk.allocated = 0; // the clip owns the samples, not SDL_mixer
    chunk.abuf = reinterpret_cast<Uint8*>(samples.data());
    chunk.alen = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    chunk.volume = MIX_MAX_VOLUME;
}

float AudioClip::LengthSeconds() const
{
    // 88200 samples last one second, 44100 for each of the two channels.
    return static_cast<float>(samples.size()) / (AudioDevice::Frequency * AudioDevice::Channels);
}

} // namespace Runtime
