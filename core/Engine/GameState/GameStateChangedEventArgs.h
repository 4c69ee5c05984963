/*
 * Carries the new game state to the listeners of a state change; one object can be reused, because
 * its owner may rewrite the state between announcements.
 */
#pragma once

#include "core/Engine/GameState/GameState.h"
#include "core/System/Events/MutableEventArgs.h"

namespace Quorvel::Core::Engine
{

class GameStateChangedEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit GameStateChangedEventArgs(CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner) {}
    GameStateChangedEventArgs(CoreSystem::ObjectReference _owner, GameState _state)
        : MutableEventArgs(_owner), state(_state)
    {
    }

    GameState State() const { return state; }
    void SetGameState(CoreSystem::ObjectReference _caller, GameState _state)
    {
        CheckOwner(_caller);
        state = _state;
    }

private:
    // Reported by arguments built with an owner alone, until SetGameState is called.
    GameState state = GameState::NotStarted;
};

} // namespace Quorvel::Core::Engine
