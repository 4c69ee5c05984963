#include "services/rooms/server/TcpSession.h"

#include "services/rooms/protocol/ProtocolError.h"
#include "services/rooms/server/TcpServer.h"

namespace Rooms
{

namespace
{

// A client that reads nothing while we keep sending is cut off before it costs the server memory.
constexpr std::size_t MaxQueuedBytes = 1 << 20;
// Reads per readiness event, so one busy client cannot starve the others.
constexpr int ReadsPerWake = 4;

} // namespace

TcpSession::TcpSession(TcpServer& _server, asio::ip::tcp::socket _socket, PeerId _id)
    : server(_server), socket(std::move(_socket)), id(_id)
{
}

void TcpSession::Start()
{
    asio::error_code ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    socket.non_blocking(true, ignored);
    Read();
}

void TcpSession::Read()
{
    // A read that can complete at once does so without the reactor: no epoll_ctl per message.
    socket.async_read_some(asio::buffer(inbound),
                           [self = shared_from_this()](const asio::error_code& _error, std::size_t _count)
                           {
                               if (self->closing || self->closed)
                               {
                                   return;
                               }
                               if (_error)
                               {
                                   self->server.Lost(*self);
                                   return;
                               }
                               self->Consume(std::span(self->inbound).first(_count));
                               if (_count == self->inbound.size())
                               {
                                   self->Drain();
                               }
                               if (!self->closing && !self->closed)
                               {
                                   self->Read();
                               }
                           });
}

void TcpSession::Drain()
{
    const auto buffer = server.ReadBuffer();
    for (int i = 0; i < ReadsPerWake && !closing && !closed; ++i)
    {
        asio::error_code error;
        const std::size_t count = socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        if (error == asio::error::would_block)
        {
            return;
        }
        if (error)
        {
            server.Lost(*this);
            return;
        }
        Consume(buffer.first(count));
        if (count < buffer.size())
        {
            return;
        }
    }
}

void TcpSession::Consume(std::span<const std::uint8_t> _bytes)
{
    decoder.Append(_bytes);
    try
    {
        std::span<const std::uint8_t> payload;
        while (!closing && decoder.Next(payload))
        {
            server.Received(*this, payload);
        }
    }
    catch (const FrameTooLarge& refused)
    {
        server.FrameRefused(*this, DisconnectCause::FrameTooLarge, refused.what());
    }
    catch (const ProtocolError& refused)
    {
        server.FrameRefused(*this, DisconnectCause::ProtocolViolation, refused.what());
    }
}

void TcpSession::Queue(std::span<const std::uint8_t> _frame)
{
    if (closed)
    {
        return;
    }
    if (outbox.size() + _frame.size() > MaxQueuedBytes)
    {
        // Called from inside the service, so the drop is posted rather than made here.
        closing = true;
        asio::post(socket.get_executor(),
                   [self = shared_from_this()]
                   {
                       self->Abort();
                       self->server.Lost(*self);
                   });
        return;
    }
    outbox.insert(outbox.end(), _frame.begin(), _frame.end());
    if (!writing)
    {
        Flush();
    }
}

void TcpSession::Flush()
{
    std::swap(outbox, inflight);
    outbox.clear();
    writing = true;
    asio::async_write(socket, asio::buffer(inflight),
                      [self = shared_from_this()](const asio::error_code& _error, std::size_t)
                      {
                          self->writing = false;
                          self->inflight.clear();
                          if (self->closed)
                          {
                              return;
                          }
                          if (_error)
                          {
                              self->server.Lost(*self);
                              return;
                          }
                          if (!self->outbox.empty())
                          {
                              self->Flush();
                          }
                          else if (self->closing)
                          {
                              self->Abort();
                          }
                      });
}

void TcpSession::CloseAfterFlush()
{
    closing = true;
    if (!writing && outbox.empty())
    {
        Abort();
    }
}

void TcpSession::Abort()
{
    if (closed)
    {
        return;
    }
    closed = true;
    asio::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    server.Closed(*this);
}

} // namespace Rooms
