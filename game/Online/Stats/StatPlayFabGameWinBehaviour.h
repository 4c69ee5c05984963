#pragma once

#include "core/Online/Stats/PlayFab/StatPlayFabBase.h"
#include "game/Engine/Game/Session/StatCurrentGameWin.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Online
{

// Uploaded at the end of the game: whether player one won the game (1) or not (0).
class StatPlayFabGameWinBehaviour : public Core::Online::StatPlayFabBase
{
public:
    Runtime::Ref<Engine::StatCurrentGameWin> gameWin;

protected:
    void Awake() override
    {
        StatPlayFabBase::Awake();
        Stat = gameWin.Get();
    }
};

} // namespace Quorvel::Game::Tessik::Online
