/*
 * Carries bytes over one TCP connection at a time through a chain of asio handlers, which run only
 * while Poll runs. Open resolves and connects, then starts a read loop that rearms itself after
 * each chunk. Send gathers bytes in outbox and Flush moves them to inflight for writing. Close
 * bumps generation, and a handler whose captured number no longer matches returns without touching
 * the connection that may have replaced its own.
 */
#include "services/rooms/client/TcpTransport.h"

#include <charconv>

namespace Tessik::Rooms
{

namespace
{

constexpr std::size_t ReadChunk = 16 * 1024;

} // namespace

// Members are built in declaration order, so host has to copy homeHost: _host has already been
// moved from.
TcpTransport::TcpTransport(std::string _host, std::uint16_t _port)
    : homeHost(std::move(_host)), homePort(_port), host(homeHost), port(_port), resolver(io), socket(io),
      readBuffer(ReadChunk)
{
}

TcpTransport::~TcpTransport()
{
    Close();
}

void TcpTransport::Open(TransportHandler& _handler)
{
    // Close empties outbox and nulls handler, so it has to come before handler is set. Bytes sent
    // before Open are dropped; those sent while connecting wait for the connection.
    Close();
    handler = &_handler;
    const std::uint64_t current = ++generation;
    resolver.async_resolve(host, std::to_string(port),
                           [this, current](const asio::error_code& _error,
                                           const asio::ip::tcp::resolver::results_type& _endpoints)
                           {
                               // Cancelling does not silence a handler: it still runs, with an
                               // abort error, and without this check Fail would close the newer
                               // attempt.
                               if (current != generation)
                               {
                                   return;
                               }
                               if (_error)
                               {
                                   Fail(DisconnectCause::ExceptionOnConnect);
                                   return;
                               }
                               asio::async_connect(socket, _endpoints,
                                                   [this, current](const asio::error_code& _connectError,
                                                                   const asio::ip::tcp::endpoint&)
                                                   {
                                                       if (current != generation)
                                                       {
                                                           return;
                                                       }
                                                       if (_connectError)
                                                       {
                                                           Fail(DisconnectCause::ExceptionOnConnect);
                                                           return;
                                                       }
                                                       asio::error_code ignored;
                                                       socket.set_option(asio::ip::tcp::no_delay(true),
                                                                         ignored);
                                                       open = true;
                                                       handler->TransportOpened();
                                                       // TransportOpened may have closed or reopened this
                                                       // transport, and a read would then start on a socket
                                                       // that is not connected.
                                                       if (current == generation)
                                                       {
                                                           Read();
                                                           Flush();
                                                       }
                                                   });
                           });
}

void TcpTransport::Read()
{
    const std::uint64_t current = generation;
    socket.async_read_some(asio::buffer(readBuffer),
                           [this, current](const asio::error_code& _error, std::size_t _count)
                           {
                               if (current != generation)
                               {
                                   return;
                               }
                               if (_error)
                               {
                                   // The peer closing the stream in good order also arrives here,
                                   // as an end-of-file error.
                                   Fail(DisconnectCause::ConnectionLost);
                                   return;
                               }
                               // The span looks into readBuffer, which the next read overwrites,
                               // so its bytes hold only during the call.
                               handler->TransportReceived(std::span(readBuffer).first(_count));
                               if (current == generation)
                               {
                                   Read();
                               }
                           });
}

void TcpTransport::Send(std::span<const std::uint8_t> _frame)
{
    outbox.insert(outbox.end(), _frame.begin(), _frame.end());
    if (open && !writing)
    {
        Flush();
    }
}

void TcpTransport::Flush()
{
    if (outbox.empty())
    {
        return;
    }
    // asio does not copy the buffer, so inflight has to stay untouched until the write completes.
    // Swapping also keeps both vectors' capacity for reuse.
    std::swap(outbox, inflight);
    outbox.clear();
    writing = true;
    const std::uint64_t current = generation;
    asio::async_write(socket, asio::buffer(inflight),
                      [this, current](const asio::error_code& _error, std::size_t)
                      {
                          if (current != generation)
                          {
                              return;
                          }
                          writing = false;
                          inflight.clear();
                          if (_error)
                          {
                              Fail(DisconnectCause::ConnectionLost);
                              return;
                          }
                          Flush();
                      });
}

void TcpTransport::Fail(DisconnectCause _cause)
{
    // Close nulls handler, hence the copy. Closing before the notification lets the handler call
    // Open from TransportClosed without having that new attempt torn down.
    TransportHandler* notified = handler;
    Close();
    notified->TransportClosed(_cause);
}

// Can be repeated or called before any Open, as socket errors are ignored. Unsent bytes are
// discarded.
void TcpTransport::Close()
{
    ++generation;
    open = false;
    writing = false;
    outbox.clear();
    inflight.clear();
    asio::error_code ignored;
    resolver.cancel();
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    handler = nullptr;
}

bool TcpTransport::Retarget(std::string_view _address)
{
    // host:port, the host in brackets when it is an IPv6 address.
    const auto colon = _address.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
    {
        return false;
    }
    std::uint16_t newPort = 0;
    const std::string_view portText = _address.substr(colon + 1);
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), newPort);
    // from_chars rejects 70000 as out of range for 16 bits, and for 80x it stops at the x, short
    // of the end. The target is assigned only after these checks, so a refusal leaves it
    // unchanged.
    if (error != std::errc{} || end != portText.data() + portText.size() || newPort == 0)
    {
        return false;
    }
    std::string_view newHost = _address.substr(0, colon);
    if (newHost.size() > 2 && newHost.front() == '[' && newHost.back() == ']')
    {
        newHost = newHost.substr(1, newHost.size() - 2);
    }
    host = newHost;
    port = newPort;
    return true;
}

void TcpTransport::ReturnHome()
{
    host = homeHost;
    port = homePort;
}

void TcpTransport::Poll()
{
    // Once poll has run out of work io counts as stopped, and without restart later polls would
    // run nothing.
    io.restart();
    io.poll();
}

} // namespace Tessik::Rooms
