/*
 * Ties three option toggles to the stored preferences in both directions. Awake attaches listeners
 * that save each change and apply the music and ads choices to their running managers. OnEnable
 * copies the stored values back into the toggles whenever the panel is enabled.
 */
#include "game/UI/Menus/UIMainMenuOptionsPanelBehaviour.h"

#include "core/Online/Ads/Microsoft/MicrosoftAdsManager.h"
#include "core/Online/Common/OnlineManager.h"
#include "game/Engine/Audio/BGMusicManager.h"
#include "game/Engine/Preferences/PlayerPrefManager.h"

namespace Quorvel::Game::Tessik::UI
{

using Engine::PlayerPrefManager;

void UIMainMenuOptionsPanelBehaviour::Awake()
{
    if (auto* toggle = soundEfectToggle.Get())
    {
        toggle->onValueChanged.AddListener(
            [](bool _on)
            {
                if (auto* prefs = PlayerPrefManager::Instance())
                {
                    prefs->SoundEffectEnabled(_on);
                }
            });
    }
    if (auto* toggle = backgroundSoundToggle.Get())
    {
        toggle->onValueChanged.AddListener(
            [](bool _on)
            {
                if (auto* prefs = PlayerPrefManager::Instance())
                {
                    prefs->BackgroundSoundEnabled(_on);
                }
                if (auto* music = Core::Engine::BGMusicManager::Instance())
                {
                    // The choice is applied to the music manager as well as stored; the sound
                    // effect toggle only stores its value.
                    _on ? music->UnMute() : music->Mute();
                }
            });
    }
    if (auto* toggle = showAdsToggle.Get())
    {
        toggle->onValueChanged.AddListener(
            [](bool _on)
            {
                // Static, unlike the other two preferences, so it is stored even when there is no
                // PlayerPrefManager instance.
                PlayerPrefManager::ShowAds(_on);
                if (auto* online = Core::Online::OnlineManager::Instance())
                {
                    online->showAds = _on;
                }
                if (auto* ads = Core::Online::MicrosoftAdsManager::Instance())
                {
                    ads->ChangeAllAdVisibility(_on);
                }
            });
    }
}

void UIMainMenuOptionsPanelBehaviour::OnEnable()
{
    const auto* prefs = PlayerPrefManager::Instance();
    // Without the manager all three toggles keep the state they already have.
    if (prefs == nullptr)
    {
        return;
    }
    // Setting a toggle notifies its listener, which writes back the same value.
    if (auto* toggle = soundEfectToggle.Get())
    {
        toggle->IsOn(prefs->SoundEffectEnabled());
    }
    // A notification from here also mutes or unmutes the music, which brings it in line with the
    // stored choice.
    if (auto* toggle = backgroundSoundToggle.Get())
    {
        toggle->IsOn(prefs->BackgroundSoundEnabled());
    }
    // Without notifying: re-raising the stored choice would show ads the scene keeps hidden.
    if (auto* toggle = showAdsToggle.Get())
    {
        toggle->SetIsOnWithoutNotify(PlayerPrefManager::ShowAds());
    }
}

} // namespace Quorvel::Game::Tessik::UI
