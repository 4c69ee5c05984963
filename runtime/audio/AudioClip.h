#pragma once

#include <SDL_mixer.h>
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
    // SDL_mixer reads the samples in place; the chunk lives as long as the clip.
    Mix_Chunk* Chunk() const { return &chunk; }

private:
    std::string name;
    std::vector<std::int16_t> samples;
    mutable Mix_Chunk chunk{};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Runtime
