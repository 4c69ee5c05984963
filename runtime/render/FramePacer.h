#pragma once

#include <cstdint>

namespace Runtime
{

// Holds the frame loop to a target frame rate when vertical sync does not.
// Deadlines advance by whole frame periods, so one late frame does not shift every later one.
class FramePacer
{
public:
    // -1 (or anything below 1) lets frames run as fast as they can.
    void TargetFrameRate(int _framesPerSecond);
    int TargetFrameRate() const { return targetFrameRate; }

    // Sleeps until the next frame is due.
    void WaitForNextFrame();

private:
    int targetFrameRate = -1;
    std::uint64_t nextDeadline = 0;
};

} // namespace Runtime
