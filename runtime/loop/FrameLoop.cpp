/*
 * Drives a world frame by frame, joining its clock to an optional input source and presenter;
 * without those two the same steps run headless.
 */
#include "runtime/loop/FrameLoop.h"

#include "runtime/input/InputSource.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/FramePresenter.h"
#include "runtime/object/World.h"

namespace Runtime
{

FrameLoop::FrameLoop(World& w, Clock& c) : world(w), clock(c) {}

void FrameLoop::RunFrame()
{
    world.Time().BeginFrame(clock.NextFrameDelta());
    if (inputSource != nullptr)
    {
        inputSource->Pump(world.Input());
        // Only records the wish: the current frame still runs to its end, drawing included, and
        // Run stops before the next.
        if (inputSource->QuitRequested())
            world.RequestQuit();
    }
    world.Input().BeginFrame();
    if (framePresenter != nullptr)
        framePresenter->BeginFrame(world);
    world.RunStartCalls();
    world.RunUpdateCalls();
    world.Routines().ResumeDue();
    world.EndFrame();
    if (framePresenter != nullptr)
    {
        framePresenter->Draw(world);
        framePresenter->Present();
    }
}

std::uint64_t FrameLoop::Run(std::optional<std::uint64_t> maxFrames)
{
    std::uint64_t frames = 0;
    // Checked before each frame, so a limit of 0 runs none.
    while (!world.QuitRequested() && (!maxFrames || frames < *maxFrames))
    {
        RunFrame();
        ++frames;
    }
    return frames;
}

} // namespace Runtime
