/*
 * Tells a player whose turn came before, in an object that is reused from turn to turn. The setter
 * passes its caller to CheckOwner before writing, so the caller must name the owner given at
 * construction.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// Raised at the player whose turn starts.
class PlayerTurnStartedEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit PlayerTurnStartedEventArgs(Core::CoreSystem::ObjectReference _owner,
                                        Runtime::Ref<PlayerController> _previousPlayer = nullptr)
        : MutableEventArgs(_owner), previousPlayer(_previousPlayer)
    {
    }

    // None at the first turn of a round.
    PlayerController* PreviousPlayer() const { return previousPlayer.Get(); }

    // Accepts an empty reference, which is how the first turn clears the value.
    void SetPreviousPlayer(Core::CoreSystem::ObjectReference _caller,
                           Runtime::Ref<PlayerController> _previousPlayer)
    {
        CheckOwner(_caller);
        previousPlayer = _previousPlayer;
    }

private:
    Runtime::Ref<PlayerController> previousPlayer;
};

} // namespace Quorvel::Game::Tessik::Engine
