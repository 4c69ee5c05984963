#pragma once

#include "runtime/loop/FramePresenter.h"

#include <cstdint>
#include <string>

namespace Runtime
{

class Screen;

// The drawing end of the frame loop on a screen: draws the world through its main camera (or a
// default view of 10 units' height around the origin), then presents, optionally writing the frame
// of a given number as a PNG first. Keeps the world's screen size in step with the screen (a window
// the player resizes) from the start of each frame, and F11 switches a window to full screen and back.
class SdlPresenter : public FramePresenter
{
public:
    explicit SdlPresenter(Screen& _screen);
    ~SdlPresenter() override;
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    // _frame counts from 1: the first presented frame is 1.
    void ScreenshotAtFrame(std::string _path, std::uint64_t _frame);
    // False until the screenshot was written; an error is logged if writing failed.
    bool ScreenshotWritten() const { return screenshotWritten; }
    // Writing was tried and failed (and logged).
    bool ScreenshotFailed() const { return screenshotFailed; }

    void BeginFrame(World& _world) override;
    void Draw(World& _world) override;
    void Present() override;

private:
    Screen& screen;
    std::string screenshotPath;
    std::uint64_t screenshotFrame = 0;
    std::uint64_t presentedFrames = 0;
    bool screenshotWritten = false;
    bool screenshotFailed = false;
};

} // namespace Runtime
