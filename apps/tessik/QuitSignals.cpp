#include "apps/tessik/QuitSignals.h"

#include <SDL_hints.h>
#include <csignal>

namespace Tessik
{
namespace
{

volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int)
{
    received = 1;
}

} // namespace

void QuitSignals::Install()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action
    {
    };
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // One-shot: a second Ctrl-C gets the default action, for a run that does not stop in time.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignals::Received()
{
    return received != 0;
}

} // namespace Tessik
