#include "services/rooms/server/TcpServer.h"

#include "services/rooms/server/TcpSession.h"

namespace Tessik::Rooms
{

namespace
{

constexpr std::chrono::milliseconds TickInterval{100};
constexpr std::chrono::milliseconds ClosingGrace{2000};
// Accepting fails at once and again while the process is out of descriptors; wait before retrying.
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

// What the fair shares are counted per: the IPv4 host, or the IPv6 /64 (one subscriber's network,
// whose other addresses cost an attacker nothing).
std::string ShareAddress(const asio::ip::tcp::socket& _socket)
{
    asio::error_code error;
    const asio::ip::address address = _socket.remote_endpoint(error).address();
    if (error)
    {
        return {};
    }
    if (address.is_v6() && !address.to_v6().is_v4_mapped())
    {
        auto bytes = address.to_v6().to_bytes();
        std::fill(bytes.begin() + 8, bytes.end(), 0);
        return asio::ip::address_v6(bytes).to_string() + "/64";
    }
    return address.is_v6() ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string()
                           : address.to_string();
}

// The worker inside the service on this thread: relays run on several at once.
thread_local IoWorker* caller = nullptr;

} // namespace

TcpServer::CallerScope::CallerScope(IoWorker& _worker)
{
    caller = &_worker;
}

TcpServer::CallerScope::~CallerScope()
{
    caller = nullptr;
}

std::vector<std::unique_ptr<IoWorker>> TcpServer::MakeWorkers(int _count)
{
    std::vector<std::unique_ptr<IoWorker>> made;
    // A count of 0 or less still gives one worker, which Acceptor() and the modulo in Accept rely
    // on.
    for (int i = 0; i < std::max(_count, 1); ++i)
    {
        made.push_back(std::make_unique<IoWorker>());
    }
    return made;
}

TcpServer::TcpServer(const asio::ip::tcp::endpoint& _endpoint, ServerConfig _config, int _ioThreads,
                     DirectoryLink* _directory)
    : workers(MakeWorkers(_ioThreads)), acceptor(Acceptor().Io()), tickTimer(Acceptor().Io()),
      acceptRetryTimer(Acceptor().Io()), stopTimer(Acceptor().Io()),
      service(std::move(_config), *this, _directory), directory(_directory)
{
    if (directory != nullptr)
    {
        // The directory's thread never takes the service lock: its answers queue up on the acceptor.
        directory->SetAnswerSink(
            [this](DirectoryAnswer _answer)
            {
                asio::post(Acceptor().Io(), [this, answer = std::move(_answer)]() mutable
                           { DirectoryAnswered(std::move(answer)); });
            });
    }
    acceptor.open(_endpoint.protocol());
    acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor.bind(_endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    port = acceptor.local_endpoint().port();
    Accept();
    ScheduleTick();
    for (const auto& worker : workers)
    {
        worker->Start();
    }
}

TcpServer::~TcpServer()
{
    Stop();
    Join();
    if (directory != nullptr)
    {
        directory->SetAnswerSink({});
    }
}

void TcpServer::DirectoryAnswered(DirectoryAnswer _answer)
{
    const ExclusiveCall call(*this, Acceptor());
    if (!stopping)
    {
        service.Answered(std::move(_answer), RoomService::Clock::now());
    }
}

void TcpServer::Join()
{
    for (const auto& worker : workers)
    {
        worker->Join();
    }
}

void TcpServer::Accept()
{
    // Connections are dealt round the workers; a socket lives on its worker's io_context from the start.
    IoWorker& target = *workers[nextWorker];
    nextWorker = (nextWorker + 1) % workers.size();
    acceptor.async_accept(target.Io(),
                          [this, &target](const asio::error_code& _error, asio::ip::tcp::socket _socket)
                          {
                              // A stop closes the acceptor on this thread; a failure already queued, or a
                              // retry already due, must not accept again: a closed acceptor fails at once,
                              // for ever.
                              if (!acceptor.is_open())
                              {
                                  return;
                              }
                              if (_error)
                              {
                                  acceptRetryTimer.expires_after(AcceptRetryDelay);
                                  acceptRetryTimer.async_wait(
                                      [this](const asio::error_code& _timerError)
                                      {
                                          if (!_timerError && acceptor.is_open())
                                          {
                                              Accept();
                                          }
                                      });
                                  return;
                              }
                              const PeerId id = nextPeer++;
                              std::string address = ShareAddress(_socket);
                              auto session =
                                  std::make_shared<TcpSession>(*this, target, std::move(_socket), id);
                              {
                                  const ExclusiveCall call(*this, Acceptor());
                                  sessions.emplace(id, session);
                                  service.Connect(id, std::move(address), RoomService::Clock::now());
                              }
                              asio::post(target.Io(), [session] { session->Start(); });
                              Accept();
                          });
}

void TcpServer::ScheduleTick()
{
    tickTimer.expires_after(TickInterval);
    tickTimer.async_wait(
        [this](const asio::error_code& _error)
        {
            if (_error)
            {
                return;
            }
            const auto now = RoomService::Clock::now();
            bool due = false;
            {
                // Taken alone, the lock stops every worker's relays: only when there is work.
                const RelayCall call(*this, Acceptor());
                due = stopping || !closing.empty() || service.TickDue(now);
            }
            if (due)
            {
                const ExclusiveCall call(*this, Acceptor());
                if (stopping)
                {
                    return;
                }
                service.Tick(now);
                AbortStaleClosings(now);
            }
            ScheduleTick();
        });
}

// Runs under the service lock. A connection closed at 0 ms is kept at the 1900 ms tick and cut off
// at the first one at or after 2000 ms. AbortSoon posts to the owner, because aborting here would
// reach Closed, which takes the lock already held.
void TcpServer::AbortStaleClosings(std::chrono::steady_clock::time_point _now)
{
    std::erase_if(closing,
                  [&](const auto& _entry)
                  {
                      const auto session = _entry.second.lock();
                      if (session == nullptr)
                      {
                          return true;
                      }
                      if (_now - _entry.first < ClosingGrace)
                      {
                          return false;
                      }
                      session->AbortSoon();
                      return true;
                  });
}

void TcpServer::Stop()
{
    asio::post(Acceptor().Io(), [this] { BeginStop(); });
}

void TcpServer::BeginStop()
{
    const ExclusiveCall call(*this, Acceptor());
    if (stopping)
    {
        return;
    }
    stopping = true;
    asio::error_code ignored;
    acceptor.close(ignored);
    tickTimer.cancel();
    acceptRetryTimer.cancel();
    std::vector<PeerId> ids;
    ids.reserve(sessions.size());
    for (const auto& [id, session] : sessions)
    {
        ids.push_back(id);
    }
    const auto now = RoomService::Clock::now();
    for (PeerId id : ids)
    {
        service.Drop(id, DisconnectCause::ServerShutdown, "the server is shutting down", now);
    }
    closing.clear();
    if (sessions.empty())
    {
        FinishStop();
        return;
    }
    // The goodbyes get a moment to flush; then whatever is left is cut off.
    stopTimer.expires_after(ClosingGrace / 4);
    stopTimer.async_wait(
        [this](const asio::error_code& _error)
        {
            if (_error)
            {
                return;
            }
            const ExclusiveCall call(*this, Acceptor());
            for (const auto& [id, session] : sessions)
            {
                session->AbortSoon();
            }
        });
}

void TcpServer::FinishStop()
{
    // Every connection is closed: once the pollers stop, each worker runs out of work and ends.
    stopTimer.cancel();
    for (const auto& worker : workers)
    {
        asio::post(worker->Io(), [&worker = *worker] { worker.StopPolling(); });
    }
}

void TcpServer::Received(TcpSession& _session, std::span<const std::uint8_t> _payload)
{
    const auto now = RoomService::Clock::now();
    {
        const RelayCall call(*this, _session.Owner());
        if (service.TryRelay(_session.Id(), _payload, now))
        {
            return;
        }
    }
    const ExclusiveCall call(*this, _session.Owner());
    service.Receive(_session.Id(), _payload, now);
    // Only a connection's own messages take it into a room. Rooms are dealt round the workers by
    // their creation number, and their connections follow them there; one in no room stays.
    const std::uint64_t room = service.RoomOf(_session.Id());
    _session.FollowRoom(room == 0 ? nullptr : workers[room % workers.size()].get());
}

void TcpServer::FrameRefused(TcpSession& _session, DisconnectCause _cause, const char* _reason)
{
    const ExclusiveCall call(*this, _session.Owner());
    service.Drop(_session.Id(), _cause, _reason, RoomService::Clock::now());
}

void TcpServer::Lost(TcpSession& _session)
{
    {
        const ExclusiveCall call(*this, _session.Owner());
        service.Disconnect(_session.Id(), RoomService::Clock::now());
    }
    _session.Abort();
}

void TcpServer::Closed(TcpSession& _session)
{
    const ExclusiveCall call(*this, _session.Owner());
    sessions.erase(_session.Id());
    if (stopping && sessions.empty())
    {
        asio::post(Acceptor().Io(), [this] { FinishStop(); }); // every goodbye went out
    }
}

void TcpServer::Send(PeerId _peer, std::span<const std::uint8_t> _frame)
{
    // An unknown peer is ignored. Queue returns false when a flush is already on its way or the
    // frame was not taken, so several frames queued in one call ask for one flush.
    if (const auto it = sessions.find(_peer); it != sessions.end() && it->second->Queue(_frame))
    {
        caller->ScheduleFlush(it->second);
    }
}

void TcpServer::Close(PeerId _peer)
{
    if (const auto it = sessions.find(_peer); it != sessions.end())
    {
        it->second->CloseAfterFlush();
        // The session stays in the map until Closed; this weak entry only starts the grace period
        // and does not keep it alive.
        closing.emplace_back(RoomService::Clock::now(), it->second);
    }
}

} // namespace Tessik::Rooms
