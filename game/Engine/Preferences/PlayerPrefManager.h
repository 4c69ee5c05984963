#pragma once

#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"

namespace Quorvel::Game::Tessik::Engine
{

// The stored preferences, each on by default: the two sound switches and "Show advertisements". Each read and
// write goes to the store at the time of the call, and a write is saved at once, so a change survives a crash
// or a kill.
class PlayerPrefManager : public Core::Engine::PersistentManagerSingleton<PlayerPrefManager>
{
public:
    static constexpr const char* SoundEffectEnabledKey = "SoundEffectEnabled";
    static constexpr const char* BackgroundSoundEnabledKey = "BackgroundSoundEnabled";
    static constexpr const char* ShowAdsKey = "ShowAds";

    bool SoundEffectEnabled() const { return Read(SoundEffectEnabledKey); }
    void SoundEffectEnabled(bool _enabled) { Write(SoundEffectEnabledKey, _enabled); }
    bool BackgroundSoundEnabled() const { return Read(BackgroundSoundEnabledKey); }
    void BackgroundSoundEnabled(bool _enabled) { Write(BackgroundSoundEnabledKey, _enabled); }
    // Static: the online root reads it while the first scene is built, before any manager is awake.
    static bool ShowAds() { return Read(ShowAdsKey); }
    static void ShowAds(bool _enabled) { Write(ShowAdsKey, _enabled); }

private:
    static bool Read(const char* _key);
    static void Write(const char* _key, bool _enabled);
};

} // namespace Quorvel::Game::Tessik::Engine
