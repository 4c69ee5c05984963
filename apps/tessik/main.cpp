#include "apps/command-line/CommandLine.h"
#include "apps/tessik/AppOptions.h"
#include "apps/tessik/HeadlessRun.h"
#include "apps/tessik/QuitSignals.h"
#include "apps/tessik/WindowedRun.h"

int main(int argc, char** argv)
{
    Tessik::QuitSignals::Install();
    Tessik::AppOptions options;
    Tessik::CommandLine commandLine("tessik", "[options]");
    options.Declare(commandLine);
    if (auto exitCode = commandLine.Run(argc, argv))
        return *exitCode;
    return options.headless ? Tessik::RunHeadless(options) : Tessik::RunWindowed(options);
}
