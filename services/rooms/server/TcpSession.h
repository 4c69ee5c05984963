#pragma once

#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/server/PeerLink.h"

#include <array>
#include <asio.hpp>
#include <memory>
#include <vector>

namespace Rooms
{

class TcpServer;

// One client connection of the TCP server. It reads into a small buffer of its own, enough for
// the usual frame, and drains bursts into the server's shared buffer, keeping only an unfinished
// frame's bytes; so an idle session costs little. Writes are double-buffered: frames queue while
// the previous batch is in flight.
class TcpSession : public std::enable_shared_from_this<TcpSession>
{
public:
    TcpSession(TcpServer& _server, asio::ip::tcp::socket _socket, PeerId _id);

    void Start();
    void Queue(std::span<const std::uint8_t> _frame);
    // Sends what is queued, then closes; nothing more is read.
    void CloseAfterFlush();
    void Abort();

    PeerId Id() const { return id; }
    bool IsClosed() const { return closed; }

private:
    void Read();
    void Drain();
    void Consume(std::span<const std::uint8_t> _bytes);
    void Flush();

    TcpServer& server;
    asio::ip::tcp::socket socket;
    PeerId id;
    FrameDecoder decoder;
    std::array<std::uint8_t, 512> inbound;
    std::vector<std::uint8_t> outbox;
    std::vector<std::uint8_t> inflight;
    bool writing = false;
    bool closing = false;
    bool closed = false;
};

} // namespace Rooms
