#pragma once

namespace Runtime
{

class World;

// The drawing end of a frame, supplied by the presentation layer; a headless loop has none.
class FramePresenter
{
public:
    virtual ~FramePresenter() = default;
    virtual void Draw(World& world) = 0;
    virtual void Present() = 0;
};

} // namespace Runtime
