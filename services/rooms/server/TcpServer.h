#pragma once

#include "services/rooms/server/IoWorker.h"
#include "services/rooms/server/PeerLink.h"
#include "services/rooms/server/RoomService.h"
#include "services/rooms/server/ServerConfig.h"
#include "services/rooms/server/ServiceLock.h"

#include <asio.hpp>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace Tessik::Rooms
{

class TcpSession;

// The room service on TCP: accepts connections, splits their bytes into frames for RoomService
// and carries its answers back. It serves on I/O threads of its own from construction until it is
// stopped. Connections are dealt round the workers; each worker reads and decodes its own and
// writes what it relays. The service runs under one lock: relays share it (each under its room's
// relay lock, whose order is the room's order), everything else holds it alone.
class TcpServer final : private PeerLink
{
public:
    // With a directory (which must outlive the server) this is one node of several.
    TcpServer(const asio::ip::tcp::endpoint& _endpoint, ServerConfig _config, int _ioThreads = 1,
              DirectoryLink* _directory = nullptr);
    // Stops, then waits for the I/O threads. Not to be destroyed from one of them.
    ~TcpServer() override;

    std::uint16_t Port() const { return port; }
    // Tells every client the server is going, closes them and stops accepting; the I/O threads then
    // end. From any thread; returns at once.
    void Stop();
    // Waits until the I/O threads have ended (after Stop).
    void Join();

private:
    friend class TcpSession;

    // Holds the service lock for one call into the service (alone, or shared for a relay); what the
    // service sends meanwhile is flushed by the worker that called.
    // Marks the worker inside the service on this thread for as long as it lives.
    class CallerScope
    {
    public:
        explicit CallerScope(IoWorker& _worker);
        ~CallerScope();
        CallerScope(const CallerScope&) = delete;
        CallerScope& operator=(const CallerScope&) = delete;
    };
    template <typename Lock> class ServiceCall
    {
    public:
        ServiceCall(TcpServer& _server, IoWorker& _worker) : lock(_server.serviceLock), scope(_worker) {}

    private:
        Lock lock;
        CallerScope scope; // after the lock: the caller is marked only while the lock is held
    };
    using ExclusiveCall = ServiceCall<std::unique_lock<ServiceLock>>;
    using RelayCall = ServiceCall<std::shared_lock<ServiceLock>>;

    static std::vector<std::unique_ptr<IoWorker>> MakeWorkers(int _count);
    IoWorker& Acceptor() { return *workers.front(); }
    void Accept();
    void ScheduleTick();
    void AbortStaleClosings(std::chrono::steady_clock::time_point _now);
    void BeginStop();
    void FinishStop();
    // From sessions, on their owner's thread:
    void Received(TcpSession& _session, std::span<const std::uint8_t> _payload);
    void FrameRefused(TcpSession& _session, DisconnectCause _cause, const char* _reason);
    void Lost(TcpSession& _session);
    void Closed(TcpSession& _session);
    // From the acceptor's thread, posted there by the directory's.
    void DirectoryAnswered(DirectoryAnswer _answer);

    // Called by the service, under the service lock.
    void Send(PeerId _peer, std::span<const std::uint8_t> _frame) override;
    void Close(PeerId _peer) override;

    // Declared first: every socket and timer below lives on one of their io_contexts.
    std::vector<std::unique_ptr<IoWorker>> workers;
    // On the accepting worker's thread only.
    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer tickTimer;
    asio::steady_timer acceptRetryTimer;
    asio::steady_timer stopTimer;
    std::size_t nextWorker = 0;
    PeerId nextPeer = 1;
    std::uint16_t port = 0;

    ServiceLock serviceLock;
    // Guarded by serviceLock: changed only under it alone.
    RoomService service;
    std::unordered_map<PeerId, std::shared_ptr<TcpSession>> sessions;
    // Connections told to close whose client does not read what is left: cut off after a grace time.
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::weak_ptr<TcpSession>>> closing;
    bool stopping = false;
    DirectoryLink* directory;
};

} // namespace Tessik::Rooms
