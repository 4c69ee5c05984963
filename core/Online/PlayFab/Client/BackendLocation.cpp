/*
 * Turns the player's choice of account backend into a transport factory. Choose picks one text
 * from the three sources without judging it; Transport then validates that text through Check and
 * returns a factory for the embedded database or for HTTP. Nothing is opened here: that happens
 * when the factory is run.
 */
#include "core/Online/PlayFab/Client/BackendLocation.h"

#include "services/backend/client/EmbeddedTransport.h"
#include "services/backend/client/HttpTransport.h"

#include <charconv>
#include <stdexcept>

namespace Quorvel::Core::Online
{
namespace
{

constexpr std::string_view httpScheme = "http://";

bool IsPort(std::string_view _text)
{
    // Parsing into an unsigned rejects a sign, and a number too large for it gives an error. The
    // end test rejects leftovers, so "8080x" fails although 8080 was read.
    unsigned port = 0;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), port);
    return error == std::errc() && end == _text.data() + _text.size() && port >= 1 && port <= 65535;
}

} // namespace

void BackendLocation::Check(std::string_view _location)
{
    if (_location == embedded)
        return;
    if (_location.starts_with(httpScheme))
    {
        const std::string_view hostAndPort = _location.substr(httpScheme.size());
        const auto colon = hostAndPort.rfind(':');
        if (colon != std::string_view::npos && colon > 0 && IsPort(hostAndPort.substr(colon + 1)) &&
            hostAndPort.find('/') == std::string_view::npos)
            return;
    }
    throw std::invalid_argument("needs 'embedded' or http://HOST:PORT, got '" + std::string(_location) + "'");
}

std::string BackendLocation::Choose(std::string_view _commandLine, const char* _environment,
                                    std::string_view _stored)
{
    if (!_commandLine.empty())
        return std::string(_commandLine);
    // A variable that is set but empty counts as not given, so the stored setting still gets its
    // turn.
    if (_environment != nullptr && *_environment != '\0')
        return _environment;
    if (!_stored.empty())
        return std::string(_stored);
    return embedded;
}

PlayFabClientAPI::TransportFactory BackendLocation::Transport(const std::string& _location,
                                                              const std::filesystem::path& _dataFolder)
{
    Check(_location);
    // The factory runs later and on another thread, so both lambdas hold their own copy of the
    // path or address.
    if (_location == embedded)
        return [file = _dataFolder / databaseFileName]
        { return Tessik::Backend::EmbeddedTransport::OpenSqlite(file); };
    return [_location] { return std::make_unique<Tessik::Backend::HttpTransport>(_location); };
}

} // namespace Quorvel::Core::Online
