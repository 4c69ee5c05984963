#pragma once

#include "runtime/audio/AudioClip.h"

#include <SDL_audio.h>
#include <cstdint>

namespace Runtime
{

// The channels the sound output mixes: each plays one clip, once or looping, at a gain of 0..1, and
// SDL's audio thread adds them up. One set per process, as there is one output. Play and Halt take
// the device's lock; Playing and the gains do not, so a frame can ask every channel cheaply.
class MixingChannels
{
public:
    static constexpr int Count = 32;

    // Opens SDL's output (audio initialised, the driver chosen) at 44.1 kHz, 16-bit stereo, with a
    // buffer of _bufferFrames, and starts it; every channel silent. Opened already, it is shared as
    // it is, as SDL_mixer did.
    static bool Open(int _bufferFrames);
    // Once per successful Open; the last stops the output and lets go of every clip.
    static void Close();
    static bool IsOpen();

    // Starts _clip from its beginning at _gain on the first free channel; -1 when every channel is
    // busy or no output is open.
    static int Play(AudioClipPtr _clip, bool _loop, float _gain = 1.0f);
    static void Halt(int _channel);
    static bool Playing(int _channel);
    // The clip a channel plays, or nullptr when it plays nothing.
    static const AudioClip* PlayingClip(int _channel);
    static void Gain(int _channel, float _gain);
    static float Gain(int _channel);
};

} // namespace Runtime
