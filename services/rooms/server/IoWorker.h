#pragma once

#include "services/rooms/server/PeerLink.h"
#include "services/rooms/server/ReadPoller.h"

#include <asio.hpp>
#include <memory>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Tessik::Rooms
{

class TcpSession;

// One I/O thread of the TCP server: its own io_context, its own readiness set and the read side
// of the connections it was given. Reading, decoding and the system calls of sending run here in
// parallel with the other workers; only the room rules themselves are serialised (by the server).
// Everything but Io() and Start/Join is called on this worker's own thread.
class IoWorker
{
public:
    IoWorker();
    ~IoWorker();
    IoWorker(const IoWorker&) = delete;
    IoWorker& operator=(const IoWorker&) = delete;

    asio::io_context& Io() { return io; }
    void Start();
    // Returns once the io_context ran out of work (after StopPolling and every connection closed).
    void Join();

    // Takes a new connection's read side; false when it cannot be watched.
    bool Adopt(std::shared_ptr<TcpSession> _session, int _descriptor);
    void Forget(PeerId _peer) { sessions.erase(_peer); }
    // Gives up a connection that moves to another worker: its socket stays open.
    void Release(PeerId _peer, int _descriptor);
    // Whether the calling thread is this worker's.
    bool IsCurrent() const;
    void StopPolling() { poller.Stop(); }
    // Every session reads into this one buffer, so an idle connection holds no read buffer.
    std::span<std::uint8_t> ReadBuffer() { return readBuffer; }
    // The session gets its Flush once the connection being read now (or the handler running now)
    // is done, so everything one read produced for a connection goes out in one write.
    void ScheduleFlush(std::shared_ptr<TcpSession> _session);

private:
    bool ReadFrom(PeerId _peer, bool _hungUp);
    void FlushQueued();

    // Declared first so that it outlives every socket and timer made on it.
    asio::io_context io{1};
    std::vector<std::uint8_t> readBuffer;
    ReadPoller poller;
    std::unordered_map<PeerId, std::shared_ptr<TcpSession>> sessions;
    // Reused, so sending allocates nothing once it has grown.
    std::vector<std::shared_ptr<TcpSession>> toFlush;
    bool flushPosted = false;
    bool reading = false; // ReadFrom flushes when the read is done
    std::thread thread;
};

} // namespace Tessik::Rooms
