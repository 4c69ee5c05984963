/*
 * Keeps one backend client for the whole game in a function-local state and makes it when the
 * first call needs it. Call hands the request to that client, whose transport opens the real one
 * on the worker; Service later runs the callbacks. Changing the transport or the title drops the
 * client, because both are fixed into it when it is made.
 */
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"

#include "services/backend/client/BackendClient.h"

#include <utility>

namespace Quorvel::Core::Online
{
namespace
{

using Tessik::Backend::BackendClient;
using Tessik::Backend::BackendError;
using Tessik::Backend::BackendTransport;
using Tessik::Backend::ErrorCode;

// Opens the real transport on the client's worker, at its first call.
class OpenOnFirstCallTransport final : public BackendTransport
{
public:
    explicit OpenOnFirstCallTransport(PlayFabClientAPI::TransportFactory _factory)
        : factory(std::move(_factory))
    {
    }

    nlohmann::json Send(Tessik::Backend::Operation _operation, const nlohmann::json& _request,
                        const std::string& _sessionTicket) override
    {
        if (!opened)
        {
            try
            {
                // Only a factory that returns a transport fills this, so after a failure it stays
                // null and the next Send tries again.
                opened = factory ? factory() : nullptr;
            }
            catch (const BackendError&)
            {
                // Passed on unchanged to keep its own error code; other exceptions become a
                // ConnectionError, so the caller's error callback gets one error type.
                throw;
            }
            catch (const std::exception& _error)
            {
                throw BackendError(ErrorCode::ConnectionError,
                                   std::string("The backend could not be opened: ") + _error.what());
            }
            if (!opened)
                throw BackendError(ErrorCode::ConnectionError, "No backend is configured");
        }
        return opened->Send(_operation, _request, _sessionTicket);
    }

private:
    PlayFabClientAPI::TransportFactory factory;
    std::unique_ptr<BackendTransport> opened;
};

struct ClientState
{
    PlayFabClientAPI::TransportFactory factory;
    std::string titleId;
    std::unique_ptr<BackendClient> client;
    std::size_t callsInFlight = 0;
};

ClientState& State()
{
    static ClientState state;
    return state;
}

BackendClient& Client()
{
    auto& state = State();
    // The transport gets a copy of the factory, so the worker does not read the shared state.
    if (!state.client)
        state.client = std::make_unique<BackendClient>(
            std::make_unique<OpenOnFirstCallTransport>(state.factory), state.titleId);
    return *state.client;
}

} // namespace

void PlayFabClientAPI::UseTransport(TransportFactory _factory)
{
    // Reset comes first: a client already made would go on using the old factory.
    Reset();
    State().factory = std::move(_factory);
}

void PlayFabClientAPI::TitleId(const std::string& _titleId)
{
    // Setting the same id again must not drop the client and the calls it holds.
    if (State().titleId == _titleId)
        return;
    Reset();
    State().titleId = _titleId;
}

const std::string& PlayFabClientAPI::TitleId()
{
    return State().titleId;
}

void PlayFabClientAPI::Call(Operation _operation, nlohmann::json _request, ResultCallback _onResult,
                            ErrorCallback _onError)
{
    auto& state = State();
    ++state.callsInFlight;
    Client().Call(
        _operation, std::move(_request),
        [onResult = std::move(_onResult)](const nlohmann::json& _result)
        {
            // Counted down before the callback runs, so a callback that reads CallsInFlight does
            // not count its own call, and one that makes a new call adds to a correct number.
            --State().callsInFlight;
            if (onResult)
                onResult(_result);
        },
        [onError = std::move(_onError)](const PlayFabError& _error)
        {
            --State().callsInFlight;
            if (onError)
                onError(_error);
        });
}

std::size_t PlayFabClientAPI::Service()
{
    auto& state = State();
    // Asking for finished calls does not create a client; without one there is nothing to run.
    return state.client ? state.client->Service() : 0;
}

bool PlayFabClientAPI::IsClientLoggedIn()
{
    auto& state = State();
    return state.client && state.client->IsClientLoggedIn();
}

std::size_t PlayFabClientAPI::CallsInFlight()
{
    return State().callsInFlight;
}

void PlayFabClientAPI::Reset()
{
    auto& state = State();
    state.client.reset();
    // The dropped client's calls no longer count, so the number starts again from zero.
    state.callsInFlight = 0;
}

} // namespace Quorvel::Core::Online
