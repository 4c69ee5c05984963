#include "services/rooms/server/TcpServer.h"

#include "services/rooms/protocol/Limits.h"
#include "services/rooms/server/TcpSession.h"

namespace Rooms
{

namespace
{

constexpr std::chrono::milliseconds TickInterval{100};

} // namespace

TcpServer::TcpServer(asio::io_context& _io, const asio::ip::tcp::endpoint& _endpoint, ServerConfig _config)
    : io(_io), acceptor(_io), tickTimer(_io), service(std::move(_config), *this),
      readBuffer(Limits::MaxFramePayload + 4)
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
            if (!_error)
            {
                const PeerId id = nextPeer++;
                auto session = std::make_shared<TcpSession>(*this, std::move(_socket), id);
                sessions.emplace(id, session);
                service.Connect(id, RoomService::Clock::now());
                session->Start();
            }
            // Out of descriptors or a connection reset before accept: keep accepting the others.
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
            service.Tick(RoomService::Clock::now());
            ScheduleTick();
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
        it->second->CloseAfterFlush();
    }
}

} // namespace Rooms
