#pragma once

#include <string>

namespace Runtime
{

// The sound output. Headless runs use SDL's dummy driver, which plays into nothing at real speed,
// so sources behave as they would with speakers. Without an open device (none usable, none made, or
// closed) the game runs silent after one warning; every audio call then does nothing.
class AudioDevice
{
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2; // interleaved stereo, 16-bit signed samples

    explicit AudioDevice(bool _headless);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open; }

    // Whether an output is open now, whichever device opened it.
    static bool IsOutputOpen();
    // Says the game runs silent and why, once until a device opens again.
    static void WarnSilent(const std::string& _why);

private:
    bool Open(const char* _driver);

    bool open = false;
};

} // namespace Runtime
