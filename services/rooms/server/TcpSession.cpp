#include "services/rooms/server/TcpSession.h"

#include "services/rooms/protocol/ReadFrames.h"
#include "services/rooms/server/IoWorker.h"
#include "services/rooms/server/TcpServer.h"

#include <cerrno>
#include <sys/socket.h>

namespace Tessik::Rooms
{

namespace
{

// A client that reads nothing while we keep sending is cut off before it costs the server memory.
constexpr std::size_t MaxQueuedBytes = 1 << 20;
// Full buffers read per turn, so one busy client cannot starve the others.
constexpr int ReadsPerTurn = 4;

} // namespace

TcpSession::TcpSession(TcpServer& _server, IoWorker& _owner, asio::ip::tcp::socket _socket, PeerId _id)
    : server(_server), owner(&_owner), socket(std::move(_socket)), descriptor(socket.native_handle()), id(_id)
{
    asio::error_code ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    socket.non_blocking(true, ignored);
}

template <typename Action> void TcpSession::OnOwner(Action&& _action)
{
    asio::post(Owner().Io(),
               [self = shared_from_this(), action = std::forward<Action>(_action)]() mutable
               {
                   if (!self->Owner().IsCurrent())
                   {
                       self->OnOwner(std::move(action)); // it moved after this was posted
                       return;
                   }
                   action(*self);
               });
}

void TcpSession::Start()
{
    if (!Owner().Adopt(shared_from_this(), descriptor))
    {
        server.Lost(*this);
    }
}

bool TcpSession::MoveToRoom()
{
    IoWorker* const to = std::exchange(home, nullptr);
    IoWorker& from = Owner();
    if (to == nullptr || to == &from)
    {
        return false;
    }
    const std::lock_guard lock(writeMutex);
    if (closing || closed || waitingWritable)
    {
        return false;
    }
    asio::error_code error;
    const auto protocol = socket.local_endpoint(error).protocol();
    if (error)
    {
        return false;
    }
    socket.release(error);
    if (error)
    {
        return false;
    }
    from.Release(id, descriptor);
    // Posted before the owner changes: whatever is posted to the new owner afterwards finds the
    // socket there.
    asio::post(to->Io(),
               [self = shared_from_this(), to, protocol]
               {
                   {
                       // Once the mover lets go of the lock, the owner is this worker.
                       const std::lock_guard arrived(self->writeMutex);
                       asio::error_code ignored;
                       self->socket = asio::ip::tcp::socket(to->Io(), protocol, self->descriptor);
                       self->socket.non_blocking(true, ignored); // asio's own record starts afresh
                   }
                   self->Start();
               });
    owner.store(to, std::memory_order_release);
    return true;
}

bool TcpSession::ReadAvailable(bool _hungUp)
{
    hungUp = hungUp || _hungUp;
    const auto buffer = Owner().ReadBuffer();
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
        if (count < buffer.size() && !hungUp)
        {
            return false; // drained: bytes that come later raise a new edge
        }
    }
    return !closing && !closed;
}

void TcpSession::Consume(std::span<const std::uint8_t> _bytes)
{
    ReadFrames(
        decoder, _bytes, [this] { return !closing; },
        [this](std::span<const std::uint8_t> _payload) { server.Received(*this, _payload); },
        [this](DisconnectCause _cause, const char* _reason) { server.FrameRefused(*this, _cause, _reason); });
}

bool TcpSession::Queue(std::span<const std::uint8_t> _frame)
{
    const std::lock_guard lock(writeMutex);
    // Nothing more goes to a connection that is closing: its goodbye is already queued.
    if (closing || closed)
    {
        return false;
    }
    if (outbox.size() + _frame.size() > MaxQueuedBytes)
    {
        // Called from inside the service, so the loss is reported from a handler of its own.
        closing = true;
        OnOwner([](TcpSession& _self) { _self.server.Lost(_self); });
        return false;
    }
    outbox.insert(outbox.end(), _frame.begin(), _frame.end());
    if (flushScheduled || waitingWritable)
    {
        return false; // goes out with what is already on its way
    }
    flushScheduled = true;
    return true;
}

void TcpSession::Flush()
{
    const std::lock_guard lock(writeMutex);
    flushScheduled = false;
    if (closed || waitingWritable)
    {
        return;
    }
    if (!outbox.empty())
    {
        // The common case: the socket takes it all at once. The descriptor is valid here: only the
        // owner closes it, under this lock.
        const ssize_t sent = ::send(descriptor, outbox.data(), outbox.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        {
            outbox.clear();
            closing = true;
            OnOwner([](TcpSession& _self) { _self.server.Lost(_self); });
            return;
        }
        const auto written = static_cast<std::size_t>(sent > 0 ? sent : 0);
        if (written < outbox.size())
        {
            outbox.erase(outbox.begin(), outbox.begin() + static_cast<std::ptrdiff_t>(written));
            waitingWritable = true;
            OnOwner([](TcpSession& _self) { _self.WaitWritable(); });
            return;
        }
        outbox.clear();
    }
    if (closing)
    {
        AbortSoon();
    }
}

void TcpSession::WaitWritable()
{
    socket.async_wait(asio::ip::tcp::socket::wait_write,
                      [self = shared_from_this()](const asio::error_code& _error)
                      {
                          {
                              const std::lock_guard lock(self->writeMutex);
                              self->waitingWritable = false;
                              if (self->closed)
                              {
                                  return;
                              }
                          }
                          if (_error)
                          {
                              self->server.Lost(*self);
                              return;
                          }
                          self->Flush();
                      });
}

void TcpSession::CloseAfterFlush()
{
    const std::lock_guard lock(writeMutex);
    closing = true;
    if (!flushScheduled && !waitingWritable && outbox.empty())
    {
        AbortSoon();
    }
}

void TcpSession::AbortSoon()
{
    OnOwner([](TcpSession& _self) { _self.Abort(); });
}

void TcpSession::Abort()
{
    const auto self = shared_from_this(); // forgetting it may drop the last other reference
    {
        const std::lock_guard lock(writeMutex);
        if (closed)
        {
            return;
        }
        closed = true;
        closing = true;
        asio::error_code ignored;
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }
    Owner().Forget(id);
    server.Closed(*this);
}

} // namespace Tessik::Rooms
