/*
 * Passes calls between two threads through two queues under one mutex. Call appends to the pending
 * queue and wakes the worker, which sends one call at a time and appends its outcome to the
 * finished list; Service takes that list and runs the callbacks on its caller's thread. The ticket
 * and the player id share the mutex, since the worker writes them while other threads may read
 * them.
 */
#include "services/backend/client/BackendClient.h"

namespace Tessik::Backend
{

// The worker is the last member declared, so the thread starts only once the mutex, the queues and
// the transport it uses exist.
BackendClient::BackendClient(std::unique_ptr<BackendTransport> _transport, std::string _titleId)
    : transport(std::move(_transport)), titleId(std::move(_titleId)), worker([this] { Work(); })
{
}

BackendClient::~BackendClient()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void BackendClient::Call(Operation _operation, nlohmann::json _request, ResultCallback _onResult,
                         ErrorCallback _onError)
{
    if (IsLogin(_operation) && _request.is_object() && !_request.contains("TitleId"))
        _request["TitleId"] = titleId;
    {
        std::lock_guard lock(mutex);
        pending.push_back({_operation, std::move(_request), std::move(_onResult), std::move(_onError)});
    }
    wake.notify_one();
}

std::size_t BackendClient::Service()
{
    {
        // Held for the swap only, so a callback can queue another call or ask for the sign-in
        // state without a deadlock.
        std::lock_guard lock(mutex);
        delivering.swap(finished);
    }
    for (auto& call : delivering)
    {
        if (call.error)
        {
            if (call.onError)
                call.onError(*call.error);
        }
        else if (call.onResult)
            call.onResult(call.result);
    }
    const std::size_t delivered = delivering.size();
    delivering.clear();
    return delivered;
}

bool BackendClient::IsClientLoggedIn() const
{
    std::lock_guard lock(mutex);
    return !sessionTicket.empty();
}

std::string BackendClient::PlayFabId() const
{
    std::lock_guard lock(mutex);
    return playFabId;
}

void BackendClient::Work()
{
    for (;;)
    {
        Pending call;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !pending.empty(); });
            // Tested before the queue is touched, so calls still waiting at shutdown are dropped
            // unsent.
            if (stopping)
                return;
            call = std::move(pending.front());
            pending.pop_front();
        }
        // Runs without the lock, so a slow send holds up neither Call nor Service.
        Finished done = Execute(call);
        std::lock_guard lock(mutex);
        finished.push_back(std::move(done));
    }
}

BackendClient::Finished BackendClient::Execute(Pending& _call)
{
    Finished done{std::move(_call.onResult), std::move(_call.onError), nullptr, std::nullopt};
    std::string ticket;
    {
        std::lock_guard lock(mutex);
        ticket = sessionTicket;
    }
    try
    {
        done.result = transport->Send(_call.operation, _call.request, ticket);
        // Kept here, not at delivery, so that calls queued behind the sign-in already carry the ticket.
        if (IsLogin(_call.operation) && done.result.is_object() &&
            done.result.value("SessionTicket", "") != "")
        {
            std::lock_guard lock(mutex);
            sessionTicket = done.result["SessionTicket"].get<std::string>();
            playFabId = done.result.value("PlayFabId", "");
        }
    }
    catch (const BackendError& error)
    {
        done.error = error;
    }
    catch (const std::exception& error)
    {
        // An exception leaving the worker's function would end the program, so other standard
        // exceptions reach the caller as a ConnectionError.
        done.error = BackendError(ErrorCode::ConnectionError, error.what());
    }
    return done;
}

} // namespace Tessik::Backend
