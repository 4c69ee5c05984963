#pragma once

#include "core/Engine/Stats/StatKind.h"

namespace Quorvel::Core::Engine
{

// A score computed by the game.
class StatScoreBase : public StatKind<StatScoreBase>
{
public:
    virtual void ComputeScore() = 0;
};

} // namespace Quorvel::Core::Engine
