#pragma once

namespace Runtime
{

// The sound output. Headless runs use SDL's dummy driver, which plays into nothing at real speed,
// so sources behave as they would with speakers. Without a usable device the game runs silent
// after one warning; every audio call then does nothing.
class AudioDevice
{
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2; // interleaved stereo, 16-bit signed samples
    static constexpr int MixingChannels = 32;

    explicit AudioDevice(bool _headless);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open; }

private:
    bool Open(const char* _driver);

    bool open = false;
};

} // namespace Runtime
