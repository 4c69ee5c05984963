#pragma once

#include "core/Online/Stats/PlayFab/StatPlayFabBase.h"
#include "game/Engine/Game/Session/StatSessionWins.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Online
{

// Uploaded at the end of the game: how many rounds of the session player one has won.
class StatPlayFabSessionWinsBehaviour : public Core::Online::StatPlayFabBase
{
public:
    Runtime::Ref<Engine::StatSessionWins> statWins;

protected:
    void Awake() override
    {
        StatPlayFabBase::Awake();
        Stat = statWins.Get();
    }
};

} // namespace Quorvel::Game::Tessik::Online
