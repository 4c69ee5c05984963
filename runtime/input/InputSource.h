#pragma once

namespace Runtime
{

class InputState;

// Feeds device events into the input state at the start of each frame (the SDL event pump does; tests
// inject directly instead). QuitRequested tells the loop the user closed the game.
class InputSource
{
public:
    virtual ~InputSource() = default;
    virtual void Pump(InputState& input) = 0;
    virtual bool QuitRequested() const { return false; }
};

} // namespace Runtime
