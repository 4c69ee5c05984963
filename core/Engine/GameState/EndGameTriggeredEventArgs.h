#pragma once

#include "core/Engine/GameState/EndGameTypeEventArgs.h"

namespace Quorvel::Core::Engine
{

// Carried by EndGameTriggeredEvent: a rule's announcement that the game is over, and why.
class EndGameTriggeredEventArgs : public EndGameTypeEventArgs
{
public:
    using EndGameTypeEventArgs::EndGameTypeEventArgs;
};

} // namespace Quorvel::Core::Engine
