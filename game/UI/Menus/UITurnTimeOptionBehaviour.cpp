/*
 * Links each turn-time toggle to the stored preference in both directions: Awake registers the
 * listeners that write it, and OnEnable reads it back each time the component is enabled.
 */
#include "game/UI/Menus/UITurnTimeOptionBehaviour.h"

#include "game/Engine/Preferences/TurnTimePreference.h"

namespace Quorvel::Game::Tessik::UI
{

void UITurnTimeOptionBehaviour::Awake()
{
    for (const Choice& choice : choices)
    {
        if (auto* toggle = choice.toggle.Get())
        {
            toggle->onValueChanged.AddListener(
                [seconds = choice.seconds](bool _on)
                {
                    // The toggle being turned off is ignored, so it cannot overwrite the new
                    // choice.
                    if (_on)
                    {
                        Engine::TurnTimePreference::Seconds(seconds);
                    }
                });
        }
    }
}

void UITurnTimeOptionBehaviour::OnEnable()
{
    const int stored = Engine::TurnTimePreference::Seconds();
    for (const Choice& choice : choices)
    {
        // A stored value that equals no choice turns nothing on.
        if (auto* toggle = choice.toggle.Get(); toggle != nullptr && choice.seconds == stored)
        {
            toggle->IsOn(true);
        }
    }
}

} // namespace Quorvel::Game::Tessik::UI
