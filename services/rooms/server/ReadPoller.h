#pragma once

#include "services/rooms/server/PeerLink.h"

#include <array>
#include <asio.hpp>
#include <functional>
#include <sys/epoll.h>
#include <vector>

namespace Tessik::Rooms
{

// Tells the server which connections have bytes to read, from an edge-triggered epoll set of its
// own that the io_context watches as one descriptor. Asio's per-read operations cost one failed
// speculative recv (or one epoll_ctl) per message; here a connection costs nothing between
// messages: it is registered once, and one readiness pass serves every connection that became
// readable. A reader that stops before it drained its socket asks for another pass, since the edge
// does not fire again for bytes already waiting. A hang-up that came with the last bytes raises no
// edge of its own either, so the pass says when the peer has closed its side.
class ReadPoller
{
public:
    // Called once per readable connection per pass, with whether the peer has closed its side (or
    // the connection failed); returns true when bytes may still be waiting.
    using OnReadable = std::function<bool(PeerId, bool _hungUp)>;

    ReadPoller(asio::io_context& _io, OnReadable _onReadable);
    ~ReadPoller();
    ReadPoller(const ReadPoller&) = delete;
    ReadPoller& operator=(const ReadPoller&) = delete;

    // Watches a connected socket until it is closed (closing it removes it from the set); false
    // when the system refuses (say, out of epoll watches): that connection cannot be served.
    bool Add(int _descriptor, PeerId _peer);
    // Stops watching a socket that stays open (it moves to another poller); an event of it already
    // taken in this pass still comes.
    void Remove(int _descriptor);
    void Stop();

private:
    void Arm();
    void Pass();

    asio::io_context& io;
    asio::posix::stream_descriptor epoll;
    OnReadable onReadable;
    std::array<epoll_event, 256> events{};
    // Connections that stopped reading with bytes left, served again on the next pass; reused.
    std::vector<PeerId> unfinished;
    std::vector<std::pair<PeerId, bool>> serving; // with whether the peer hung up
    bool stopped = false;
};

} // namespace Tessik::Rooms
