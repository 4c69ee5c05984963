#include "apps/tessik/WindowedRun.h"

#include <cstdio>

namespace Tessik
{

// The window, drawing and sound come with the presentation layer; until it is linked in, say so.
int RunWindowed(const AppOptions&)
{
    std::fprintf(stderr, "tessik: this build has no window support yet; run with --headless\n");
    return 1;
}

} // namespace Tessik
