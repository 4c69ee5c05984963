#pragma once

#include "scenes/parts/SceneParts.h"

namespace Quorvel::Game::Tessik::Engine
{
class PlayersTurnManager;
}

namespace Quorvel::Game::Tessik::Scenes
{

// What the round part adds for network seats: the networked round's hub, the template of the networked
// player object and the manager that instantiates it (under _players), and the networked turn cycle in
// place of the local one. The seats themselves get no input: presses come through the networked
// player object.
Engine::PlayersTurnManager& AddNetworkTurnCycle(ComposedScene& _scene, Runtime::GameObject& _players);

} // namespace Quorvel::Game::Tessik::Scenes
