#pragma once

#include "game/UI/Panels/UIGameOverArcadeBehaviour.h"

namespace Quorvel::Game::Tessik::UI
{

// The online game-over panel: the result as the local player (player one) sees it.
class UIGameOverMultiplayerBehaviour : public UIGameOverArcadeBehaviour
{
protected:
    void UpdateTextElements() override;
};

} // namespace Quorvel::Game::Tessik::UI
