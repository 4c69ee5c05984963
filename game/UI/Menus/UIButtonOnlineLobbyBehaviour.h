#pragma once

#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"

#include <string>

namespace Quorvel::Game::Tessik::UI
{

// The main menu's Online button: opens the lobby of the board size the menu has chosen (the size that
// ends SystemMetaData.GameSceneName): sceneName for the small board, largeBoardSceneName for the large.
class UIButtonOnlineLobbyBehaviour : public Core::UI::UICommonButtonLoadSceneBehaviour
{
public:
    // Set in the scene.
    std::string largeBoardSize = "5x5";
    std::string largeBoardSceneName;

    void DoOnClick() override;
};

} // namespace Quorvel::Game::Tessik::UI
