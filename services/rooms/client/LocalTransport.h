#pragma once

#include "services/rooms/client/Transport.h"

#include <string>
#include <vector>

namespace Tessik::Rooms
{

class LocalRoomHost;

// A transport to a LocalRoomHost. What the service sends waits in an inbox until the next Poll,
// exactly as bytes wait in a socket, so clients see the same order and timing rules as over TCP.
class LocalTransport final : public Transport
{
public:
    LocalTransport(LocalRoomHost& _host, std::string _address) : host(_host), address(std::move(_address)) {}
    ~LocalTransport() override;

    void Open(TransportHandler& _handler) override;
    void Send(std::span<const std::uint8_t> _frame) override;
    void Close() override;
    void Poll() override;
    // One in-process host: there is no other node to go to.
    bool Retarget(std::string_view) override { return false; }
    void ReturnHome() override {}

private:
    friend class LocalRoomHost;

    LocalRoomHost& host;
    std::string address;
    TransportHandler* handler = nullptr;
    std::uint64_t peer = 0;
    bool opening = false;
    bool closedByHost = false;
    std::vector<std::uint8_t> inbox;
    std::vector<std::uint8_t> delivering;
};

} // namespace Tessik::Rooms
