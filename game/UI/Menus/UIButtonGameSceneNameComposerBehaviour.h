#pragma once

#include "core/System/Scene/Menu/UIButtonBehaviour.h"
#include "game/UI/Menus/UIMenuSceneNameComposerManager.h"

#include <string>

// A core menu button, kept beside the composer it writes to (the game's menus own that manager).
namespace Quorvel::Core::UI
{

// A mode button: sets the scene-name prefix of the game to play.
class UIButtonGameSceneNameComposerBehaviour : public UIButtonBehaviour
{
public:
    std::string sceneNamePrefix;

    void DoOnClick() override
    {
        if (auto* composer = Game::Tessik::UI::UIMenuSceneNameComposerManager::Instance())
        {
            composer->SceneNamePrefix(sceneNamePrefix);
        }
    }
};

} // namespace Quorvel::Core::UI
