/*
 * Lets callers switch off an end-of-game detector without knowing its class.
 */
#pragma once

namespace Quorvel::Core::Engine
{

class IEndGameBehaviour
{
public:
    virtual ~IEndGameBehaviour() = default;

    virtual void DisableBehaviour() = 0;
};

} // namespace Quorvel::Core::Engine
