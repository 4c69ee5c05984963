#pragma once

#include "services/rooms/directory/DirectoryScripts.h"
#include "services/rooms/directory/RedisConnection.h"
#include "services/rooms/server/DirectoryLink.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Tessik::Rooms
{

struct RedisDirectorySettings
{
    RedisEndpoint redis;
    std::string advertise; // host:port where clients reach this node
    // A node that has not heartbeaten for this long is dead and its rooms leave the directory;
    // it heartbeats three times within it.
    std::chrono::milliseconds nodeTtl{10000};
    // How long a redirected player's place is held for it.
    std::chrono::milliseconds joinTokenLifetime{10000};
    // Per Redis command, and the pause before reconnecting after a failure.
    std::chrono::milliseconds timeout{2000};
};

// The room directory of a node on Redis. Its own thread, with its own connection, runs the
// requests in batches (pipelined) and hands each answer to the sink; a node's lock is never held
// while Redis is waited for. The thread also heartbeats the node and, on every beat, clears the
// rooms of nodes that stopped. While Redis cannot be reached requests are refused with
// DirectoryUnavailable.
class RedisDirectory final : public DirectoryLink
{
public:
    // Starts the thread; a first heartbeat is tried before it returns, so that a node whose Redis
    // is unreachable can say so at start (Registered).
    explicit RedisDirectory(RedisDirectorySettings _settings);
    // Leaves the directory (this node's rooms go), then ends the thread.
    ~RedisDirectory() override;

    void Submit(DirectoryRequest _request) override;
    void SetAnswerSink(AnswerSink _sink) override;

    bool Registered() const;
    const std::string& NodeId() const { return nodeId; }

private:
    void Run();
    bool Connect();
    void Heartbeat();
    void RunBatch(std::vector<DirectoryRequest>& _batch);
    // One operation of the directory's script, with its own arguments.
    struct Call
    {
        DirectoryScripts::Script script;
        std::vector<std::string> arguments;
    };
    static constexpr std::size_t MaxCallsPerScript = 256;

    Call Command(const DirectoryRequest& _request) const;
    std::vector<std::string> BatchCommand(std::span<const Call> _calls) const;
    DirectoryAnswer Answer(const DirectoryRequest& _request, const redisReply* _reply) const;
    void Deliver(DirectoryAnswer _answer);

    const RedisDirectorySettings settings;
    const std::string nodeId;
    std::unique_ptr<RedisConnection> connection; // the thread's only
    std::string batchHash;                       // of the script, loaded on connecting

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::vector<DirectoryRequest> queue;
    AnswerSink sink;
    bool stopping = false;
    bool registered = false;
    std::mutex sinkMutex; // held while an answer is delivered, so the sink is not reset meanwhile
    std::thread thread;
};

} // namespace Tessik::Rooms
