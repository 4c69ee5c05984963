#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "game/Engine/Gameplay/GamePhaseChangedEventArgs.h"
#include "game/Engine/Gameplay/Phases/IGamePhase.h"

#include <memory>

namespace Quorvel::Game::Tessik::Engine
{

// Holds the round's current phase; none until the behaviour tree writes the first one.
class GameplayManager : public Core::Engine::ManagerBaseSingleton<GameplayManager>
{
public:
    GameplayManager() = default;
    // One phase per scene, not copied with the object.
    GameplayManager(const GameplayManager&) = delete;

    const IGamePhase* Phase() const { return phase; }
    // Every write announces the phase at the gameplay hub, also a repeated write of the same phase.
    void Phase(const IGamePhase* _phase);

private:
    // Phase assets live as long as the scene.
    const IGamePhase* phase = nullptr;
    // The arguments of the last write. Deferred subscribers hold them until their next update, and a
    // later write replaces the pending raise in every subscriber, so only the latest must stay alive.
    std::unique_ptr<GamePhaseChangedEventArgs> gamePhaseChangedEventArgs;
};

} // namespace Quorvel::Game::Tessik::Engine
