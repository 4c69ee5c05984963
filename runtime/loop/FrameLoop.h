#pragma once

#include <cstdint>
#include <optional>

namespace Runtime
{

class Clock;
class FramePresenter;
class InputSource;
class World;

// Runs frames of one world. One frame, always in this order:
//   1. time advances by the clock's step; input is read (this frame's presses, keys, axes)
//   2. first-frame calls: Start of every component enabled since the last frame
//   3. per-frame calls: Update, in component creation order
//   4. routines resume whose wait is over
//   5. end of frame: deferred Destroy, then a requested scene load, then memory of destroyed objects
//   6. draw, then present (when a presenter is set)
class FrameLoop
{
public:
    FrameLoop(World& world, Clock& clock);

    void SetPresenter(FramePresenter* presenter) { framePresenter = presenter; }
    // Pumped at the start of each frame, before the input snapshot is taken.
    void SetInputSource(InputSource* source) { inputSource = source; }

    void RunFrame();
    // Runs until the world asks to quit or, if given, that many frames ran. Returns the frames run.
    std::uint64_t Run(std::optional<std::uint64_t> maxFrames = std::nullopt);

private:
    World& world;
    Clock& clock;
    FramePresenter* framePresenter = nullptr;
    InputSource* inputSource = nullptr;
};

} // namespace Runtime
