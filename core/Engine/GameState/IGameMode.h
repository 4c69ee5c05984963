/*
 * Gives read-only access to a game mode's GUID and name, whatever class stores them.
 */
#pragma once

#include "core/System/Utilities/Guid.h"

#include <string>

namespace Quorvel::Core::Engine
{

class IGameMode
{
public:
    virtual ~IGameMode() = default;

    virtual CoreSystem::Guid Id() const = 0;
    virtual const std::string& Name() const = 0;
};

} // namespace Quorvel::Core::Engine
