#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Runtime
{

// A named sound held in memory in the device's format (44.1 kHz, 16-bit, interleaved stereo).
class AudioClip
{
public:
    AudioClip(std::string _name, std::vector<std::int16_t> _samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    float LengthSeconds() const;
    // Interleaved stereo; the mixing channels read them in place.
    const std::vector<std::int16_t>& Samples() const { return samples; }

private:
    std::string name;
    std::vector<std::int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Runtime
