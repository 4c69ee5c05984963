// Three tessik-rooms nodes sharing one throw-away Redis on loopback, and clients on the nodes: the
// directory makes them one service. Nodes heartbeat with a 1-second time-to-live here. Skipped when
// redis-server is not installed.
#include "TestPlayer.h"
#include "services/rooms/client/TcpTransport.h"
#include "services/rooms/protocol/FrameDecoder.h"
#include "services/rooms/protocol/ServerMessages.h"
#include "tests/support/RedisServer.h"
#include "tests/support/RoomNodeProcess.h"

#include <csignal>
#include <gtest/gtest.h>
#include <hiredis/hiredis.h>
#include <map>
#include <random>
#include <sys/socket.h>
#include <thread>

namespace Tessik::Rooms::Testing
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Tessik::Testing::RedisServer;
using Tessik::Testing::RoomNodeProcess;

// Handed to the nodes as their time-to-live and used for the deadlines of the killed-node test, so
// both change together.
constexpr auto NodeTtl = 1000ms;

// Gives each test its own Redis and three nodes that share it, so names and rooms of one test
// cannot reach the next. Players belong to the tests and move only while ServiceUntil runs.
class RoomNodesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!RedisServer::Installed())
        {
            // Skipping in SetUp also keeps the test body from running, so the tests need no check
            // of their own.
            GTEST_SKIP() << "redis-server is not installed";
        }
        redis = std::make_unique<RedisServer>();
        ASSERT_TRUE(redis->Running());
        for (int i = 0; i < 3; ++i)
        {
            nodes.push_back(std::make_unique<RoomNodeProcess>(
                TESSIK_ROOMS_BINARY,
                RoomNodeProcess::Options{redis->Url(), static_cast<int>(NodeTtl.count()), 2, {}}));
            ASSERT_TRUE(nodes.back()->Running()) << "node " << i << " did not start";
        }
    }

    // Only starts the connection. The player must then be serviced, usually until AllReady, before
    // it can create or join a room.
    std::unique_ptr<TestPlayer> Connect(int _node, const std::string& _nickname)
    {
        auto player = std::make_unique<TestPlayer>(
            std::make_unique<TcpTransport>("127.0.0.1", nodes[static_cast<std::size_t>(_node)]->Port()),
            [] { return Clock::now(); }, _nickname);
        player->client.Connect();
        return player;
    }

    // Runs one pass over all the players, then asks _done, until it holds or the time is up. All
    // are serviced, not just those the condition names, so that the others' connections stay alive
    // meanwhile. _done is called once per pass and may do work of its own, as the matchmaking
    // test's does.
    template <typename Players, typename Done>
    static bool ServiceUntil(Players& _players, Done&& _done, std::chrono::milliseconds _timeout = 5s)
    {
        const auto deadline = Clock::now() + _timeout;
        while (Clock::now() < deadline)
        {
            for (auto& player : _players)
            {
                player->client.Service();
            }
            if (_done())
            {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    template <typename Players> static bool AllReady(Players& _players)
    {
        // ConnectedToMaster means greeted by a node and in no room, the state from which rooms are
        // created and joined.
        return std::all_of(_players.begin(), _players.end(),
                           [](const auto& _p)
                           { return _p->client.State() == ClientState::ConnectedToMaster; });
    }

    // The rooms the directory holds, counted in Redis itself.
    long long RoomsInDirectory() const
    {
        // A connection of its own, apart from the nodes, so the count shows what is stored and not
        // what a node believes.
        redisContext* context = redisConnect("127.0.0.1", redis->Port());
        auto* reply = static_cast<redisReply*>(redisCommand(context, "KEYS tessik:rooms:room:*"));
        // A failed command gives -1, which equals no count a test expects.
        const long long count = reply != nullptr && reply->type == REDIS_REPLY_ARRAY
                                    ? static_cast<long long>(reply->elements)
                                    : -1;
        freeReplyObject(reply);
        redisFree(context);
        return count;
    }

    // Declared before the nodes, so it is destroyed after them: a node that stops gracefully still
    // finds Redis there to take its rooms out of.
    std::unique_ptr<RedisServer> redis;
    std::vector<std::unique_ptr<RoomNodeProcess>> nodes;
};

// A player who matchmakes as a game does: a random join, else a room of its own; alone for a while,
// it leaves and tries again. Paired once it and the other player have heard each other.
class Matchmaker final : public RoomListener
{
public:
    // The client is kept by reference and must outlive the matchmaker. The seed is the player's
    // index, which makes the waiting times differ between players but repeat from run to run.
    Matchmaker(RoomClient& _client, std::uint32_t _seed) : client(_client), random(_seed)
    {
        client.AddListener(*this);
    }

    // Meant to be called after each service pass. With two players in the room it says hello once;
    // alone for longer than its patience it leaves, and the return to the master starts the next
    // random join through OnConnectedToMaster.
    void Step(Clock::time_point _now)
    {
        if (!client.InRoom())
        {
            return;
        }
        const std::size_t players = client.CurrentRoom()->players.size();
        if (players == 2 && !greeted)
        {
            // Keeps the call's result, so a hello that could not be sent is tried again on the
            // next step. It goes to the others only, so a player never hears its own.
            greeted = client.Rpc(1, "hello", RpcTarget::Others);
        }
        else if (players == 1 && _now - alone > patience)
        {
            client.LeaveRoom();
        }
    }

    // Sent and heard are both needed: when both players of a room are paired, calls have passed in
    // each direction.
    bool Paired() const { return client.InRoom() && greeted && heard; }

    // The callbacks form a loop: a random join that finds nothing becomes a room with a
    // server-chosen name, and a failed creation becomes a random join again.
    void OnConnectedToMaster() override { client.JoinRandomRoom(); }
    void OnJoinRandomFailed(ReturnCode, const std::string&) override { client.CreateRoom("", TwoPlayers()); }
    void OnCreateRoomFailed(ReturnCode, const std::string&) override { client.JoinRandomRoom(); }
    void OnJoinedRoom() override { Alone(); }
    // The handshake starts over when the partner leaves, so a hello from a former partner does not
    // count for the next one.
    void OnPlayerLeftRoom(const Player&) override { Alone(); }
    void OnRemoteCall(const RemoteCallEvent& _call) override { heard = heard || _call.method == "hello"; }

private:
    void Alone()
    {
        alone = Clock::now();
        // Gives 500 to 1499 ms: a remainder of 0 waits 500, one of 999 waits 1499. Were all
        // equally patient, players alone in separate rooms could leave in step and keep missing
        // each other.
        patience = std::chrono::milliseconds{500 + random() % 1000};
        greeted = heard = false;
    }

    RoomClient& client;
    std::mt19937 random;
    Clock::time_point alone;
    std::chrono::milliseconds patience{0};
    bool greeted = false;
    bool heard = false;
};

TEST_F(RoomNodesTest, TwoThousandClientsOnThreeNodesAllEndPairedOnOneNodePerRoom)
{
    constexpr int clients = 2000;
    std::vector<std::unique_ptr<TestPlayer>> players;
    std::vector<std::unique_ptr<Matchmaker>> matchmakers;
    for (int i = 0; i < clients; ++i)
    {
        // Spreads the clients evenly: 667 on nodes 0 and 1 each, 666 on node 2.
        players.push_back(Connect(i % 3, "p" + std::to_string(i)));
        // Added before the first service pass, so it hears its client reach the master, which sets
        // off the first join. The reference to the client holds while the vector grows, because
        // each player is its own heap object.
        matchmakers.push_back(
            std::make_unique<Matchmaker>(players.back()->client, static_cast<std::uint32_t>(i)));
    }
    const bool paired = ServiceUntil(
        players,
        [&]
        {
            const auto now = Clock::now();
            bool all = true;
            for (auto& matchmaker : matchmakers)
            {
                // Stepped before the check and outside it: the && below stops evaluating after the
                // first unpaired player, and the rest would otherwise stand still.
                matchmaker->Step(now);
                all = all && matchmaker->Paired();
            }
            return all;
        },
        60s);
    const auto unpaired =
        std::count_if(matchmakers.begin(), matchmakers.end(), [](const auto& _m) { return !_m->Paired(); });
    ASSERT_TRUE(paired) << unpaired << " clients unpaired";
    // Each pair heard each other, so both players of a room are on its node; and every room has two.
    std::map<std::string, int> rooms;
    for (const auto& player : players)
    {
        // Being paired implies being in a room, so CurrentRoom can be read for every player here.
        ++rooms[player->client.CurrentRoom()->name];
    }
    // 2000 clients make 1000 rooms. Both checks are needed: two rooms of the same name on
    // different nodes would show up as one room with four players.
    EXPECT_EQ(rooms.size(), clients / 2u);
    EXPECT_TRUE(std::all_of(rooms.begin(), rooms.end(), [](const auto& _room) { return _room.second == 2; }));
}

TEST_F(RoomNodesTest, NamesAreUniqueAcrossNodesUnderRacesAndJoinsByNameReachTheRoomsNode)
{
    // Name n is fought over by clients 6n to 6n + 5, two on each node. For race-1 these are
    // clients 6 to 11, on nodes 0, 1, 2, 0, 1, 2.
    constexpr int names = 10;
    constexpr int racersPerName = 6;
    std::vector<std::unique_ptr<TestPlayer>> players;
    for (int i = 0; i < names * racersPerName; ++i)
    {
        players.push_back(Connect(i % 3, "r" + std::to_string(i)));
    }
    // All are ready before the first create, so that the requests leave close together and really
    // race.
    ASSERT_TRUE(ServiceUntil(players, [&] { return AllReady(players); }));
    for (int i = 0; i < names * racersPerName; ++i)
    {
        players[static_cast<std::size_t>(i)]->client.CreateRoom("race-" + std::to_string(i / racersPerName),
                                                                TwoPlayers());
    }
    // Leaving the Joining state means an answer has come, whether the room was won or refused.
    ASSERT_TRUE(ServiceUntil(players,
                             [&]
                             {
                                 return std::all_of(players.begin(), players.end(),
                                                    [](const auto& _p)
                                                    { return _p->client.State() != ClientState::Joining; });
                             }));
    for (int name = 0; name < names; ++name)
    {
        std::vector<int> winners;
        std::vector<int> losers;
        for (int i = name * racersPerName; i < (name + 1) * racersPerName; ++i)
        {
            const auto& events = players[static_cast<std::size_t>(i)]->events;
            if (events.Saw("created"))
            {
                winners.push_back(i);
            }
            else if (events.Saw("create failed GameIdAlreadyExists"))
            {
                losers.push_back(i);
            }
        }
        // Fatal, because the code below takes the first winner and dereferences what it finds
        // among the losers.
        ASSERT_EQ(winners.size(), 1u) << "race-" << name;
        ASSERT_EQ(losers.size(), racersPerName - 1u) << "race-" << name;
        // A loser on another node joins by name: it is sent to the winner's node and enters there.
        const int winner = winners.front();
        // Always finds one: of the five losers only one shares the winner's node.
        const int guest =
            *std::find_if(losers.begin(), losers.end(), [&](int _i) { return _i % 3 != winner % 3; });
        // Any other loser will do, even one on the winner's node. If client 0 wins race-0, the
        // guest is client 1 and the third is client 2.
        const int third = *std::find_if(losers.begin(), losers.end(), [&](int _i) { return _i != guest; });
        auto& host = players[static_cast<std::size_t>(winner)];
        auto& visitor = players[static_cast<std::size_t>(guest)];
        // Drops the failed creation, so the exact list compared below holds only what this join
        // causes.
        visitor->events.Clear();
        visitor->client.JoinRoom("race-" + std::to_string(name));
        // Waits for both sides, since the host learns of the visitor in a message of its own.
        ASSERT_TRUE(ServiceUntil(
            players,
            [&] { return visitor->client.InRoom() && host->client.CurrentRoom()->players.size() == 2; }));
        // The move to the winner's node stays inside the client: no leaving or reconnecting shows
        // among the events.
        EXPECT_EQ(visitor->events.events, (std::vector<std::string>{"joined"}))
            << "one join, no reconnection seen";
        // The room is full in the directory too, whichever node is asked.
        auto& late = players[static_cast<std::size_t>(third)];
        late->events.Clear();
        late->client.JoinRoom("race-" + std::to_string(name));
        ASSERT_TRUE(ServiceUntil(players, [&] { return !late->events.events.empty(); }));
        EXPECT_EQ(late->events.events, (std::vector<std::string>{"join failed GameFull"}));
        // Leaving, the visitor goes back to its first node, seen by the game as an ordinary leave.
        visitor->client.LeaveRoom();
        ASSERT_TRUE(
            ServiceUntil(players, [&] { return visitor->client.State() == ClientState::ConnectedToMaster; }));
        EXPECT_EQ(visitor->events.events,
                  (std::vector<std::string>{"joined", "left room", "connected to master"}));
    }
}

TEST_F(RoomNodesTest, RandomJoinsStayOnANodeThatJustCreatedARoomAndReachOtherNodesOnceItIsQuiet)
{
    std::vector<std::unique_ptr<TestPlayer>> players;
    // The far player sits on node 0 and the other three on node 1, whose treatment of random joins
    // is under test.
    players.push_back(Connect(0, "far"));
    for (const char* nickname : {"creator", "joiner", "seeker"})
    {
        players.push_back(Connect(1, nickname));
    }
    ASSERT_TRUE(ServiceUntil(players, [&] { return AllReady(players); }));
    auto& far = players[0];
    auto& creator = players[1];
    auto& joiner = players[2];
    auto& seeker = players[3];
    // The one open room outside node 1, there to be found or held back throughout.
    far->client.CreateRoom("far", TwoPlayers());
    ASSERT_TRUE(ServiceUntil(players, [&] { return far->client.InRoom(); }));

    // Node 1 creates a room and fills it: its next random join finds none of its own and, the node
    // being busy, is refused rather than sent to node 0.
    const auto created = Clock::now();
    creator->client.CreateRoom("near", TwoPlayers());
    ASSERT_TRUE(ServiceUntil(players, [&] { return creator->client.InRoom(); }));
    joiner->client.JoinRandomRoom();
    ASSERT_TRUE(ServiceUntil(players, [&] { return joiner->client.InRoom(); }));
    // The node's own open room comes first, although "far" has a free place too.
    EXPECT_EQ(joiner->client.CurrentRoom()->name, "near");
    seeker->events.Clear();
    seeker->client.JoinRandomRoom();
    ASSERT_TRUE(ServiceUntil(players, [&] { return !seeker->events.events.empty(); }));
    // The refusal is demanded only when the answer arrived within 80 ms of the creation. On a
    // slower run the node may already count as quiet and either outcome is accepted.
    if (Clock::now() - created < 80ms) // else the machine was too slow to see the node busy
    {
        EXPECT_EQ(seeker->events.events, (std::vector<std::string>{"random failed NoRandomMatchFound"}));
    }
    // Quiet for a moment, the node sends its random joins to the other nodes' rooms.
    std::this_thread::sleep_for(150ms);
    seeker->client.JoinRandomRoom();
    ASSERT_TRUE(ServiceUntil(players, [&] { return seeker->client.InRoom(); }));
    EXPECT_EQ(seeker->client.CurrentRoom()->name, "far");
}

TEST_F(RoomNodesTest, KilledNodesRoomsLeaveTheDirectoryWithinItsTimeToLiveAndTheOthersPlayOn)
{
    // Three rooms per node, each host's guest connected first to the next node and redirected.
    std::vector<std::unique_ptr<TestPlayer>> players;
    for (int i = 0; i < 9; ++i)
    {
        // Host i is players[2i] on node i % 3 and its guest players[2i + 1] on the next node. For
        // i = 4 these are players 8 and 9, on nodes 1 and 2.
        players.push_back(Connect(i % 3, "host" + std::to_string(i)));
        players.push_back(Connect((i + 1) % 3, "guest" + std::to_string(i)));
    }
    ASSERT_TRUE(ServiceUntil(players, [&] { return AllReady(players); }));
    for (int i = 0; i < 9; ++i)
    {
        players[2 * static_cast<std::size_t>(i)]->client.CreateRoom("room-" + std::to_string(i),
                                                                    TwoPlayers());
    }
    // All the hosts must be in their rooms before any guest joins by name, or a guest could ask
    // for a room that does not exist yet.
    ASSERT_TRUE(ServiceUntil(players,
                             [&]
                             {
                                 for (std::size_t i = 0; i < players.size(); i += 2)
                                 {
                                     if (!players[i]->client.InRoom())
                                     {
                                         return false;
                                     }
                                 }
                                 return true;
                             }));
    for (int i = 0; i < 9; ++i)
    {
        players[2 * static_cast<std::size_t>(i) + 1]->client.JoinRoom("room-" + std::to_string(i));
    }
    ASSERT_TRUE(ServiceUntil(players,
                             [&] {
                                 return std::all_of(players.begin(), players.end(),
                                                    [](const auto& _p) { return _p->client.InRoom(); });
                             }));
    ASSERT_EQ(RoomsInDirectory(), 9);

    // Read before the kill, so the measured time covers all of it.
    const auto killed = Clock::now();
    // Rooms 0, 3 and 6 live here. Guests 2, 5 and 8 began on this node too, but their joins moved
    // them to node 2, so they lose nothing.
    nodes[0]->Kill();
    // The players of node 0's rooms (hosts 0, 3, 6 and their guests) are told at once.
    ASSERT_TRUE(ServiceUntil(players,
                             [&]
                             {
                                 for (int i : {0, 3, 6})
                                 {
                                     for (std::size_t p : {2u * i, 2u * i + 1})
                                     {
                                         if (!players[p]->events.Saw("disconnected ConnectionLost"))
                                         {
                                             return false;
                                         }
                                     }
                                 }
                                 return true;
                             }));
    // Within the time-to-live (and a heartbeat of another node) its rooms are gone from Redis.
    while (RoomsInDirectory() != 6 && Clock::now() - killed < NodeTtl + NodeTtl / 3 + 500ms)
    {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(RoomsInDirectory(), 6);
    EXPECT_LT(Clock::now() - killed, NodeTtl + NodeTtl / 3 + 500ms);
    // The name is free again for the living nodes; the rooms there go on.
    auto newcomer = Connect(1, "newcomer");
    // Has to be in the vector, since ServiceUntil moves only the players it is given.
    players.push_back(std::move(newcomer));
    auto& fresh = players.back();
    ASSERT_TRUE(
        ServiceUntil(players, [&] { return fresh->client.State() == ClientState::ConnectedToMaster; }));
    // The failed join shows that the directory has forgotten the old room; only then is the name
    // taken anew.
    fresh->client.JoinRoom("room-0");
    ASSERT_TRUE(ServiceUntil(players, [&] { return fresh->events.Saw("join failed GameDoesNotExist"); }));
    fresh->client.CreateRoom("room-0", TwoPlayers());
    ASSERT_TRUE(ServiceUntil(players, [&] { return fresh->client.InRoom(); }));
    // The rooms on nodes 1 and 2. Nobody has made a call before, so any call the guest has seen is
    // the host's, which proves that the room still relays.
    for (int i : {1, 2, 4, 5, 7, 8})
    {
        auto& host = players[2 * static_cast<std::size_t>(i)];
        auto& guest = players[2 * static_cast<std::size_t>(i) + 1];
        ASSERT_TRUE(host->client.Rpc(1, "still", RpcTarget::Others));
        ASSERT_TRUE(ServiceUntil(players, [&] { return !guest->events.Calls().empty(); })) << "room-" << i;
    }
}

TEST_F(RoomNodesTest, NodeStoppedGracefullyTakesItsRoomsOutOfTheDirectoryAtOnce)
{
    std::vector<std::unique_ptr<TestPlayer>> players;
    for (int i = 0; i < 4; ++i)
    {
        // Two players each on nodes 0 and 1, and each creates a room, so stopping node 0 must
        // remove exactly two of the four.
        players.push_back(Connect(i % 2, "p" + std::to_string(i)));
    }
    ASSERT_TRUE(ServiceUntil(players, [&] { return AllReady(players); }));
    for (auto& player : players)
    {
        player->client.CreateRoom("", TwoPlayers());
    }
    ASSERT_TRUE(ServiceUntil(players,
                             [&] {
                                 return std::all_of(players.begin(), players.end(),
                                                    [](const auto& _p) { return _p->client.InRoom(); });
                             }));
    ASSERT_EQ(RoomsInDirectory(), 4);
    nodes[0].reset(); // SIGTERM, and waits for the process to end
    // Counted once, with no waiting loop: the rooms must be gone by the time the process has
    // ended.
    EXPECT_EQ(RoomsInDirectory(), 2) << "before any time-to-live ran out";
}

TEST_F(RoomNodesTest, JoinRedirectedToANodeThatDoesNotAnswerFailsAndTheClientIsBackOnItsFirstNode)
{
    // Within the time-to-live the directory still names a node that was killed (it refuses
    // connections) or stopped (the kernel accepts, nobody answers).
    for (const int signal : {SIGKILL, SIGSTOP})
    {
        // The first case uses what the framework set up. At the end of a pass nodes is emptied, so
        // the second case builds its own.
        if (nodes.empty())
        {
            SetUp(); // a fresh directory and nodes for each case
        }
        std::vector<std::unique_ptr<TestPlayer>> players;
        players.push_back(Connect(0, "host"));
        players.push_back(Connect(1, "visitor"));
        auto& visitor = players.back();
        // A stopped node never answers, so only the timeout ends the attempt. The shortest one
        // lets that happen within the five seconds ServiceUntil allows.
        visitor->client.DisconnectTimeout(Limits::MinDisconnectTimeout);
        ASSERT_TRUE(ServiceUntil(players, [&] { return AllReady(players); }));
        players.front()->client.CreateRoom("silent", TwoPlayers());
        ASSERT_TRUE(ServiceUntil(players, [&] { return players.front()->client.InRoom(); }));

        // Sent once the room is in the directory and followed by the join at once, while the
        // node's entry has not yet expired.
        kill(nodes[0]->Pid(), signal);
        visitor->events.Clear();
        visitor->client.JoinRoom("silent");
        ASSERT_TRUE(ServiceUntil(players, [&] { return !visitor->events.events.empty(); })) << signal;
        // One plain failure is all the game sees; the trip to the silent node and back leaves no
        // event.
        EXPECT_EQ(visitor->events.events, (std::vector<std::string>{"join failed GameDoesNotExist"}))
            << signal;
        EXPECT_EQ(visitor->client.State(), ClientState::ConnectedToMaster) << signal;
        // Back on its first node, it plays on.
        visitor->client.CreateRoom("", TwoPlayers());
        EXPECT_TRUE(ServiceUntil(players, [&] { return visitor->client.InRoom(); })) << signal;
        // A stopped process does not act on SIGTERM, so destroying the node gracefully would wait
        // on it. This comes first in both cases, harmlessly where the node is already dead.
        nodes[0]->Kill();
        // The nodes go before the Redis they use, and the empty vector makes the next pass call
        // SetUp.
        nodes.clear();
        redis.reset();
    }
}

// A blocking client that speaks raw frames, to see the redirect and present tokens by hand.
class RawClient
{
public:
    RawClient(std::uint16_t _port, std::string_view _nickname) : socket(io)
    {
        socket.connect({asio::ip::make_address("127.0.0.1"), _port});
        const timeval timeout{5, 0};
        setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        // The greeting has to come first. Its Welcome is consumed here, so the first Next after
        // construction returns the answer to the test's own request.
        Send(Hello{Limits::ProtocolVersion, "tessik", "1.0", _nickname, 10000});
        EXPECT_TRUE(std::holds_alternative<Welcome>(Next()));
    }

    template <typename Message> void Send(const Message& _message)
    {
        ByteWriter writer;
        EncodeFrame(writer, _message);
        // Sends the whole frame with its header, as the bytes go over a real connection;
        // asio::write returns only when all are written.
        asio::write(socket, asio::buffer(writer.Bytes().data(), writer.Bytes().size()));
    }

    ServerMessage Next()
    {
        std::span<const std::uint8_t> payload;
        std::array<std::uint8_t, 4096> buffer;
        // A read may bring part of a frame or several. The decoder keeps what is left over, so the
        // next call may return a message without reading.
        while (!decoder.Next(payload))
        {
            decoder.Append(std::span(buffer).first(socket.read_some(asio::buffer(buffer))));
        }
        return DecodeServerMessage(payload);
    }

private:
    // Declared before the socket, which is constructed from it.
    asio::io_context io;
    asio::ip::tcp::socket socket;
    FrameDecoder decoder;
};

TEST_F(RoomNodesTest, JoinTokenWorksOnceAndOnlyForThePlayerItWasGivenTo)
{
    std::vector<std::unique_ptr<TestPlayer>> host;
    host.push_back(Connect(0, "Host"));
    ASSERT_TRUE(ServiceUntil(host, [&] { return AllReady(host); }));
    RoomOptions three = TwoPlayers();
    // Leaves a place free beside the host and the guest, so a refusal below cannot come from a
    // full room.
    three.maxPlayers = 3;
    host[0]->client.CreateRoom("tokens", three);
    ASSERT_TRUE(ServiceUntil(host, [&] { return host[0]->client.InRoom(); }));

    RawClient asking(nodes[1]->Port(), "Guest");
    // Node 1 is asked for a room on node 0, which is what brings a redirect instead of a join.
    asking.Send(JoinRoom{"tokens"});
    const ServerMessage answer = asking.Next();
    ASSERT_TRUE(std::holds_alternative<Redirect>(answer));
    const Redirect redirect = std::get<Redirect>(answer);
    EXPECT_EQ(redirect.address, "127.0.0.1:" + std::to_string(nodes[0]->Port()));

    // Each call opens a new connection to the room's node and closes it on return, so the same
    // token is presented by separate clients.
    const auto present = [&](std::string_view _nickname) -> ServerMessage
    {
        RawClient arriving(nodes[0]->Port(), _nickname);
        arriving.Send(JoinWithToken{redirect.token});
        return arriving.Next();
    };
    // Anything but a failure reads as Ok, so a token wrongly accepted makes the comparison with
    // JoinTokenNotFound fail.
    const auto refusal = [](const ServerMessage& _message)
    {
        return std::holds_alternative<OperationFailed>(_message) ? std::get<OperationFailed>(_message).code
                                                                 : ReturnCode::Ok;
    };
    // The impostor comes first on purpose: its refusal must leave the token unused, or the guest's
    // join on the next line would fail.
    EXPECT_EQ(refusal(present("Impostor")), ReturnCode::JoinTokenNotFound) << "bound to the player";
    EXPECT_TRUE(std::holds_alternative<RoomJoined>(present("Guest")));
    EXPECT_EQ(refusal(present("Guest")), ReturnCode::JoinTokenNotFound) << "used once";
}

} // namespace
} // namespace Tessik::Rooms::Testing
