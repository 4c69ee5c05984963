#pragma once

#include "services/rooms/server/PeerLink.h"
#include "services/rooms/server/ReadPoller.h"
#include "services/rooms/server/RoomService.h"
#include "services/rooms/server/ServerConfig.h"

#include <asio.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Rooms
{

class TcpSession;

// The room service on TCP: accepts connections, splits their bytes into frames for RoomService
// and carries its answers back. Run the io_context it is given on one thread: the service takes no
// locks, and that one thread's order is every room's order.
class TcpServer final : private PeerLink
{
public:
    TcpServer(asio::io_context& _io, const asio::ip::tcp::endpoint& _endpoint, ServerConfig _config);
    ~TcpServer() override;

    std::uint16_t Port() const { return port; }
    // Tells every client the server is going, closes them and stops accepting; the io_context then
    // runs out of work. Call it on the io_context's thread (asio::post it from elsewhere).
    void Stop();

    const RoomService& Service() const { return service; }

private:
    friend class TcpSession;

    void Accept();
    void ScheduleTick();
    void AbortStaleClosings(std::chrono::steady_clock::time_point _now);
    // From sessions:
    void Received(TcpSession& _session, std::span<const std::uint8_t> _payload);
    void FrameRefused(TcpSession& _session, DisconnectCause _cause, const char* _reason);
    void Lost(TcpSession& _session);
    void Closed(TcpSession& _session);
    void ScheduleFlush(TcpSession& _session);
    void FlushScheduled();
    std::span<std::uint8_t> ReadBuffer() { return readBuffer; }
    bool WatchReads(int _descriptor, PeerId _peer) { return poller.Add(_descriptor, _peer); }
    bool ReadFrom(PeerId _peer);

    void Send(PeerId _peer, std::span<const std::uint8_t> _frame) override;
    void Close(PeerId _peer) override;

    asio::io_context& io;
    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer tickTimer;
    asio::steady_timer acceptRetryTimer;
    std::uint16_t port = 0;
    RoomService service;
    std::unordered_map<PeerId, std::shared_ptr<TcpSession>> sessions;
    PeerId nextPeer = 1;
    // Every session reads into this one buffer, so an idle connection holds no read buffer.
    std::vector<std::uint8_t> readBuffer;
    ReadPoller poller;
    // Connections told to close whose client does not read what is left: cut off after a grace time.
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::weak_ptr<TcpSession>>> closing;
    bool stopping = false;
    // Sessions with frames to write once the current handler is done; reused, so sending allocates nothing.
    std::vector<std::shared_ptr<TcpSession>> toFlush;
    std::vector<std::shared_ptr<TcpSession>> flushing;
    bool flushPosted = false;
};

} // namespace Rooms
