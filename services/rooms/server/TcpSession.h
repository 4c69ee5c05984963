#pragma once

#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/server/PeerLink.h"

#include <asio.hpp>
#include <memory>
#include <vector>

namespace Rooms
{

class TcpServer;

// One client connection of the TCP server. It reads when the server's ReadPoller says it is
// readable, into the server's shared buffer, and keeps only an unfinished frame's bytes; so an idle
// session costs little. Frames queued while a handler runs are written
// together after it, straight to the socket when it takes them, else double-buffered: frames
// queue while the previous batch is in flight.
class TcpSession : public std::enable_shared_from_this<TcpSession>
{
public:
    TcpSession(TcpServer& _server, asio::ip::tcp::socket _socket, PeerId _id);

    void Start();
    // Reads what the socket holds and hands every whole frame on; true when it stopped with bytes
    // still waiting (a burst larger than one turn's share).
    bool ReadAvailable();
    void Queue(std::span<const std::uint8_t> _frame);
    // Writes what was queued; the server calls it once the handler that queued it has finished.
    void Flush();
    // Sends what is queued, then closes; nothing more is read.
    void CloseAfterFlush();
    void Abort();

    PeerId Id() const { return id; }
    bool IsClosed() const { return closed; }

private:
    void Consume(std::span<const std::uint8_t> _bytes);
    void WriteQueued();

    TcpServer& server;
    asio::ip::tcp::socket socket;
    PeerId id;
    FrameDecoder decoder;
    std::vector<std::uint8_t> outbox;
    std::vector<std::uint8_t> inflight;
    bool writing = false;
    bool flushScheduled = false;
    bool closing = false;
    bool closed = false;
};

} // namespace Rooms
