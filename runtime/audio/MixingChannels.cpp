/*
 * Keeps a fixed table of channels that main-thread calls fill and an SDL callback drains into one
 * 16-bit stream. Play claims a free channel under the device's lock. The callback then sums the
 * playing channels block by block and clears the flag of those that ran out, which makes them free
 * again. The flags and gains are atomics, so they can be read and set without the lock. Open calls
 * are counted, and the device and the clips go away together when the count returns to zero.
 */
#include "runtime/audio/MixingChannels.h"

#include "runtime/audio/AudioDevice.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <atomic>

namespace Runtime
{
namespace
{

// The main thread sets a channel's clip and loop only while it holds the device's lock, and lets go
// of clips only there, so the audio thread never frees one. The audio thread clears `playing` when a
// clip ends.
struct Channel
{
    // Still held after the clip ends by itself; Play on the same channel, Halt or the last Close
    // drops it.
    AudioClipPtr clip;
    std::size_t position = 0; // in samples
    bool loop = false;
    std::atomic<bool> playing{false};
    std::atomic<float> gain{1.0f};
};

std::array<Channel, MixingChannels::Count> channels;
std::atomic<SDL_AudioDeviceID> device{0};
int opens = 0; // Open and Close come in pairs, on the main thread; the last Close closes

bool Valid(int _channel)
{
    return _channel >= 0 && _channel < MixingChannels::Count;
}

// Adds one channel into the sum; returns false when its clip ended.
bool MixInto(Channel& _channel, float* _sum, std::size_t _samples)
{
    const std::int16_t* source = _channel.clip->Samples().data();
    const std::size_t length = _channel.clip->Samples().size();
    const float gain = _channel.gain.load(std::memory_order_relaxed);
    std::size_t done = 0;
    while (done < _samples)
    {
        if (_channel.position >= length)
        {
            // An empty looping clip has to end here, because its position would stay at the end
            // and the loop would not finish.
            if (!_channel.loop || length == 0)
                return false;
            _channel.position = 0;
        }
        // Copies up to the end of the block or of the clip, whichever is nearer. A looping clip of
        // 3000 samples at position 2048 gives a block of 2048 in two runs: 952 to its end, then
        // 1096 from its start.
        const std::size_t run = std::min(_samples - done, length - _channel.position);
        const std::int16_t* from = source + _channel.position;
        for (std::size_t i = 0; i < run; ++i)
            _sum[done + i] += static_cast<float>(from[i]) * gain;
        done += run;
        _channel.position += run;
    }
    // A one-shot clip that ends exactly with the block is reported as ended now, not one block
    // later.
    return _channel.position < length || _channel.loop;
}

// SDL's audio thread, with the device's lock held.
void Mix(void*, Uint8* _stream, int _bytes)
{
    auto* out = reinterpret_cast<std::int16_t*>(_stream);
    std::size_t remaining = static_cast<std::size_t>(_bytes) / sizeof(std::int16_t);
    constexpr std::size_t Block = 2048;
    // Summed as floats and clamped once at the end, so loud channels can cancel out: 30000 + 30000
    // - 30000 comes out as 30000, while 30000 + 30000 alone is cut to 32767.
    std::array<float, Block> sum;
    while (remaining > 0)
    {
        const std::size_t samples = std::min(remaining, Block);
        std::fill_n(sum.begin(), samples, 0.0f);
        for (Channel& channel : channels)
            if (channel.playing.load(std::memory_order_relaxed) && !MixInto(channel, sum.data(), samples))
                channel.playing.store(false, std::memory_order_release);
        for (std::size_t i = 0; i < samples; ++i)
            out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768.0f, 32767.0f));
        out += samples;
        remaining -= samples;
    }
}

class DeviceLock
{
public:
    explicit DeviceLock(SDL_AudioDeviceID _device) : locked(_device) { SDL_LockAudioDevice(locked); }
    ~DeviceLock() { SDL_UnlockAudioDevice(locked); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID locked;
};

} // namespace

bool MixingChannels::Open(int _bufferFrames)
{
    if (opens > 0)
    {
        ++opens;
        return true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioDevice::Frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = AudioDevice::Channels;
    wanted.samples = static_cast<Uint16>(_bufferFrames);
    wanted.callback = Mix;
    // No changes allowed: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (opened == 0)
        return false;
    // SDL opens a device paused, so the callback does not run before the unpausing below and the
    // channels can be reset without the lock.
    for (Channel& channel : channels)
    {
        channel.playing = false;
        channel.gain = 1.0f;
    }
    device = opened;
    opens = 1;
    SDL_PauseAudioDevice(opened, 0);
    return true;
}

void MixingChannels::Close()
{
    if (opens == 0 || --opens > 0)
        return;
    // Cleared before the device closes, so IsOpen and Play already see no output. The clips are
    // released after the closing, when no callback can still be reading their samples.
    const SDL_AudioDeviceID closing = device.exchange(0);
    SDL_CloseAudioDevice(closing); // waits for the audio thread
    for (Channel& channel : channels)
    {
        channel.playing = false;
        channel.clip.reset();
    }
}

bool MixingChannels::IsOpen()
{
    return device.load() != 0;
}

int MixingChannels::Play(AudioClipPtr _clip, bool _loop, float _gain)
{
    const SDL_AudioDeviceID open = device.load();
    if (open == 0 || _clip == nullptr)
        return -1;
    const DeviceLock lock(open);
    for (int i = 0; i < Count; ++i)
    {
        Channel& channel = channels[static_cast<std::size_t>(i)];
        // Pairs with the release store in Mix, which frees a channel whose clip ended.
        if (channel.playing.load(std::memory_order_acquire))
            continue;
        // Replaces the clip left from the last use, which may free it; the lock keeps Mix out
        // meanwhile.
        channel.clip = std::move(_clip);
        channel.position = 0;
        channel.loop = _loop;
        channel.gain.store(std::clamp(_gain, 0.0f, 1.0f), std::memory_order_relaxed);
        channel.playing.store(true, std::memory_order_relaxed);
        return i;
    }
    return -1;
}

void MixingChannels::Halt(int _channel)
{
    const SDL_AudioDeviceID open = device.load();
    if (open == 0 || !Valid(_channel))
        return;
    const DeviceLock lock(open);
    Channel& channel = channels[static_cast<std::size_t>(_channel)];
    channel.playing.store(false, std::memory_order_relaxed);
    channel.clip.reset();
}

bool MixingChannels::Playing(int _channel)
{
    return Valid(_channel) &&
           channels[static_cast<std::size_t>(_channel)].playing.load(std::memory_order_acquire);
}

const AudioClip* MixingChannels::PlayingClip(int _channel)
{
    // Reads the clip without the lock, which holds only on the main thread, where clips are set
    // and released.
    return Playing(_channel) ? channels[static_cast<std::size_t>(_channel)].clip.get() : nullptr;
}

void MixingChannels::Gain(int _channel, float _gain)
{
    // MixInto loads the gain once per call, so a change is heard from the next block on. It works
    // with no output open too, but Open puts the gain back to 1.
    if (Valid(_channel))
        channels[static_cast<std::size_t>(_channel)].gain.store(std::clamp(_gain, 0.0f, 1.0f),
                                                                std::memory_order_relaxed);
}

float MixingChannels::Gain(int _channel)
{
    return Valid(_channel) ? channels[static_cast<std::size_t>(_channel)].gain.load(std::memory_order_relaxed)
                           : 0.0f;
}

} // namespace Runtime
