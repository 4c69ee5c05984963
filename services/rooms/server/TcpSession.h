#pragma once

#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/server/PeerLink.h"

#include <asio.hpp>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Tessik::Rooms
{

class IoWorker;
class TcpServer;

// One client connection of the TCP server, in two halves. The read side belongs to its owner
// worker: it reads when the worker's poller says the socket is readable, into the worker's shared
// buffer, and keeps only an unfinished frame's bytes, so an idle session costs little. The write
// side is shared: whichever worker relays a frame to this connection queues it and, once its own
// handler is done, writes the queue to the socket itself, so a relay never waits for another
// thread. What the socket does not take waits for the owner to see it writable. Only the owner
// closes the socket, and it does so under the write lock, so no write meets a reused descriptor.
// A connection that enters a room moves to the room's worker, so that a room's relays run on one
// thread and touch no other core's connections.
class TcpSession : public std::enable_shared_from_this<TcpSession>
{
public:
    TcpSession(TcpServer& _server, IoWorker& _owner, asio::ip::tcp::socket _socket, PeerId _id);

    PeerId Id() const { return id; }
    IoWorker& Owner() const { return *owner.load(std::memory_order_acquire); }

    // Owner thread: starts reading.
    void Start();
    // Owner thread, during a read: the worker of the room the connection is in, or null.
    void FollowRoom(IoWorker* _home) { home = _home; }
    // Owner thread, between reads: hands the connection to its room's worker if that is another
    // one; true when it went. It stays where it is while the socket waits to be writable (an
    // operation on this worker) or closes: only slower.
    bool MoveToRoom();
    // Owner thread: reads what the socket holds and hands every whole frame on; true when it
    // stopped with bytes still waiting (a burst larger than one turn's share). `_hungUp`: the poller
    // saw the peer close its side, so the end of the stream must be read even after a short read.
    bool ReadAvailable(bool _hungUp);
    // Owner thread: closes the socket now.
    void Abort();

    // Any thread, under the server's service lock: queues a frame; true when the caller must
    // have it flushed once its handler is done (nobody else is about to).
    bool Queue(std::span<const std::uint8_t> _frame);
    // Sends what is queued, then closes; nothing more is read.
    void CloseAfterFlush();
    // Any thread: writes what was queued.
    void Flush();
    // Any thread: has the owner close the socket.
    void AbortSoon();

private:
    void Consume(std::span<const std::uint8_t> _bytes);
    void WaitWritable();
    template <typename Action> void OnOwner(Action&& _action);

    TcpServer& server;
    // Changed by the owner under writeMutex when the connection moves; read from any thread to
    // post to it, so every handler checks that it runs on the owner still.
    std::atomic<IoWorker*> owner;
    IoWorker* home = nullptr;     // owner thread only
    asio::ip::tcp::socket socket; // owner thread only
    const int descriptor;
    const PeerId id;
    FrameDecoder decoder; // owner thread only
    bool hungUp = false;  // owner thread only: read on to the end of the stream

    std::mutex writeMutex;
    // Guarded by writeMutex; `closed` is written only by the owner, which may read it unlocked.
    std::vector<std::uint8_t> outbox;
    bool flushScheduled = false;
    bool waitingWritable = false;
    bool closed = false;
    // Set under writeMutex; the read side stops at it without taking the lock.
    std::atomic<bool> closing{false};
};

} // namespace Tessik::Rooms
