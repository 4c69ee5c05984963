/*
 * Puts a slow network between a client and a server on this machine. One thread accepts clients
 * and opens a connection to the target port for each; two more threads per client then carry the
 * bytes, one for each direction. They share the stopping flag, which they look at between short
 * waits, and the destructor relies on that to join them before it closes the sockets.
 */
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Tessik::Tests
{

// A TCP proxy on loopback that holds every chunk for a random 40 ... 120 ms (80 ms +- 40 ms) in each
// direction before passing it on, keeping the order. Stops by itself when destroyed.
class DelayingProxy
{
public:
    explicit DelayingProxy(std::uint16_t _targetPort) : targetPort(_targetPort)
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one; getsockname below reads back which, for Port()
        // to hand out.
        address.sin_port = 0;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener, 8);
        socklen_t length = sizeof(address);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, since the thread uses the listener at once.
        acceptor = std::thread([this] { Accept(); });
    }
    ~DelayingProxy()
    {
        // The order matters. The acceptor is joined first because it alone adds to pumps and
        // sockets, so both lists are final afterwards. The descriptors are closed only once no
        // pump uses them, as a closed number could be given to another socket.
        stopping = true;
        acceptor.join();
        for (std::thread& pump : pumps)
            pump.join();
        for (const int socket : sockets)
            ::close(socket);
        ::close(listener);
    }
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;

    std::uint16_t Port() const { return port; }

private:
    using Clock = std::chrono::steady_clock;

    void Accept()
    {
        while (!stopping)
        {
            pollfd ready{listener, POLLIN, 0};
            // Waits at most 50 ms, so that stopping is noticed even when no client comes.
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                continue;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(targetPort);
            // With nobody on the target port the client is dropped and the proxy goes on
            // accepting.
            if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            {
                ::close(client);
                ::close(server);
                continue;
            }
            for (const int socket : {client, server})
            {
                // Small writes go out at once; otherwise the system could hold them back and add a
                // delay of its own.
                const int on = 1;
                ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
            }
            sockets.push_back(client);
            sockets.push_back(server);
            // Both pumps use the same two descriptors, so neither closes them; they are left to
            // the destructor.
            pumps.emplace_back([this, client, server] { Pump(client, server); });
            pumps.emplace_back([this, client, server] { Pump(server, client); });
        }
    }

    // One direction: read, hold, write, in order. Closing either side ends both.
    void Pump(int _from, int _to)
    {
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<int> delayMs(40, 120);
        Clock::time_point lastDue = Clock::now();
        struct Chunk
        {
            Clock::time_point due;
            std::vector<char> bytes;
        };
        std::deque<Chunk> held;
        bool open = true;
        // After the sender closes, the loop goes on until the held chunks are delivered. Stopping
        // drops them instead.
        while (!stopping && (open || !held.empty()))
        {
            // Milliseconds until the oldest chunk is due, or 0 when it is overdue: a negative
            // timeout would make poll wait forever. The waits below are cut to 20 ms to keep an
            // eye on stopping.
            const int waitMs = held.empty() ? 20
                                            : static_cast<int>(std::max<long>(
                                                  0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         held.front().due - Clock::now())
                                                         .count()));
            pollfd ready{_from, POLLIN, 0};
            if (open && ::poll(&ready, 1, std::min(waitMs, 20)) > 0)
            {
                char buffer[16384];
                const ssize_t got = ::recv(_from, buffer, sizeof(buffer), 0);
                if (got <= 0)
                    open = false;
                else
                {
                    // A chunk is never due before the one ahead of it. If one read at 0 ms draws
                    // 110 and the next, read at 10 ms, draws 40, the second would be due at 50 and
                    // is moved to 110.
                    lastDue = std::max(lastDue, Clock::now() + std::chrono::milliseconds(delayMs(random)));
                    held.push_back({lastDue, std::vector<char>(buffer, buffer + got)});
                }
            }
            else if (!open)
                std::this_thread::sleep_for(std::chrono::milliseconds(std::min(waitMs, 20)));
            while (!held.empty() && held.front().due <= Clock::now())
            {
                // MSG_NOSIGNAL turns writing to a closed connection into an error; the signal
                // raised otherwise would end the whole test process.
                if (::send(_to, held.front().bytes.data(), held.front().bytes.size(), MSG_NOSIGNAL) < 0)
                {
                    // Nothing more can be delivered, and the loop only ends once the queue is
                    // empty.
                    held.clear();
                    open = false;
                    break;
                }
                held.pop_front();
            }
        }
        ::shutdown(_to, SHUT_WR);
        ::shutdown(_from, SHUT_RD);
    }

    std::uint16_t targetPort;
    int listener = -1;
    std::uint16_t port = 0;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::vector<std::thread> pumps;
    std::vector<int> sockets;
};

} // namespace Tessik::Tests
