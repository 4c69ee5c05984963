#pragma once

#include "core/Online/PlayFab/Client/PlayFabError.h"
#include "runtime/object/Ref.h"
#include "services/backend/client/BackendTransport.h"
#include "services/backend/core/Operation.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Quorvel::Core::Online
{

// The game's one connection to the account backend, shared by every online component as the
// service's client library is. Calls go out in order on the backend client's worker thread; their
// callbacks run on the main thread inside Service(), which PlayFabManager calls once per frame.
class PlayFabClientAPI
{
public:
    using Operation = Tessik::Backend::Operation;
    using ResultCallback = std::function<void(const nlohmann::json&)>;
    using ErrorCallback = std::function<void(const PlayFabError&)>;
    using TransportFactory = std::function<std::unique_ptr<Tessik::Backend::BackendTransport>()>;

    // Where the calls go. The factory runs on the worker thread at the first call, so opening a
    // database or a connection never holds up a frame; a factory that throws fails that call (and
    // the next ones try again). Replacing it drops the current client.
    static void UseTransport(TransportFactory _factory);
    // The title the calls are made for (set before the first call). A new id drops the current client.
    static void TitleId(const std::string& _titleId);
    static const std::string& TitleId();

    static void Call(Operation _operation, nlohmann::json _request, ResultCallback _onResult,
                     ErrorCallback _onError);
    // A call on behalf of a component: its callbacks run only if the component is still alive then
    // (a scene change may have destroyed it while the call was out).
    static void CallFor(Runtime::Object& _caller, Operation _operation, nlohmann::json _request,
                        ResultCallback _onResult, ErrorCallback _onError)
    {
        Runtime::Ref<Runtime::Object> caller(&_caller);
        Call(
            _operation, std::move(_request),
            [caller, onResult = std::move(_onResult)](const nlohmann::json& _result)
            {
                if (caller && onResult)
                    onResult(_result);
            },
            [caller, onError = std::move(_onError)](const PlayFabError& _error)
            {
                if (caller && onError)
                    onError(_error);
            });
    }
    // Runs the callbacks of the calls that finished; returns how many.
    static std::size_t Service();

    static bool IsClientLoggedIn();
    // Calls made whose callbacks have not run yet.
    static std::size_t CallsInFlight();

    // Drops the client (its worker finishes the call in progress); the next call makes a new one.
    static void Reset();
};

} // namespace Quorvel::Core::Online
