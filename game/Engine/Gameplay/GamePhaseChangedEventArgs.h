/*
 * Carries a phase change from GameplayManager to the subscribers of the gameplay hub. Anyone may
 * read the phases, but each setter passes its caller to CheckOwner before writing, so the object
 * given as owner at construction is the one to pass.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"

namespace Quorvel::Game::Tessik::Engine
{

class IGamePhase;

// Built new for every phase write; only GamePhase is filled.
class GamePhaseChangedEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit GamePhaseChangedEventArgs(Core::CoreSystem::ObjectReference _owner,
                                       const IGamePhase* _gamePhase = nullptr)
        : MutableEventArgs(_owner), gamePhase(_gamePhase)
    {
    }

    const IGamePhase* GamePhase() const { return gamePhase; }
    // Null unless SetPreviousGamePhase was called; the constructor does not set it.
    const IGamePhase* PreviousGamePhase() const { return previousGamePhase; }

    void SetGamePhase(Core::CoreSystem::ObjectReference _caller, const IGamePhase* _gamePhase)
    {
        CheckOwner(_caller);
        gamePhase = _gamePhase;
    }
    void SetPreviousGamePhase(Core::CoreSystem::ObjectReference _caller, const IGamePhase* _previousGamePhase)
    {
        CheckOwner(_caller);
        previousGamePhase = _previousGamePhase;
    }

private:
    // Phase assets live as long as the scene.
    const IGamePhase* gamePhase;
    const IGamePhase* previousGamePhase = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
