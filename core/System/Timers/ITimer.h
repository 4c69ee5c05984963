/*
 * Gives callers one set of timer controls that does not depend on the kind of timer.
 */
#pragma once

namespace Quorvel::Core::CoreSystem
{

class ITimer
{
public:
    virtual ~ITimer() = default;

    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void Reset() = 0;
};

} // namespace Quorvel::Core::CoreSystem
