// The baseline of the start-up benchmark: a program that only starts SDL's video with the dummy
// driver and quits. It fails (exit 1) unless the dummy driver really started, so the baseline is
// what it claims to be.
#include <SDL.h>
#include <cstring>

int main()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return 1;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool dummy = driver != nullptr && std::strcmp(driver, "dummy") == 0;
    SDL_Quit();
    return dummy ? 0 : 1;
}
