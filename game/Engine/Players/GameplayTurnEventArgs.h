#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// The player of a turn, as the gameplay hub announces its start and its end.
class GameplayTurnEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit GameplayTurnEventArgs(Core::CoreSystem::ObjectReference _owner,
                                   Runtime::Ref<PlayerController> _player = nullptr)
        : MutableEventArgs(_owner), player(_player)
    {
    }

    // The player whose turn starts, or the mover whose turn ended.
    PlayerController* Player() const { return player.Get(); }

    void SetPlayer(Core::CoreSystem::ObjectReference _caller, Runtime::Ref<PlayerController> _player)
    {
        CheckOwner(_caller);
        player = _player;
    }

private:
    Runtime::Ref<PlayerController> player;
};

} // namespace Quorvel::Game::Tessik::Engine
