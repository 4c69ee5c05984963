#pragma once

namespace Runtime
{

class World;

// The drawing end of a frame, supplied by the presentation layer; a headless loop has none.
class FramePresenter
{
public:
    virtual ~FramePresenter() = default;
    // After the frame's input is read, before any component runs: the screen's size as of now.
    virtual void BeginFrame(World&) {}
    virtual void Draw(World& world) = 0;
    virtual void Present() = 0;
};

} // namespace Runtime
