/*
 * Holds a clip's samples and derives its length from their count: 88200 interleaved stereo values
 * last one second.
 */
#include "runtime/audio/AudioClip.h"

#include "runtime/audio/AudioDevice.h"

namespace Runtime
{

AudioClip::AudioClip(std::string _name, std::vector<std::int16_t> _samples)
    : name(std::move(_name)), samples(std::move(_samples))
{
}

float AudioClip::LengthSeconds() const
{
    return static_cast<float>(samples.size()) / (AudioDevice::Frequency * AudioDevice::Channels);
}

} // namespace Runtime
