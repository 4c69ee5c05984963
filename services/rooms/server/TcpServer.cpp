#include "services/rooms/server/TcpServer.h"

#include "services/rooms/protocol/Limits.h"
#include "services/rooms/server/TcpSession.h"

namespace Rooms
{

namespace
{

constexpr std::chrono::milliseconds TickInterval{100};
constexpr std::chrono::milliseconds ClosingGrace{2000};
// Accepting fails at once and again while the process is out of descriptors; wait before retrying.
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

} // namespace

TcpServer::TcpServer(asio::io_context& _io, const asio::ip::tcp::endpoint& _endpoint, ServerConfig _config)
    : io(_io), acceptor(_io), tickTimer(_io), acceptRetryTimer(_io), service(std::move(_config), *this),
      readBuffer(Limits::MaxFramePayload + 4), poller(_io, [this](PeerId _peer) { return ReadFrom(_peer); })
{
    acceptor.open(_endpoint.protocol());
    acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor.bind(_endpoint);
    acceptor.listen(asio::socket_base::max_listen_connections);
    port = acceptor.local_endpoint().port();
    Accept();
    ScheduleTick();
}

TcpServer::~TcpServer() = default;

void TcpServer::Accept()
{
    acceptor.async_accept(
        [this](const asio::error_code& _error, asio::ip::tcp::socket _socket)
        {
            if (stopping)
            {
                return;
            }
            if (_error)
            {
                acceptRetryTimer.expires_after(AcceptRetryDelay);
                acceptRetryTimer.async_wait(
                    [this](const asio::error_code& _timerError)
                    {
                        if (!_timerError && !stopping)
                        {
                            Accept();
                        }
                    });
                return;
            }
            const PeerId id = nextPeer++;
            auto session = std::make_shared<TcpSession>(*this, std::move(_socket), id);
            sessions.emplace(id, session);
            service.Connect(id, RoomService::Clock::now());
            session->Start();
            Accept();
        });
}

void TcpServer::ScheduleTick()
{
    tickTimer.expires_after(TickInterval);
    tickTimer.async_wait(
        [this](const asio::error_code& _error)
        {
            if (_error || stopping)
            {
                return;
            }
            const auto now = RoomService::Clock::now();
            service.Tick(now);
            AbortStaleClosings(now);
            ScheduleTick();
        });
}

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
                      session->Abort();
                      return true;
                  });
}

void TcpServer::Stop()
{
    if (stopping)
    {
        return;
    }
    stopping = true;
    asio::error_code ignored;
    acceptor.close(ignored);
    tickTimer.cancel();
    acceptRetryTimer.cancel();
    poller.Stop();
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
        return;
    }
    // The goodbyes get a moment to flush; then whatever is left is cut off and the io_context runs dry.
    tickTimer.expires_after(ClosingGrace / 4);
    tickTimer.async_wait(
        [this](const asio::error_code&)
        {
            for (const auto& [id, session] : std::unordered_map(sessions))
            {
                session->Abort();
            }
        });
}

bool TcpServer::ReadFrom(PeerId _peer)
{
    const auto it = sessions.find(_peer);
    if (it == sessions.end())
    {
        return false; // closed earlier in the same pass
    }
    const std::shared_ptr<TcpSession> session = it->second; // reading may close and erase it
    return session->ReadAvailable();
}

void TcpServer::Received(TcpSession& _session, std::span<const std::uint8_t> _payload)
{
    service.Receive(_session.Id(), _payload, RoomService::Clock::now());
}

void TcpServer::FrameRefused(TcpSession& _session, DisconnectCause _cause, const char* _reason)
{
    service.Drop(_session.Id(), _cause, _reason, RoomService::Clock::now());
}

void TcpServer::Lost(TcpSession& _session)
{
    const PeerId id = _session.Id();
    service.Disconnect(id, RoomService::Clock::now());
    _session.Abort();
}

void TcpServer::Closed(TcpSession& _session)
{
    sessions.erase(_session.Id());
    if (stopping && sessions.empty())
    {
        tickTimer.cancel(); // every goodbye went out: no need to wait for the grace time
    }
}

void TcpServer::ScheduleFlush(TcpSession& _session)
{
    toFlush.push_back(_session.shared_from_this());
    if (!flushPosted)
    {
        flushPosted = true;
        asio::post(io, [this] { FlushScheduled(); });
    }
}

void TcpServer::FlushScheduled()
{
    flushPosted = false;
    std::swap(toFlush, flushing);
    for (const auto& session : flushing)
    {
        session->Flush();
    }
    flushing.clear();
}

void TcpServer::Send(PeerId _peer, std::span<const std::uint8_t> _frame)
{
    if (const auto it = sessions.find(_peer); it != sessions.end())
    {
        it->second->Queue(_frame);
    }
}

void TcpServer::Close(PeerId _peer)
{
    if (const auto it = sessions.find(_peer); it != sessions.end())
    {
        const std::shared_ptr<TcpSession> session = it->second; // closing may erase it from the map
        session->CloseAfterFlush();
        if (!session->IsClosed())
        {
            closing.emplace_back(RoomService::Clock::now(), session);
        }
    }
}

} // namespace Rooms
