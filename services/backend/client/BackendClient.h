#pragma once

#include "services/backend/client/BackendTransport.h"
#include "services/backend/core/BackendError.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Tessik::Backend
{

// The game's side of the backend. Calls run one after the other on a worker thread; their
// callbacks run on the game's main thread, inside Service(), which the game calls once per frame.
// A successful sign-in keeps its session ticket for the calls that follow it.
class BackendClient
{
public:
    using ResultCallback = std::function<void(const nlohmann::json&)>;
    using ErrorCallback = std::function<void(const BackendError&)>;

    BackendClient(std::unique_ptr<BackendTransport> _transport, std::string _titleId);
    // Stops the worker after the call in progress; callbacks not yet delivered are dropped.
    ~BackendClient();

    // Sign-in requests get the client's TitleId. Either callback may be empty.
    void Call(Operation _operation, nlohmann::json _request, ResultCallback _onResult,
              ErrorCallback _onError);
    // Delivers the finished calls' callbacks, in the order the calls were made; returns how many.
    std::size_t Service();

    bool IsClientLoggedIn() const;
    std::string PlayFabId() const;
    const std::string& TitleId() const { return titleId; }

private:
    struct Pending
    {
        Operation operation;
        nlohmann::json request;
        ResultCallback onResult;
        ErrorCallback onError;
    };
    struct Finished
    {
        ResultCallback onResult;
        ErrorCallback onError;
        nlohmann::json result;
        std::optional<BackendError> error;
    };

    void Work();
    Finished Execute(Pending& _call);

    std::unique_ptr<BackendTransport> transport;
    const std::string titleId;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Pending> pending;
    std::vector<Finished> finished;
    std::string sessionTicket;
    std::string playFabId;
    bool stopping = false;

    // Main-thread only: swapped with `finished` so that delivering allocates nothing per frame.
    std::vector<Finished> delivering;
    std::thread worker;
};

} // namespace Tessik::Backend
