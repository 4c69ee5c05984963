#pragma once

#include "core/Engine/GameState/EndGameTypeEventArgs.h"

namespace Quorvel::Core::Engine
{

// Carried by GameStateEndedEvent: why the game that just ended ended.
class GameStateEndedEventArgs : public EndGameTypeEventArgs
{
public:
    using EndGameTypeEventArgs::EndGameTypeEventArgs;
};

} // namespace Quorvel::Core::Engine
