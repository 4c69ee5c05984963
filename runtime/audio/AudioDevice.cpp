#include "runtime/audio/AudioDevice.h"

#include "runtime/audio/MixingChannels.h"
#include "runtime/log/Log.h"

#include <SDL.h>
#include <atomic>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace Runtime
{
namespace
{

std::atomic<bool> silenceWarned{false};

bool Exists(const std::string& _path)
{
    struct stat info
    {
    };
    return ::stat(_path.c_str(), &info) == 0;
}

// Whether the machine has anywhere to send sound: a sound server's socket or a sound card. Probing
// SDL's drivers on a machine with neither fills the console with ALSA's own error lines.
bool SoundOutputExists()
{
#ifdef __linux__
    if (SDL_getenv("SDL_AUDIODRIVER") != nullptr || SDL_getenv("PULSE_SERVER") != nullptr)
        return true;
    if (const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR"))
        if (Exists(std::string(runtimeDir) + "/pulse/native") ||
            Exists(std::string(runtimeDir) + "/pipewire-0"))
            return true;
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
#else
    return true;
#endif
}

} // namespace

bool AudioDevice::IsOutputOpen()
{
    return MixingChannels::IsOpen();
}

void AudioDevice::WarnSilent(const std::string& _why)
{
    if (!silenceWarned.exchange(true))
        Log::Warning(_why + "; the game runs silent.");
}

AudioDevice::AudioDevice(bool _headless)
{
    if (!_headless && !SoundOutputExists())
    {
        WarnSilent("No sound output was found");
        Open("dummy");
        return;
    }
    if (Open(_headless ? "dummy" : nullptr))
        return;
    WarnSilent(std::string("No audio device could be opened (") + SDL_GetError() + ")");
    // Sources keep playing into the dummy driver, so timing and state stay as with sound.
    if (!_headless)
        Open("dummy");
}

bool AudioDevice::Open(const char* _driver)
{
    // Overrides the SDL_AUDIODRIVER variable for the dummy driver; a real device goes back to SDL's choice.
    if (_driver != nullptr)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, _driver, SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The dummy driver's thread sleeps a buffer's length at a time, and closing waits for its
    // sleeps to end: a buffer of about a millisecond keeps a headless run's exit quick (1024 frames
    // cost 50 ms at every exit). A real device keeps a length that never underruns.
    const bool dummy = _driver != nullptr && std::string(_driver) == "dummy";
    if (!MixingChannels::Open(dummy ? 64 : 1024))
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open = true;
    silenceWarned = false;
    return true;
}

AudioDevice::~AudioDevice()
{
    if (!open)
        return;
    MixingChannels::Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Runtime
