#pragma once

namespace Runtime
{

// Where frame time comes from: the length, in unscaled seconds, of each frame in turn.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double NextFrameDelta() = 0;
};

} // namespace Runtime
