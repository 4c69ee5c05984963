#pragma once

#include "game/UI/Panels/UIGameOverBehaviourBase.h"

namespace Quorvel::Game::Tessik::UI
{

// The game-over panel of a game on one device: who won, how, and with how many moves.
class UIGameOverArcadeBehaviour : public UIGameOverBehaviourBase
{
public:
    Runtime::Ref<Runtime::TextLabel> moveCountText;
    Runtime::Ref<Runtime::TextLabel> textWinner;
    Runtime::Ref<Runtime::TextLabel> textTypeLineWinner;

protected:
    void UpdateTextElements() override;
};

} // namespace Quorvel::Game::Tessik::UI
