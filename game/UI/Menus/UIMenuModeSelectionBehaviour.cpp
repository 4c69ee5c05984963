/*
 * Connects the mode buttons and size toggles to the stored preferences. Awake registers the
 * listeners, then Start reads both stored values and applies them through ChooseSize and Choose. A
 * click goes through the same Choose, which updates colours, markers, the composer's prefix and
 * the size locks, and then stores the mode.
 */
#include "game/UI/Menus/UIMenuModeSelectionBehaviour.h"

#include "game/Engine/Preferences/PlayerPrefs.h"
#include "game/UI/Menus/UIMenuSceneNameComposerManager.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::UI
{

void UIMenuModeSelectionBehaviour::Awake()
{
    for (std::size_t i = 0; i < modes.size(); ++i)
    {
        if (auto* button = modes[i].button.Get())
        {
            // The listener keeps the index and reads modes at click time, so the list must keep
            // its order and length after Awake. Storing happens here and not in Choose, so the
            // fallback in Start leaves the stored mode as it was.
            button->onClick.AddListener(
                [this, i]
                {
                    Choose(i);
                    Engine::PlayerPrefs::Store().SetString(ModeKey, modes[i].prefix);
                    Engine::PlayerPrefs::Store().Save();
                });
        }
    }
    for (const Size& size : sizes)
    {
        if (auto* toggle = size.toggle.Get())
        {
            toggle->onValueChanged.AddListener(
                [name = size.name](bool _on)
                {
                    // A toggle being turned off reports too; only the one turned on may write the
                    // key.
                    if (_on)
                    {
                        Engine::PlayerPrefs::Store().SetString(BoardSizeKey, name);
                        Engine::PlayerPrefs::Store().Save();
                    }
                });
        }
    }
}

// A stored mode whose button cannot be pressed (its scenes are not registered) falls back to the first.
void UIMenuModeSelectionBehaviour::Start()
{
    if (modes.empty())
    {
        return;
    }
    const std::string storedMode = Engine::PlayerPrefs::Store().GetString(ModeKey, modes.front().prefix);
    const auto found = std::ranges::find_if(
        modes, [&](const Mode& _mode) { return _mode.prefix == storedMode && _mode.button->Interactable(); });
    // Size goes first because Choose may override it: with a small-board-only mode and the second
    // size stored, the second toggle is turned on, then Choose turns on the first and locks the
    // second.
    ChooseSize(Engine::PlayerPrefs::Store().GetString(BoardSizeKey, sizes.empty() ? "" : sizes.front().name));
    Choose(found == modes.end() ? 0 : static_cast<std::size_t>(found - modes.begin()));
}

void UIMenuModeSelectionBehaviour::Choose(std::size_t _mode)
{
    const Mode& chosen = modes[_mode];
    chosenMode = chosen.prefix;
    for (const Mode& mode : modes)
    {
        // Comparing addresses, not prefixes, marks a single entry even if two modes share a
        // prefix.
        const bool isChosen = &mode == &chosen;
        if (auto* image = mode.button->GetComponent<Runtime::Image>();
            image != nullptr && mode.button->Interactable())
        {
            image->Color(isChosen ? chosenColor : otherColor);
        }
        if (auto* marker = mode.marker.Get())
        {
            marker->SetActive(isChosen);
        }
    }
    if (auto* composer = UIMenuSceneNameComposerManager::Instance())
    {
        composer->SceneNamePrefix(chosen.prefix);
    }
    // A small-board mode has no scene on the larger boards, so Play never asks for one.
    if (chosen.smallBoardOnly && !sizes.empty())
    {
        sizes.front().toggle->IsOn(true);
    }
    // Starts at 1 because the first size stays available in every mode; choosing a mode without
    // the restriction unlocks the rest again.
    for (std::size_t i = 1; i < sizes.size(); ++i)
    {
        sizes[i].toggle->Interactable(!chosen.smallBoardOnly);
    }
}

// A name that matches no size leaves the toggles as they are.
void UIMenuModeSelectionBehaviour::ChooseSize(const std::string& _size)
{
    for (const Size& size : sizes)
    {
        if (size.name == _size)
        {
            size.toggle->IsOn(true);
        }
    }
}

} // namespace Quorvel::Game::Tessik::UI
