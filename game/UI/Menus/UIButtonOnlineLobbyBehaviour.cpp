/*
 * Picks the lobby scene at the moment of the click, then leaves the loading to the base class.
 */
#include "game/UI/Menus/UIButtonOnlineLobbyBehaviour.h"

#include "core/System/Platform/SystemMetaData.h"

namespace Quorvel::Game::Tessik::UI
{

void UIButtonOnlineLobbyBehaviour::DoOnClick()
{
    const auto* systemMetaData = Core::CoreSystem::SystemMetaData::Instance();
    // With "5x5", a name such as "Game5x5" matches.
    if (systemMetaData != nullptr && systemMetaData->GameSceneName.ends_with(largeBoardSize))
    {
        SceneName(largeBoardSceneName);
    }
    UICommonButtonLoadSceneBehaviour::DoOnClick();
}

} // namespace Quorvel::Game::Tessik::UI
