#pragma once

#include "core/Engine/Common/MVCBase/ControllerBase.h"

namespace Quorvel::Game::Tessik::UI
{

// The result panels' controller: it always updates, so they keep running after the game has ended.
class UIGameOverController : public Core::Engine::ControllerBase
{
protected:
    void Awake() override
    {
        ControllerBase::Awake();
        AlwaysUpdate(true);
    }
};

} // namespace Quorvel::Game::Tessik::UI
