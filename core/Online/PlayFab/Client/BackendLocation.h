#pragma once

#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Quorvel::Core::Online
{

// Where the game finds the account backend: "embedded" (the default: the backend in the game's own
// process, on a SQLite file in the user's data folder) or "http://HOST:PORT" (a tessik-backend
// server). Given on the command line (--backend), in the environment (TESSIK_BACKEND) or as the
// stored setting "Backend", in that order of precedence.
struct BackendLocation
{
    static constexpr const char* embedded = "embedded";
    static constexpr const char* environmentVariable = "TESSIK_BACKEND";
    static constexpr const char* settingKey = "Backend";
    static constexpr const char* databaseFileName = "backend.sqlite";

    // Throws std::invalid_argument, with a message for the player, for anything but the two forms.
    static void Check(std::string_view _location);
    // The first of the three that is given, else embedded.
    static std::string Choose(std::string_view _commandLine, const char* _environment,
                              std::string_view _stored);
    // The transport for a checked location; an embedded one lives in _dataFolder.
    static PlayFabClientAPI::TransportFactory Transport(const std::string& _location,
                                                        const std::filesystem::path& _dataFolder);
};

} // namespace Quorvel::Core::Online
