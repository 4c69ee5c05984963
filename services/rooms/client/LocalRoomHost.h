#pragma once

#include "services/rooms/client/Transport.h"
#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/server/RoomService.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace Tessik::Rooms
{

class LocalTransport;

// A room service inside the process, for tests and single-machine play: transports made here talk
// to it directly, with the same frames as over TCP. Its clock is injectable, so time-outs and
// time-to-live can be tested without waiting.
class LocalRoomHost final : private PeerLink
{
public:
    using Clock = std::function<RoomService::TimePoint()>;

    explicit LocalRoomHost(ServerConfig _config = {}, Clock _clock = RoomService::Clock::now);
    ~LocalRoomHost() override;

    // `_address` stands for the client's host: the service shares its budgets out per address.
    std::unique_ptr<Transport> NewTransport(std::string _address = "local");
    // Runs the service's time-outs; every transport's Poll also does.
    void Tick();
    const RoomService& Service() const { return service; }

private:
    friend class LocalTransport;

    PeerId Attach(LocalTransport& _transport, std::string _address);
    void Deliver(PeerId _peer, std::span<const std::uint8_t> _bytes);
    void Detach(PeerId _peer);

    void Send(PeerId _peer, std::span<const std::uint8_t> _frame) override;
    void Close(PeerId _peer) override;

    struct Connection
    {
        LocalTransport* transport = nullptr;
        FrameDecoder decoder;
    };

    Clock clock;
    RoomService service;
    std::unordered_map<PeerId, Connection> connections;
    PeerId nextPeer = 1;
};

} // namespace Tessik::Rooms
