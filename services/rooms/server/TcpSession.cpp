#include "services/rooms/server/TcpSession.h"

#include "services/rooms/protocol/ProtocolError.h"
#include "services/rooms/server/TcpServer.h"

namespace Rooms
{

namespace
{

// A client that reads nothing while we keep sending is cut off before it costs the server memory.
constexpr std::size_t MaxQueuedBytes = 1 << 20;
// Full buffers read per turn, so one busy client cannot starve the others.
constexpr int ReadsPerTurn = 4;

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
    if (!server.WatchReads(socket.native_handle(), id))
    {
        server.Lost(*this);
    }
}

bool TcpSession::ReadAvailable()
{
    const auto buffer = server.ReadBuffer();
    for (int i = 0; i < ReadsPerTurn; ++i)
    {
        if (closing || closed)
        {
            return false;
        }
        asio::error_code error;
        const std::size_t count = socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        if (error == asio::error::would_block)
        {
            return false;
        }
        if (error)
        {
            server.Lost(*this);
            return false;
        }
        Consume(buffer.first(count));
        if (count < buffer.size())
        {
            return false; // drained: bytes that come later raise a new edge
        }
    }
    return !closing && !closed;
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
    // Nothing more goes to a connection that is closing: its goodbye is already queued.
    if (closing || closed)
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
    // Written once the handler that queued it is done, so every frame that handler (a whole read
    // batch) produced for this connection goes out in one write.
    if (!writing && !flushScheduled)
    {
        flushScheduled = true;
        server.ScheduleFlush(*this);
    }
}

void TcpSession::Flush()
{
    flushScheduled = false;
    if (closed || writing || outbox.empty())
    {
        return;
    }
    // The common case: the socket takes it all at once, with no asynchronous operation. What it
    // does not take, or an error (which the asynchronous write then reports), goes the queued way.
    asio::error_code error;
    const std::size_t written = socket.write_some(asio::buffer(outbox), error);
    if (!error && written == outbox.size())
    {
        outbox.clear();
        if (closing)
        {
            Abort();
        }
        return;
    }
    outbox.erase(outbox.begin(), outbox.begin() + static_cast<std::ptrdiff_t>(error ? 0 : written));
    WriteQueued();
}

void TcpSession::WriteQueued()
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
                              self->WriteQueued();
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
    if (!writing && !flushScheduled && outbox.empty())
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
