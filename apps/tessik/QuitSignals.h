#pragma once

namespace Tessik
{

// Ctrl-C (SIGINT) and SIGTERM ask the game to quit at the end of the frame, in every mode: the
// handlers only set a flag, which the frame loop reads. A second signal ends the process at once.
// SDL is told not to install handlers of its own, which only a window's event pump would read.
class QuitSignals
{
public:
    // Before anything starts SDL.
    static void Install();
    static bool Received();
};

} // namespace Tessik
