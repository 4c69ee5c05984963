#pragma once

#include <cstdint>

namespace Runtime
{

// Time as components read it during a frame. The loop advances it once at the start of every frame
// with the clock's unscaled step; scaled values follow TimeScale, unscaled ones do not (real-time
// waits and timers use those, so they keep counting while the game is paused with a scale of 0).
class FrameTime
{
public:
    double DeltaTime() const { return deltaTime; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime; }
    // Seconds since the first frame, scaled and unscaled.
    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    std::uint64_t FrameCount() const { return frameCount; }

    double TimeScale() const { return timeScale; }
    // Throws std::invalid_argument for a negative or non-finite scale.
    void TimeScale(double scale);

    // Called by the frame loop before anything else in a frame.
    void BeginFrame(double unscaledDelta);

private:
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double timeScale = 1.0;
    std::uint64_t frameCount = 0;
};

} // namespace Runtime
