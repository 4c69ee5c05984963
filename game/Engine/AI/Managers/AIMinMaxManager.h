#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"

namespace Quorvel::Game::Tessik::Engine
{

// Marks a scene that plays against the computer; it holds nothing of its own.
class AIMinMaxManager : public Core::Engine::ManagerBaseSingleton<AIMinMaxManager>
{
};

} // namespace Quorvel::Game::Tessik::Engine
