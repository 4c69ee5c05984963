#pragma once

#include "game/Engine/AI/AIDecisionContext.h"

namespace Quorvel::Game::Tessik::Engine
{

// Where the computer's timing lines go in the game: Logging.Instance, so only while logging is
// on; a line with a caller in the five-argument form at info level, one without in the plain
// form. Safe to call from the decision's workers.
AITimingLog AIGameLog();

} // namespace Quorvel::Game::Tessik::Engine
