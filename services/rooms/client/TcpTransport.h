#pragma once

#include "services/rooms/client/Transport.h"

#include <asio.hpp>
#include <string>
#include <vector>

namespace Tessik::Rooms
{

// The room service over TCP. Its io_context runs only inside Poll, on the caller's thread.
class TcpTransport final : public Transport
{
public:
    TcpTransport(std::string _host, std::uint16_t _port);
    ~TcpTransport() override;

    void Open(TransportHandler& _handler) override;
    void Send(std::span<const std::uint8_t> _frame) override;
    void Close() override;
    void Poll() override;
    bool Retarget(std::string_view _address) override;
    void ReturnHome() override;

private:
    void Read();
    void Flush();
    void Fail(DisconnectCause _cause);

    const std::string homeHost;
    const std::uint16_t homePort;
    std::string host;
    std::uint16_t port;
    asio::io_context io;
    asio::ip::tcp::resolver resolver;
    asio::ip::tcp::socket socket;
    TransportHandler* handler = nullptr;
    // Handlers of an earlier connection still queued in io are recognised by their generation.
    std::uint64_t generation = 0;
    bool open = false;
    bool writing = false;
    std::vector<std::uint8_t> readBuffer;
    std::vector<std::uint8_t> outbox;
    std::vector<std::uint8_t> inflight;
};

} // namespace Tessik::Rooms
