// Bounded load tool for the room service. It forks a server process (the room service and a raw TCP
// echo server on the same number of I/O threads, and a one-thread room service for the throughput
// phase, on loopback ports chosen by the system), drives it from client threads in this process,
// prints the figures and stops both by itself.
//
//   idle:       N connections that said hello and wait; server memory per connection (RSS growth,
//               and with the kernel's socket memory)
//   echo:       raw TCP echo round trip of a call-sized frame, at the relay phase's rate and count
//   relay:      rooms of two clients, each sending a call to the other at a fixed rate; latency
//   throughput: rooms of two clients sending as fast as a bounded window allows, 32 calls and one
//               call per write; relayed calls/s
//   random:     random joins in a lobby full of closed rooms beside an honest pair elsewhere
//
// Flags (all optional): --rooms N --rate HZ --seconds S --idle N --throughput-rooms N
// --closed-rooms N --threads N --repeat N --server-threads N --server-cores N. Exits 1 when a goal
// is missed, naming each.
// Google Benchmark's flags (passed by scripts/bench) are ignored.
#include "services/rooms/protocol/ByteReader.h"
#include "services/rooms/protocol/ClientMessages.h"
#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/protocol/ServerMessages.h"
#include "services/rooms/server/TcpServer.h"
#include "services/rooms/server/UsableCores.h"
#include "tests/support/ProcessCpu.h"

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using asio::ip::tcp;
namespace Rooms = Tessik::Rooms;

struct Options
{
    // The latency phases run once per room count: 10,000 and 20,000 clients.
    std::vector<int> roomCounts{5000, 10000};
    int rooms = 0; // of the latency phase running now
    int rate = 10;
    int seconds = 5;
    int idle = 10000;
    int throughputRooms = 200;
    int closedRooms = 90000; // of the random-join phase
    // Client threads spin. 0: one per client core when the server has cores of its own, else a few,
    // which leave the server its cores even on a small machine.
    int threads = 0;
    int repeat = 3; // echo and relay alternate this often; medians damp a shared machine's stalls
    // The room service's (and the echo's) I/O threads in the latency phases; 0: tessik-rooms' own
    // default, one per core the server process may use.
    int serverThreads = 0;
    // The server process runs on the first N cores this tool may use and the clients on the others,
    // so that neither measures the other's load; 0 shares them. By default 8 when at least 4 are
    // left for the clients.
    int serverCores = Rooms::UsableCores() >= 12 ? 8 : 0;
};

// A steady clock, so stamps can't jump. The sender and the receiver of a call are both in this
// process and can compare them.
std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// ---- the server process ----

// A raw TCP echo on as many threads as the room service, connections dealt round them the same
// way: what a relay cannot beat, measured on the same kind of threads.
class EchoSession : public std::enable_shared_from_this<EchoSession>
{
public:
    // The session is owned by its pending handlers: each holds a shared_ptr, and once none is
    // pending the session and its socket go away.
    explicit EchoSession(tcp::socket _socket) : socket(std::move(_socket)) {}
    // Separate from the constructor because Read calls shared_from_this, which needs a shared_ptr
    // that already owns the object.
    void Start()
    {
        // Sends small frames at once instead of holding them back to fill a packet, which would
        // show up as latency.
        socket.set_option(tcp::no_delay(true));
        Read();
    }

private:
    void Read()
    {
        // The next read starts after the write has finished, since both use the one buffer. An
        // error at either step starts nothing further and so ends the session.
        socket.async_read_some(asio::buffer(buffer),
                               [self = shared_from_this()](const asio::error_code& _error, std::size_t _count)
                               {
                                   if (_error)
                                       return;
                                   asio::async_write(self->socket, asio::buffer(self->buffer.data(), _count),
                                                     [self](const asio::error_code& _writeError, std::size_t)
                                                     {
                                                         if (!_writeError)
                                                             self->Read();
                                                     });
                               });
    }

    tcp::socket socket;
    std::array<std::uint8_t, 4096> buffer;
};

class EchoServer
{
public:
    // The vector gets its final size here and must not be resized: an io_context can't be moved,
    // and the acceptor and the threads refer to its elements.
    explicit EchoServer(int _threads) : contexts(static_cast<std::size_t>(_threads))
    {
        Accept();
        for (auto& context : contexts)
            threads.emplace_back([&context] { context.io.run(); });
    }
    ~EchoServer()
    {
        // All contexts are stopped before the first join; the work guards would otherwise keep
        // run() from returning.
        for (auto& context : contexts)
            context.io.stop();
        for (auto& thread : threads)
            thread.join();
    }
    std::uint16_t Port() const { return acceptor.local_endpoint().port(); }

private:
    struct Context
    {
        asio::io_context io{1};
        // Keeps run() going on a context that has no connection yet.
        asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    };

    void Accept()
    {
        // The new socket is bound to the target context, while this handler runs on the
        // acceptor's. With two contexts, connections go 0, 1, 0, 1. After the constructor only the
        // acceptor's thread touches next, so it needs no lock.
        asio::io_context& target = contexts[next].io;
        next = (next + 1) % contexts.size();
        acceptor.async_accept(target,
                              [this](const asio::error_code& _error, tcp::socket _socket)
                              {
                                  // A cancelled accept ends the chain. After other errors the
                                  // server goes on to accept the next connection.
                                  if (_error == asio::error::operation_aborted)
                                      return;
                                  if (!_error)
                                      std::make_shared<EchoSession>(std::move(_socket))->Start();
                                  Accept();
                              });
    }

    std::vector<Context> contexts;
    // Needs contexts to be built first, hence its place below them. Port 0 asks the system for a
    // free one, which Port() reads back.
    tcp::acceptor acceptor{contexts.front().io, {asio::ip::make_address("127.0.0.1"), 0}};
    std::size_t next = 0;
    std::vector<std::thread> threads;
};

// The room service for the latency phases on the given threads, one on a single thread for the
// throughput phase, and the echo.
[[noreturn]] void RunServerProcess(int _portPipe, int _serverThreads)
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr); // inherited by every server thread
    Rooms::ServerConfig config;
    config.messagesPerSecond = 1e9; // the tool measures the relay, not the rate limit
    config.messageBurst = 1e9;
    // Every client of the tool comes from one address and the flood phase from one connection: the
    // tool measures the relay and the index, not the fair shares.
    config.rooms.perAddress = config.rooms.perConnection = config.rooms.total;
    const tcp::endpoint loopback{asio::ip::make_address("127.0.0.1"), 0};
    {
        Rooms::TcpServer rooms(loopback, config, _serverThreads);
        Rooms::TcpServer oneCore(loopback, config, 1);
        EchoServer echo(_serverThreads);
        const std::uint16_t ports[3] = {rooms.Port(), echo.Port(), oneCore.Port()};
        if (write(_portPipe, ports, sizeof ports) != sizeof ports)
            _exit(1);
        close(_portPipe);
        // Never outlive a parent that died without stopping us; a debugger attaching interrupts the wait.
        const timespec deadline{600, 0};
        while (sigtimedwait(&stopSignals, nullptr, &deadline) < 0 && errno == EINTR)
        {
        }
    }
    _exit(0);
}

struct ProcessSample
{
    long rssKiB = 0;
    double cpuSeconds = 0;
    long contextSwitches = 0; // of all its threads: each wake-up of a sleeping thread is one
};

long ContextSwitches(pid_t _pid)
{
    long switches = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(_pid) + "/task", error))
    {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
        {
            if (line.starts_with("voluntary_ctxt_switches:") ||
                line.starts_with("nonvoluntary_ctxt_switches:"))
                switches += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return switches;
}

ProcessSample Sample(pid_t _pid)
{
    ProcessSample sample;
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.starts_with("VmRSS:"))
            sample.rssKiB = std::stol(line.substr(6));
    }
    sample.cpuSeconds = Tessik::Testing::ProcessCpuSeconds(_pid);
    sample.contextSwitches = ContextSwitches(_pid);
    return sample;
}

// Waits out a paced phase and reports the server's CPU use over it, in percent of one core, and
// its threads' context switches.
struct ServerLoad
{
    ServerLoad(pid_t _server, Clock::time_point _start, Clock::time_point _end)
    {
        std::this_thread::sleep_until(_start);
        const ProcessSample before = Sample(_server);
        std::this_thread::sleep_until(_end);
        const ProcessSample after = Sample(_server);
        percent = 100.0 * (after.cpuSeconds - before.cpuSeconds) /
                  std::chrono::duration<double>(_end - _start).count();
        switches = after.contextSwitches - before.contextSwitches;
        std::this_thread::sleep_for(300ms); // the last calls in flight
    }
    double SwitchesPer(std::size_t _calls) const
    {
        return static_cast<double>(switches) / static_cast<double>(std::max<std::size_t>(_calls, 1));
    }
    double percent = 0;
    long switches = 0;
};

// ---- clients ----

std::vector<std::uint8_t> Encode(const auto& _message)
{
    Rooms::ByteWriter writer;
    Rooms::EncodeFrame(writer, _message);
    // Returns the complete frame, header included, ready for the socket.
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

std::vector<std::uint8_t> CallFrame(std::int64_t _stampNs,
                                    Rooms::RpcTarget _target = Rooms::RpcTarget::Others)
{
    // The 64-bit stamp travels as two 32-bit arguments: 5,000,000,000 becomes 1 and 705,032,704.
    const std::vector<Rooms::Argument> arguments{static_cast<std::int32_t>(_stampNs >> 32),
                                                 static_cast<std::int32_t>(_stampNs & 0xffffffff)};
    return Encode(Rooms::RemoteCall{_target, 1, "Move", arguments, {}});
}

std::int64_t StampOf(const std::vector<Rooms::Argument>& _arguments)
{
    const auto high = static_cast<std::int64_t>(std::get<std::int32_t>(_arguments[0]));
    // Goes through an unsigned type because a low half with its top bit set arrives negative, and
    // sign extension would then overwrite the high half.
    const auto low = static_cast<std::uint32_t>(std::get<std::int32_t>(_arguments[1]));
    return high << 32 | low;
}

// Latency samples of one client thread; merged after the phase.
struct Samples
{
    // Guards Add, which runs on several client threads. PercentileUs takes no lock and is meant
    // for after CloseAll, when the adding is over.
    std::mutex mutex;
    std::vector<std::int64_t> nanoseconds;
    void Add(const std::vector<std::int64_t>& _local)
    {
        std::lock_guard lock(mutex);
        nanoseconds.insert(nanoseconds.end(), _local.begin(), _local.end());
    }
    double PercentileUs(double _p)
    {
        if (nanoseconds.empty())
            return 0;
        const auto at =
            nanoseconds.begin() + static_cast<std::ptrdiff_t>(_p * double(nanoseconds.size() - 1));
        // Puts just the wanted element in its sorted place, which is cheaper than a full sort. For
        // 200,000 samples and 0.99 that is index 197,999. The changed order doesn't disturb a
        // later call, which partitions again.
        std::nth_element(nanoseconds.begin(), at, nanoseconds.end());
        return static_cast<double>(*at) / 1000.0;
    }
};

// One client connection: frames in through a decoder, frames out through a double buffer.
// Closes with a reset instead of the usual goodbye: a closed connection would otherwise keep its
// port in TIME_WAIT for a minute, and the loopback's 28,000 ephemeral ports do not hold 20,000
// clients a phase for several phases.
void Abandon(tcp::socket& _socket)
{
    asio::error_code ignored;
    _socket.set_option(asio::socket_base::linger(true, 0), ignored);
    _socket.close(ignored);
}

class Connection : public std::enable_shared_from_this<Connection>
{
public:
    using OnFrame = std::function<void(Connection&, std::span<const std::uint8_t>)>;

    Connection(asio::io_context& _io, OnFrame _onFrame)
        : timer(_io), socket(_io), onFrame(std::move(_onFrame))
    {
    }

    // Call it on the connection's own thread; _onOpen runs there too. After a failed connect
    // _onOpen isn't called, so callers that count open connections see one fewer.
    void Open(const tcp::endpoint& _endpoint, std::function<void(Connection&)> _onOpen)
    {
        socket.async_connect(_endpoint,
                             [self = shared_from_this(), _onOpen](const asio::error_code& _error)
                             {
                                 if (_error)
                                 {
                                     std::fprintf(stderr, "load: connect failed: %s\n",
                                                  _error.message().c_str());
                                     return;
                                 }
                                 self->socket.set_option(tcp::no_delay(true));
                                 self->Read();
                                 _onOpen(*self);
                             });
    }

    void Send(std::span<const std::uint8_t> _frame)
    {
        outbox.insert(outbox.end(), _frame.begin(), _frame.end());
        if (!writing)
            Flush();
    }
    bool Idle() const { return !writing && outbox.empty(); }
    void Close()
    {
        timer.cancel();
        Abandon(socket);
    }

    // Paces the sending, and its executor is also how other threads post work to this connection.
    asio::steady_timer timer;
    std::function<void()> onWritten;
    std::vector<std::int64_t> latencies;
    std::uint64_t sent = 0;
    // Counts what the partner has received from this side. The partner may run on another thread,
    // so the counter is atomic.
    std::atomic<std::uint64_t>* partnerDelivered = nullptr; // throughput window
    std::atomic<std::uint64_t> delivered{0};
    // Stays false until the paced phase begins, which keeps earlier calls out of the latencies.
    bool measuring = false;

private:
    void Read()
    {
        socket.async_read_some(asio::buffer(buffer),
                               [self = shared_from_this()](const asio::error_code& _error, std::size_t _count)
                               {
                                   if (_error)
                                       return;
                                   self->decoder.Append(std::span(self->buffer).first(_count));
                                   std::span<const std::uint8_t> payload;
                                   // One read can bring several frames or just part of one, so
                                   // payloads are taken until the decoder has no complete frame
                                   // left.
                                   while (self->decoder.Next(payload))
                                       self->onFrame(*self, payload);
                                   self->Read();
                               });
    }
    void Flush()
    {
        // The write refers to inflight until it completes, so new frames must go elsewhere.
        // Swapping the two vectors also keeps their memory for reuse.
        std::swap(outbox, inflight);
        outbox.clear();
        writing = true;
        asio::async_write(socket, asio::buffer(inflight),
                          [self = shared_from_this()](const asio::error_code& _error, std::size_t)
                          {
                              // Cleared before anything else, because Flush may start again at
                              // once and onWritten may call Send, which flushes only when no write
                              // is running.
                              self->writing = false;
                              if (_error)
                                  return;
                              if (!self->outbox.empty())
                                  self->Flush();
                              else if (self->onWritten)
                                  self->onWritten();
                          });
    }

    tcp::socket socket;
    OnFrame onFrame;
    Rooms::FrameDecoder decoder;
    std::array<std::uint8_t, 16384> buffer;
    std::vector<std::uint8_t> outbox;
    std::vector<std::uint8_t> inflight;
    bool writing = false;
};

// Client threads, each polling its own io_context without sleeping, as a game polls its room
// client every frame: the server's sends then never have to wake a sleeping client thread, so the
// figures are the server's own and not the cost of the operating system's wake-ups.
class ClientPool
{
public:
    explicit ClientPool(int _threads)
    {
        // Finishes the list of contexts before the first thread starts. They are held by pointer
        // because an io_context can't be moved.
        for (int i = 0; i < _threads; ++i)
        {
            contexts.push_back(std::make_unique<asio::io_context>(1));
        }
        for (auto& io : contexts)
        {
            threads.emplace_back(
                [this, context = io.get()]
                {
                    while (running.load(std::memory_order_relaxed))
                    {
                        // poll runs the handlers that are ready and returns without waiting; a
                        // round that found none gives up its time slice.
                        if (context->poll() == 0)
                        {
                            std::this_thread::yield();
                        }
                        // A context that ran out of work is left stopped, and later polls would
                        // return at once without running anything. restart lifts that.
                        context->restart();
                    }
                });
        }
    }
    ~ClientPool()
    {
        // The threads are joined before the contexts they poll are destroyed.
        running = false;
        for (auto& thread : threads)
            thread.join();
    }
    ClientPool(const ClientPool&) = delete;
    ClientPool& operator=(const ClientPool&) = delete;

    // Spreads connections by index: with four threads, indexes 1, 5 and 9 share a context. The
    // same index gives the same context again.
    asio::io_context& Io(std::size_t _index) { return *contexts[_index % contexts.size()]; }

private:
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<std::thread> threads;
    std::atomic<bool> running{true};
};

pid_t serverProcess = 0;

bool ServerRunning()
{
    int status = 0;
    // Zero means the child is still running. Once it has ended, the first call collects it and
    // later ones return -1, and both count as not running.
    return waitpid(serverProcess, &status, WNOHANG) == 0;
}

// False at the time limit or as soon as the server process is gone.
bool WaitFor(const std::function<bool()>& _done, std::chrono::seconds _limit)
{
    const auto deadline = Clock::now() + _limit;
    // The condition is tested first, so one that already holds succeeds without a wait; after that
    // it is tested about every 5 ms.
    while (!_done())
    {
        if (Clock::now() > deadline || !ServerRunning())
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Connects at most this many clients at once: thousands of connects at once overflow the listen
// queue, and the handshakes it drops are retried for seconds while the clients already in wait.
constexpr int ConnectBatch = 1000;

// Calls _open(i) for every i below _count, a batch at a time, each once _opened() has reached the
// end of the batch before; false at the time limit.
bool OpenInBatches(int _count, const std::function<void(int)>& _open, const std::function<int()>& _opened)
{
    for (int first = 0; first < _count; first += ConnectBatch)
    {
        const int last = std::min(_count, first + ConnectBatch);
        for (int i = first; i < last; ++i)
            _open(i);
        if (!WaitFor([&] { return _opened() >= last; }, 30s))
            return false;
    }
    return true;
}

// Sends a call-sized frame every period, starting at a staggered offset, until the phase ends.
void StartPacedSending(Connection& _connection, Clock::time_point _start, Clock::duration _period,
                       Clock::time_point _end, Rooms::RpcTarget _target)
{
    // The timer's handler holds this pointer, so the connection lives as long as its next send is
    // pending.
    auto self = _connection.shared_from_this();
    _connection.timer.expires_at(_start);
    _connection.timer.async_wait(
        [self, _period, _end, _target](const asio::error_code& _error)
        {
            if (_error || Clock::now() >= _end)
                return;
            // Stamped at the moment of sending, so a late timer doesn't add to the measured
            // latency.
            self->Send(CallFrame(NowNs(), _target));
            // The next time is counted from the planned one, not from now. A late handler
            // therefore doesn't shift the schedule, and sends that are overdue follow at once.
            StartPacedSending(*self, self->timer.expiry() + _period, _period, _end, _target);
        });
}

// ---- phases ----

// Closes every connection on its own thread, collecting its samples there.
void CloseAll(std::vector<std::shared_ptr<Connection>>& _all, Samples* _samples)
{
    for (const auto& connection : _all)
    {
        asio::post(connection->timer.get_executor(),
                   [connection, _samples]
                   {
                       // Samples are collected before the close and on the thread that wrote them.
                       // The throughput phase passes null because it keeps no latencies.
                       if (_samples != nullptr)
                           _samples->Add(connection->latencies);
                       connection->Close();
                   });
    }
    // Gives the posted handlers time to run before the caller reads the samples and lets them go
    // out of scope.
    std::this_thread::sleep_for(300ms);
    _all.clear();
}

// Every connection sends a call-sized frame `rate` times a second, staggered over the period, for
// the phase's time; then all are closed and their samples merged. Returns the server's CPU use.
ServerLoad PaceAndClose(std::vector<std::shared_ptr<Connection>>& _all, const Options& _options,
                        pid_t _server, Samples& _samples)
{
    const auto period = std::chrono::nanoseconds(1s) / _options.rate;
    const auto start = Clock::now() + 100ms;
    const auto end = start + std::chrono::seconds(_options.seconds);
    const auto count = static_cast<long>(_all.size());
    for (long i = 0; i < count; ++i)
    {
        auto connection = _all[static_cast<std::size_t>(i)];
        asio::post(connection->timer.get_executor(),
                   [connection, start, period, end, i, count]
                   {
                       connection->measuring = true;
                       StartPacedSending(*connection, start + period * i / count, period, end,
                                         Rooms::RpcTarget::Others);
                   });
    }
    const ServerLoad load(_server, start, end);
    CloseAll(_all, &_samples);
    return load;
}

// The kernel's memory for sockets, in bytes: slab objects (socket, inode, file, TCP state) and the
// pages TCP buffers hold. Machine-wide, so other processes' churn shows too.
long KernelSocketBytes()
{
    long bytes = 0;
    std::ifstream meminfo("/proc/meminfo");
    for (std::string line; std::getline(meminfo, line);)
    {
        if (line.starts_with("Slab:"))
            bytes += std::stol(line.substr(5)) * 1024;
    }
    std::ifstream sockstat("/proc/net/sockstat");
    for (std::string line; std::getline(sockstat, line);)
    {
        if (const auto at = line.find(" mem "); line.starts_with("TCP:") && at != std::string::npos)
            bytes += std::stol(line.substr(at + 5)) * sysconf(_SC_PAGESIZE);
    }
    return bytes;
}

double IdlePhase(const Options& _options, std::uint16_t _port, pid_t _server)
{
    asio::io_context io;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), _port);
    const auto hello = Encode(Rooms::Hello{Rooms::Limits::ProtocolVersion, "load", "1", "idle", 60000});
    const long before = Sample(_server).rssKiB;
    const long kernelBefore = KernelSocketBytes();
    std::vector<tcp::socket> sockets;
    sockets.reserve(static_cast<std::size_t>(_options.idle));
    for (int i = 0; i < _options.idle; ++i)
    {
        tcp::socket& socket = sockets.emplace_back(io);
        socket.connect(endpoint);
        asio::write(socket, asio::buffer(hello));
        std::array<std::uint8_t, 4> header;
        asio::read(socket, asio::buffer(header));
        std::vector<std::uint8_t> payload(std::size_t{header[2]} << 8 | header[3]);
        asio::read(socket, asio::buffer(payload)); // the welcome: the server holds the peer now
    }
    std::this_thread::sleep_for(200ms);
    const long after = Sample(_server).rssKiB;
    // Both ends of each connection are sockets of this machine, of the same kind: half is the server's.
    const double kernelPerConnection =
        static_cast<double>(KernelSocketBytes() - kernelBefore) / (2.0 * _options.idle);
    const double perConnection = static_cast<double>(after - before) * 1024.0 / _options.idle;
    std::printf(
        "idle:       %d connections, server RSS %ld -> %ld KiB: %.0f bytes per connection in the process "
        "(goal <= 16384), %.0f with the kernel's socket memory\n",
        _options.idle, before, after, perConnection, perConnection + kernelPerConnection);
    for (tcp::socket& socket : sockets)
        Abandon(socket);
    return perConnection;
}

double EchoPhase(const Options& _options, ClientPool& _pool, std::uint16_t _port, pid_t _server)
{
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), _port);
    const int connections = 2 * _options.rooms;
    Samples samples;
    std::vector<std::shared_ptr<Connection>> all;
    std::atomic<int> open{0};
    const auto openOne = [&](int i)
    {
        auto connection =
            std::make_shared<Connection>(_pool.Io(static_cast<std::size_t>(i)),
                                         [](Connection& _self, std::span<const std::uint8_t> _payload)
                                         {
                                             // Decoded into reused storage, exactly as the relay's receiver
                                             // does: equal baselines.
                                             thread_local Rooms::RemoteCall call;
                                             thread_local std::vector<Rooms::Argument> arguments;
                                             Rooms::ByteReader reader(_payload.subspan(1));
                                             Rooms::RemoteCall::Fields(call, reader);
                                             Rooms::ByteReader(call.encodedArguments).Arguments(arguments);
                                             if (_self.measuring)
                                                 _self.latencies.push_back(NowNs() - StampOf(arguments));
                                         });
        all.push_back(connection);
        asio::post(_pool.Io(static_cast<std::size_t>(i)), [connection, endpoint, &open]
                   { connection->Open(endpoint, [&open](Connection&) { ++open; }); });
    };
    if (!OpenInBatches(connections, openOne, [&] { return open.load(); }))
        std::fprintf(stderr, "load: only %d of %d echo clients connected\n", open.load(), connections);
    const ServerLoad load = PaceAndClose(all, _options, _server, samples);
    const double p99 = samples.PercentileUs(0.99);
    std::printf("echo:       %d connections x %d/s for %d s: %zu round trips, p50 %.0f us, p99 %.0f us, "
                "server CPU %.0f%%, %.2f context switches per call\n",
                connections, _options.rate, _options.seconds, samples.nanoseconds.size(),
                samples.PercentileUs(0.5), p99, load.percent, load.SwitchesPer(samples.nanoseconds.size()));
    return p99;
}

// What the server refused, said once and then counted: thousands of clients fail alike.
void ReportRefusal(std::span<const std::uint8_t> _payload)
{
    static std::atomic<int> refusals{0};
    if (refusals++ > 0)
        return;
    std::string text;
    std::visit(
        [&text](const auto& _message)
        {
            if constexpr (requires { _message.message; })
                text = _message.message;
        },
        Rooms::DecodeServerMessage(_payload));
    std::fprintf(stderr,
                 "load: the server refused a client (message %d: %s); further refusals are not shown\n",
                 int(_payload[0]), text.c_str());
}

// Connects two clients per room: the first creates "r<i>", the second joins it.
std::vector<std::shared_ptr<Connection>> FillRooms(ClientPool& _pool, std::uint16_t _port, int _rooms,
                                                   const std::string& _prefix,
                                                   const Connection::OnFrame& _onCall)
{
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), _port);
    std::vector<std::shared_ptr<Connection>> all;
    std::atomic<int> joined{0};
    const auto onFrame = [&joined, _onCall](Connection& _self, std::span<const std::uint8_t> _payload)
    {
        const auto type = static_cast<Rooms::MessageType>(_payload[0]);
        if (type == Rooms::MessageType::RemoteCallEvent)
            _onCall(_self, _payload);
        else if (type == Rooms::MessageType::RoomJoined)
            ++joined;
        else if (type == Rooms::MessageType::OperationFailed || type == Rooms::MessageType::Closing)
            ReportRefusal(_payload);
    };
    for (int side = 0; side < 2; ++side)
    {
        const auto openOne = [&](int room)
        {
            const std::size_t index = static_cast<std::size_t>(2 * room + side);
            auto connection = std::make_shared<Connection>(_pool.Io(index), onFrame);
            all.push_back(connection);
            const std::string name = _prefix + std::to_string(room);
            asio::post(_pool.Io(index),
                       [connection, endpoint, side, name]
                       {
                           connection->Open(
                               endpoint,
                               [side, name](Connection& _self)
                               {
                                   _self.Send(Encode(Rooms::Hello{Rooms::Limits::ProtocolVersion, "load", "1",
                                                                  "load", 60000}));
                                   if (side == 0)
                                       _self.Send(Encode(Rooms::CreateRoom{name, {.maxPlayers = 2}}));
                                   else
                                       _self.Send(Encode(Rooms::JoinRoom{name}));
                               });
                       });
        };
        if (!OpenInBatches(_rooms, openOne, [&] { return joined.load() - side * _rooms; }))
            std::fprintf(stderr, "load: only %d of %d clients joined\n", joined.load(), _rooms * (side + 1));
    }
    return all;
}

double RelayPhase(const Options& _options, ClientPool& _pool, std::uint16_t _port, pid_t _server, int _run)
{
    Samples samples;
    thread_local Rooms::RemoteCallEvent call;
    auto all = FillRooms(_pool, _port, _options.rooms,
                         "latency-" + std::to_string(_options.rooms) + "-" + std::to_string(_run) + "-",
                         [](Connection& _self, std::span<const std::uint8_t> _payload)
                         {
                             Rooms::ByteReader reader(_payload.subspan(1));
                             Rooms::RemoteCallEvent::Fields(call, reader);
                             if (_self.measuring)
                                 _self.latencies.push_back(NowNs() - StampOf(call.arguments));
                         });
    const ServerLoad load = PaceAndClose(all, _options, _server, samples);
    const double p99 = samples.PercentileUs(0.99);
    std::printf(
        "relay:      %d rooms x 2 clients x %d calls/s for %d s: %zu calls, p50 %.0f us, p99 %.0f us, "
        "server CPU %.0f%%, %.2f context switches per call\n",
        _options.rooms, _options.rate, _options.seconds, samples.nanoseconds.size(),
        samples.PercentileUs(0.5), p99, load.percent, load.SwitchesPer(samples.nanoseconds.size()));
    return p99;
}

// One client fills a lobby of its own with closed rooms and then asks for random joins there without
// pause, while an honest pair in another lobby calls each other: the pair's latency must not depend
// on the rooms the other lobby holds. Returns the pair's p99.
double RandomJoinPhase(const Options& _options, ClientPool& _pool, std::uint16_t _port, pid_t _server)
{
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), _port);
    constexpr int InFlight = 8;
    std::atomic<int> left{0};
    std::atomic<std::uint64_t> refused{0};
    std::atomic<bool> joining{false};
    auto flood =
        std::make_shared<Connection>(_pool.Io(0),
                                     [&](Connection& _self, std::span<const std::uint8_t> _payload)
                                     {
                                         static const auto joinRandom = Encode(Rooms::JoinRandomRoom{});
                                         const auto type = static_cast<Rooms::MessageType>(_payload[0]);
                                         if (type == Rooms::MessageType::LeftRoom)
                                             ++left;
                                         else if (type == Rooms::MessageType::OperationFailed && joining)
                                         {
                                             refused.fetch_add(1, std::memory_order_relaxed);
                                             _self.Send(joinRandom); // one answered, one more asked
                                         }
                                     });
    const int closedRooms = _options.closedRooms;
    asio::post(_pool.Io(0),
               [flood, endpoint, closedRooms]
               {
                   flood->Open(endpoint,
                               [closedRooms](Connection& _self)
                               {
                                   _self.Send(Encode(Rooms::Hello{Rooms::Limits::ProtocolVersion, "flood",
                                                                  "1", "flood", 60000}));
                                   const Rooms::RoomOptions closed{
                                       .maxPlayers = 2, .isOpen = false, .emptyRoomTtlMs = 300000};
                                   for (int i = 0; i < closedRooms; ++i)
                                   {
                                       const std::string name = "closed-" + std::to_string(i);
                                       _self.Send(Encode(Rooms::CreateRoom{name, closed}));
                                       _self.Send(Encode(Rooms::LeaveRoom{}));
                                   }
                               });
               });
    if (!WaitFor([&] { return left == closedRooms; }, 120s))
        std::fprintf(stderr, "load: only %d of %d closed rooms made\n", left.load(), closedRooms);
    asio::post(_pool.Io(0),
               [flood, &joining]
               {
                   joining = true;
                   for (int i = 0; i < InFlight; ++i)
                       flood->Send(Encode(Rooms::JoinRandomRoom{}));
               });

    Samples samples;
    thread_local Rooms::RemoteCallEvent call;
    auto pair = FillRooms(_pool, _port, 1, "honest-",
                          [](Connection& _self, std::span<const std::uint8_t> _payload)
                          {
                              Rooms::ByteReader reader(_payload.subspan(1));
                              Rooms::RemoteCallEvent::Fields(call, reader);
                              if (_self.measuring)
                                  _self.latencies.push_back(NowNs() - StampOf(call.arguments));
                          });
    Options paced = _options;
    paced.rate = 100;
    const std::uint64_t refusedBefore = refused;
    PaceAndClose(pair, paced, _server, samples);
    joining = false;
    const double joinsPerSecond = static_cast<double>(refused - refusedBefore) / (_options.seconds + 0.4);
    std::vector<std::shared_ptr<Connection>> floods{flood};
    CloseAll(floods, nullptr);
    const double p99 = samples.PercentileUs(0.99);
    std::printf(
        "random:     %d closed rooms in one lobby, %.0f random joins/s there; an honest pair in another "
        "lobby: %zu calls, p50 %.0f us, p99 %.0f us (goal < 2000 us)\n",
        closedRooms, joinsPerSecond, samples.nanoseconds.size(), samples.PercentileUs(0.5), p99);
    return p99;
}

// Keeps up to Window calls in flight towards the partner and refills as they are delivered, `_batch`
// calls to a write.
constexpr std::uint64_t Window = 256;

void Pump(const std::shared_ptr<Connection>& _connection, std::uint64_t _batch, Clock::time_point _end)
{
    if (Clock::now() >= _end)
        return;
    Connection& self = *_connection;
    if (self.sent - self.partnerDelivered->load(std::memory_order_relaxed) + _batch <= Window)
    {
        static thread_local const std::vector<std::uint8_t> frame = CallFrame(0);
        for (std::uint64_t i = 0; i < _batch; ++i)
            self.Send(frame);
        self.sent += _batch;
        return; // onWritten pumps again
    }
    self.timer.expires_after(20us);
    self.timer.async_wait(
        [_connection, _batch, _end](const asio::error_code& _error)
        {
            if (!_error)
                Pump(_connection, _batch, _end);
        });
}

double ThroughputPhase(const Options& _options, ClientPool& _pool, std::uint16_t _port, pid_t _server,
                       std::uint64_t _batch)
{
    auto all = FillRooms(_pool, _port, _options.throughputRooms, "throughput-" + std::to_string(_batch) + "-",
                         [](Connection& _self, std::span<const std::uint8_t>)
                         { _self.delivered.fetch_add(1, std::memory_order_relaxed); });
    const std::size_t rooms = all.size() / 2;
    for (std::size_t room = 0; room < rooms; ++room)
    {
        all[room]->partnerDelivered = &all[room + rooms]->delivered;
        all[room + rooms]->partnerDelivered = &all[room]->delivered;
    }
    const auto warmUp = 500ms;
    const auto measure = std::chrono::seconds(std::max(1, _options.seconds / 2));
    const auto end = Clock::now() + warmUp + measure + 200ms;
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        auto connection = all[i];
        asio::post(connection->timer.get_executor(),
                   [connection, _batch, end]
                   {
                       connection->onWritten = [weak = std::weak_ptr(connection), _batch, end]
                       {
                           if (auto self = weak.lock())
                               Pump(self, _batch, end);
                       };
                       Pump(connection, _batch, end);
                   });
    }
    const auto total = [&]
    {
        std::uint64_t sum = 0;
        for (const auto& connection : all)
            sum += connection->delivered.load(std::memory_order_relaxed);
        return sum;
    };
    std::this_thread::sleep_for(warmUp);
    const std::uint64_t first = total();
    const ProcessSample cpuBefore = Sample(_server);
    const auto measuredFrom = Clock::now();
    std::this_thread::sleep_for(measure);
    const std::uint64_t last = total();
    const ProcessSample cpuAfter = Sample(_server);
    const double seconds = std::chrono::duration<double>(Clock::now() - measuredFrom).count();
    std::this_thread::sleep_until(end + 100ms);
    for (const auto& connection : all)
        asio::post(connection->timer.get_executor(), [connection] { connection->onWritten = nullptr; });
    CloseAll(all, nullptr);
    const double callsPerSecond = static_cast<double>(last - first) / seconds;
    std::printf(
        "throughput: %d rooms x 2 clients, window %llu, %llu call(s) per write: %.0f relayed calls/s, "
        "server CPU %.0f%% of one core\n",
        _options.throughputRooms, static_cast<unsigned long long>(Window),
        static_cast<unsigned long long>(_batch), callsPerSecond,
        100.0 * (cpuAfter.cpuSeconds - cpuBefore.cpuSeconds) / seconds);
    return callsPerSecond;
}

bool ParseInt(const char* _text, int& _value)
{
    const auto [end, error] = std::from_chars(_text, _text + std::strlen(_text), _value);
    // The whole text must be a positive number: "12x", "0" and a value too large for int are
    // refused.
    return error == std::errc{} && *end == '\0' && _value > 0;
}

// A comma-separated list of positive numbers.
bool ParseInts(const char* _text, std::vector<int>& _values)
{
    std::vector<int> parsed;
    for (const char* at = _text;; ++at)
    {
        int value = 0;
        const auto [end, error] = std::from_chars(at, _text + std::strlen(_text), value);
        if (error != std::errc{} || value <= 0 || (*end != ',' && *end != '\0'))
            return false;
        parsed.push_back(value);
        at = end;
        if (*end == '\0')
            break;
    }
    _values = std::move(parsed);
    return true;
}

// "2-9" or "2,4,6": the cores of a set, for the output.
std::string CoreList(const cpu_set_t& _set)
{
    std::string text;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    {
        if (!CPU_ISSET(cpu, &_set))
            continue;
        int last = cpu;
        while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &_set))
            ++last;
        text +=
            (text.empty() ? "" : ",") + std::to_string(cpu) + (last > cpu ? "-" + std::to_string(last) : "");
        cpu = last;
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is measured, even into a pipe
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view flag = argv[i];
        if (flag.starts_with("--benchmark"))
            continue;
        if (flag == "--rooms" && i + 1 < argc && ParseInts(argv[i + 1], options.roomCounts))
        {
            ++i;
            continue;
        }
        int* target = flag == "--rate"               ? &options.rate
                      : flag == "--seconds"          ? &options.seconds
                      : flag == "--idle"             ? &options.idle
                      : flag == "--throughput-rooms" ? &options.throughputRooms
                      : flag == "--closed-rooms"     ? &options.closedRooms
                      : flag == "--threads"          ? &options.threads
                      : flag == "--repeat"           ? &options.repeat
                      : flag == "--server-threads"   ? &options.serverThreads
                      : flag == "--server-cores"     ? &options.serverCores
                                                     : nullptr;
        if (target == nullptr || i + 1 >= argc || !ParseInt(argv[++i], *target))
        {
            std::fprintf(
                stderr,
                "usage: %s [--rooms N[,N...]] [--rate HZ] [--seconds S] [--idle N] [--throughput-rooms N] "
                "[--closed-rooms N] [--threads N] [--repeat N] [--server-threads N] "
                "[--server-cores N]\n",
                argv[0]);
            return 2;
        }
    }

    // Both ends of every connection live on this machine: each process needs one descriptor per
    // connection, beyond the usual default of 1024 (and this machine's hard limit of 20,000). The
    // server process is forked from this one and inherits the limit.
    const int mostRooms = *std::max_element(options.roomCounts.begin(), options.roomCounts.end());
    // The server process's own: three listeners, and the epoll, wake-up and timer descriptors of
    // each of its I/O threads (17 on 8 cores; the room services' have a readiness set too).
    constexpr int ownDescriptors = 128;
    const auto needed = static_cast<rlim_t>(std::max(options.idle, 2 * mostRooms) + ownDescriptors);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    if (const rlimit raised{needed, std::max(needed, limit.rlim_max)};
        limit.rlim_max >= needed || setrlimit(RLIMIT_NOFILE, &raised) != 0)
        setrlimit(RLIMIT_NOFILE, &limit); // the hard limit only moves with the privilege to raise it
    getrlimit(RLIMIT_NOFILE, &limit);
    // A room count that does not fit is measured smaller and counts as a missed goal: the server
    // process needs a descriptor per client and a few dozen of its own, so only a hard limit above
    // the client count (raised as root with CAP_SYS_RESOURCE) measures that count exactly.
    std::vector<int> unmeasured;
    if (limit.rlim_cur < needed)
    {
        std::printf(
            "load:       %llu descriptors allowed per process (the hard limit, which this process may "
            "not raise), %llu needed; lowering --idle and --rooms to fit\n",
            static_cast<unsigned long long>(limit.rlim_cur), static_cast<unsigned long long>(needed));
        const int fits = static_cast<int>(limit.rlim_cur) - ownDescriptors;
        options.idle = std::min(options.idle, fits);
        for (int& rooms : options.roomCounts)
        {
            if (2 * rooms > fits)
            {
                unmeasured.push_back(rooms);
                rooms = fits / 2;
            }
        }
    }

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 1;
    cpu_set_t serverCpus;
    cpu_set_t clientCpus;
    sched_getaffinity(0, sizeof clientCpus, &clientCpus);
    serverCpus = clientCpus;
    if (options.serverCores > 0 && options.serverCores < CPU_COUNT(&clientCpus))
    {
        CPU_ZERO(&serverCpus);
        for (int cpu = 0, given = 0; cpu < CPU_SETSIZE && given < options.serverCores; ++cpu)
        {
            if (CPU_ISSET(cpu, &clientCpus))
            {
                CPU_SET(cpu, &serverCpus);
                CPU_CLR(cpu, &clientCpus);
                ++given;
            }
        }
    }
    const pid_t server = fork(); // before any thread of ours exists
    if (server == 0)
    {
        close(pipeEnds[0]);
        sched_setaffinity(0, sizeof serverCpus, &serverCpus);
        if (options.serverThreads == 0)
            options.serverThreads = static_cast<int>(Rooms::UsableCores());
        RunServerProcess(pipeEnds[1], options.serverThreads);
    }
    close(pipeEnds[1]);
    sched_setaffinity(0, sizeof clientCpus, &clientCpus);
    if (options.threads == 0)
        options.threads = CPU_COUNT(&serverCpus) == CPU_COUNT(&clientCpus)
                              ? static_cast<int>(std::clamp(Rooms::UsableCores() / 4, 1u, 4u))
                              : CPU_COUNT(&clientCpus);
    serverProcess = server;
    std::uint16_t ports[3];
    if (read(pipeEnds[0], ports, sizeof ports) != sizeof ports)
    {
        std::fprintf(stderr, "load: the server process did not start\n");
        return 1;
    }
    close(pipeEnds[0]);
    std::printf(
        "room service pid %d on 127.0.0.1:%u with %s I/O threads on %d cores (echo on %u, the same; one "
        "thread on %u), %d client threads on %d cores\n",
        server, ports[0],
        options.serverThreads == 0 ? "its default (one per core)"
                                   : std::to_string(options.serverThreads).c_str(),
        CPU_COUNT(&serverCpus), ports[1], ports[2], options.threads, CPU_COUNT(&clientCpus));
    std::printf("cores:      server process pinned to %s, clients to %s%s; descriptors per process %llu\n",
                CoreList(serverCpus).c_str(), CoreList(clientCpus).c_str(),
                CPU_COUNT(&serverCpus) == CPU_COUNT(&clientCpus) ? " (shared)" : "",
                static_cast<unsigned long long>(limit.rlim_cur));

    std::vector<std::string> missed;
    const auto goal = [&missed](bool _met, std::string _goal)
    {
        if (!_met)
            missed.push_back(std::move(_goal));
    };
    {
        const double idleBytes = IdlePhase(options, ports[0], server);
        goal(idleBytes <= 16384, "idle: bytes per connection in the process <= 16384");
        ClientPool pool(options.threads);
        const auto median = [](std::vector<double> _values)
        {
            std::nth_element(_values.begin(), _values.begin() + _values.size() / 2, _values.end());
            return _values[_values.size() / 2];
        };
        for (const int rooms : options.roomCounts)
        {
            Options sized = options;
            sized.rooms = rooms;
            std::vector<double> echoRuns;
            std::vector<double> relayRuns;
            for (int run = 0; run < options.repeat; ++run)
            {
                echoRuns.push_back(EchoPhase(sized, pool, ports[1], server));
                relayRuns.push_back(RelayPhase(sized, pool, ports[0], server, run));
                if (!ServerRunning())
                {
                    std::fprintf(stderr, "load: the server process ended; stopping\n");
                    return 1;
                }
            }
            const double echoP99 = median(echoRuns);
            const double relayP99 = median(relayRuns);
            std::printf(
                "latency:    %d clients, median of %d runs: echo p99 %.0f us, relay p99 %.0f us (goal < "
                "2000 us), relay / echo = %.2f (goal <= 1.5)\n",
                2 * rooms, options.repeat, echoP99, relayP99, relayP99 / echoP99);
            const std::string at = " at " + std::to_string(2 * rooms) + " clients";
            goal(relayP99 < 2000, "latency: relay p99 < 2000 us" + at);
            goal(relayP99 <= 1.5 * echoP99, "latency: relay p99 <= 1.5 x echo p99" + at);
        }
        for (const int rooms : unmeasured)
            goal(false, "latency: " + std::to_string(2 * rooms) +
                            " clients not measured, only fewer (the descriptor limit)");
        const double callsPerSecond = ThroughputPhase(options, pool, ports[2], server, 32);
        ThroughputPhase(options, pool, ports[2], server, 1); // as a game sends: reported, no goal
        std::printf("throughput: goal >= 100000 relayed calls/s at 32 calls per write\n");
        goal(callsPerSecond >= 100000, "throughput: >= 100000 relayed calls/s on one core");
        const double randomJoinP99 = RandomJoinPhase(options, pool, ports[0], server);
        goal(randomJoinP99 < 2000, "random: an honest pair's p99 < 2000 us beside a lobby of closed rooms");
    }
    for (const std::string& text : missed)
        std::printf("goal missed: %s\n", text.c_str());
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
    std::printf("%s\n", missed.empty() ? "all goals met" : "some goals missed");
    return missed.empty() ? 0 : 1;
}
