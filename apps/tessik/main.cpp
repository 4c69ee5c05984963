/*
 * Prepares the process and then gives control to the headless or the windowed run, whose result is
 * the exit code. Signal handling is set up first, then the options are read, and the backend
 * transport is in place before either run begins.
 */
#include "apps/command-line/CommandLine.h"
#include "apps/tessik/AppOptions.h"
#include "apps/tessik/HeadlessRun.h"
#include "apps/tessik/QuitSignals.h"
#include "apps/tessik/WindowedRun.h"
#include "core/Online/Common/OnlineDataFolder.h"
#include "core/Online/PlayFab/Client/BackendLocation.h"
#include "game/Engine/Preferences/PlayerPrefs.h"

#include <cstdlib>
#include <stdexcept>

int main(int argc, char** argv)
{
    Tessik::QuitSignals::Install();
    Tessik::AppOptions options;
    Tessik::CommandLine commandLine("tessik", "[options]");
    options.Declare(commandLine);
    // A value here means the process ends now with that code, before any backend is chosen.
    if (auto exitCode = commandLine.Run(argc, argv))
        return *exitCode;
    using Quorvel::Core::Online::BackendLocation;
    const std::string backend = BackendLocation::Choose(
        options.backend, std::getenv(BackendLocation::environmentVariable),
        Quorvel::Game::Tessik::Engine::PlayerPrefs::Store().GetString(BackendLocation::settingKey));
    try
    {
        Quorvel::Core::Online::PlayFabClientAPI::UseTransport(
            BackendLocation::Transport(backend, Quorvel::Core::Online::OnlineDataFolder::Path()));
    }
    catch (const std::invalid_argument& _error)
    {
        // An unusable backend is reported like a bad command line instead of escaping main as an
        // exception.
        return commandLine.Reject(std::string("the backend setting ") + _error.what());
    }
    return options.headless ? Tessik::RunHeadless(options) : Tessik::RunWindowed(options);
}
