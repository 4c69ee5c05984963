#include "apps/tessik/AppOptions.h"
#include "apps/tessik/CommandLine.h"
#include "apps/tessik/HeadlessRun.h"
#include "apps/tessik/QuitSignals.h"
#include "apps/tessik/WindowedRun.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    Tessik::QuitSignals::Install();
    Tessik::AppOptions options;
    Tessik::CommandLine commandLine;
    options.Declare(commandLine);

    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (auto error = commandLine.Parse(arguments))
    {
        std::fprintf(stderr, "tessik: %s\n", error->c_str());
        return 2;
    }
    if (options.showHelp)
    {
        std::fputs(commandLine.Usage("tessik").c_str(), stdout);
        return 0;
    }
    if (options.showVersion)
    {
        std::printf("tessik %s\n", TESSIK_VERSION);
        return 0;
    }
    return options.headless ? Tessik::RunHeadless(options) : Tessik::RunWindowed(options);
}
