// The end-to-end cases over real loopback TCP: a server on an ephemeral port and clients serviced
// from the test thread, as a game's main loop would. The server runs three I/O threads, so
// consecutive connections land on different threads and most move to their room's thread as they
// enter it.
#include "TestPlayer.h"
#include "services/rooms/client/TcpTransport.h"
#include "services/rooms/protocol/ServerMessages.h"
#include "services/rooms/server/TcpServer.h"

#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>

namespace Tessik::Rooms::Testing
{
namespace
{

using namespace std::chrono_literals;

// A blocking socket that speaks raw frames: a client that misbehaves or goes silent.
class RawSocket
{
public:
    // Connects in the constructor, so a test that holds a RawSocket already has an open
    // connection. A refused connection throws.
    explicit RawSocket(std::uint16_t _port) : socket(io)
    {
        socket.connect({asio::ip::make_address("127.0.0.1"), _port});
        const timeval timeout{5, 0}; // a broken server fails the test instead of hanging it
        setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }

    void Write(std::span<const std::uint8_t> _bytes)
    {
        asio::write(socket, asio::buffer(_bytes.data(), _bytes.size()));
    }
    // Each Send makes one frame and one write of its own. A test that wants several frames to
    // travel together encodes them into one ByteWriter and passes the bytes to Write.
    template <typename Message> void Send(const Message& _message)
    {
        ByteWriter writer;
        EncodeFrame(writer, _message);
        Write(writer.Bytes());
    }
    // Writes the bytes and closes at once, corked so that they and the end of the stream arrive in
    // one segment: the server sees them in one readiness event. What the server sent is read first,
    // or the close would be a reset.
    void WriteAndClose(std::span<const std::uint8_t> _bytes)
    {
        // The vector is sized to what has already arrived, so the read below takes exactly that
        // and does not wait for more. With nothing pending it returns at once.
        std::vector<std::uint8_t> unread(socket.available());
        asio::read(socket, asio::buffer(unread));
        const int on = 1;
        setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_CORK, &on, sizeof on);
        Write(_bytes);
        socket.close();
    }
    // Reads until the server closes the connection; returns every message it sent.
    std::vector<ServerMessage> ReadUntilClosed()
    {
        std::vector<ServerMessage> messages;
        FrameDecoder decoder;
        std::array<std::uint8_t, 4096> buffer;
        asio::error_code error;
        // The read that reports an error still passes through the body with a count of 0, so
        // nothing is appended and the loop then ends.
        while (!error)
        {
            const std::size_t count = socket.read_some(asio::buffer(buffer), error);
            decoder.Append(std::span(buffer).first(count));
            std::span<const std::uint8_t> payload;
            // One read can hold several frames or a piece of one. The inner loop takes out every
            // complete frame, and an incomplete one waits in the decoder for the next read.
            while (decoder.Next(payload))
            {
                messages.push_back(DecodeServerMessage(payload));
            }
        }
        EXPECT_EQ(error, asio::error::eof) << "the server closes the connection, not the time-out";
        return messages;
    }

private:
    // Declared before the socket, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the context outlives its socket.
    asio::io_context io;
    asio::ip::tcp::socket socket;
};

// Holds the server and the clients of one test. The clients are driven by the test thread: they
// move on when PumpUntil or the test itself calls Service, so a test must pump before it expects
// an answer.
class TcpLoopbackTest : public ::testing::Test
{
protected:
    // The clients go while the server still runs. Member order gives the same result, as players
    // is declared after server.
    ~TcpLoopbackTest() override { players.clear(); }

    // Adds the client to the list before connecting, because PumpUntil services just the players
    // in that list. The check is an EXPECT, since ASSERT needs a void function; on failure the
    // caller still gets the player, unconnected.
    TestPlayer& Connect(const std::string& _nickname)
    {
        auto& player = *players.emplace_back(
            std::make_unique<TestPlayer>(std::make_unique<TcpTransport>("127.0.0.1", server.Port()),
                                         std::chrono::steady_clock::now, _nickname));
        player.client.Connect();
        EXPECT_TRUE(PumpUntil([&] { return player.client.IsConnectedAndReady(); }));
        return player;
    }

    // Services every player until the condition holds, including those the condition does not
    // mention, so that no client falls silent while a test waits for another. Returns false once
    // the limit has passed.
    bool PumpUntil(const std::function<bool()>& _done, std::chrono::milliseconds _limit = 5s)
    {
        const auto deadline = std::chrono::steady_clock::now() + _limit;
        // The condition is tested before the deadline. One that already holds returns true without
        // servicing anyone, and one fulfilled by the last round counts even if the limit ran out
        // meanwhile.
        while (!_done())
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                return false;
            }
            for (auto& player : players)
            {
                player->client.Service();
            }
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Waits for the joiner's own view. The others in the room may not have heard of the entry yet,
    // so a test that depends on that waits for their "entered" event as well.
    TestPlayer& Join(const std::string& _nickname, const std::string& _room)
    {
        TestPlayer& player = Connect(_nickname);
        player.client.JoinRoom(_room);
        EXPECT_TRUE(PumpUntil([&] { return player.client.InRoom(); }));
        return player;
    }

    TestPlayer& Create(const std::string& _nickname, const std::string& _room, RoomOptions _options = {})
    {
        TestPlayer& player = Connect(_nickname);
        player.client.CreateRoom(_room, _options);
        EXPECT_TRUE(PumpUntil([&] { return player.client.InRoom(); }));
        return player;
    }

    TcpServer server{{asio::ip::make_address("127.0.0.1"), 0}, ServerConfig{}, 3};
    // Pointers keep each TestPlayer at a fixed address, so the references handed out by Connect,
    // Join and Create stay valid when the vector grows.
    std::vector<std::unique_ptr<TestPlayer>> players;
};

TEST_F(TcpLoopbackTest, TwoClientsMeetByRandomJoinAndByName)
{
    TestPlayer& ann = Connect("Ann");
    // No room exists yet, so this random join has to fail. The same call from Bo succeeds later,
    // once Ann's room is there.
    ann.client.JoinRandomRoom();
    ASSERT_TRUE(PumpUntil([&] { return ann.events.Saw("random failed NoRandomMatchFound"); }));
    ann.client.CreateRoom("", TwoPlayers());
    ASSERT_TRUE(PumpUntil([&] { return ann.client.InRoom(); }));

    TestPlayer& bo = Connect("Bo");
    bo.client.JoinRandomRoom();
    // Bo's join and the news of it travel on two connections and can arrive in either order, so
    // both are awaited.
    ASSERT_TRUE(PumpUntil([&] { return bo.client.InRoom() && ann.events.Saw("entered 2 Bo"); }));
    EXPECT_EQ(bo.client.CurrentRoom()->name, ann.client.CurrentRoom()->name);
    // Actor numbers follow the order of entry: the creator is 1 and the first to join is 2.
    EXPECT_EQ(bo.client.CurrentRoom()->FindPlayer(1)->nickName, "Ann");

    Create("Cy", "by-name");
    TestPlayer& dee = Join("Dee", "by-name");
    EXPECT_EQ(dee.client.CurrentRoom()->PlayerCount(), 2);
}

TEST_F(TcpLoopbackTest, ThirdClientCannotJoinAClosedRoom)
{
    // With three places and two players one place stays free, so the refusals below come from the
    // changed flags and not from a full room.
    TestPlayer& ann = Create("Ann", "hall", RoomOptions{.maxPlayers = 3});
    Join("Bo", "hall");
    ann.client.SetRoomFlags(false, false);
    // Cy must not try before the server has applied the change, and Ann's event shows that it has.
    ASSERT_TRUE(PumpUntil([&] { return ann.events.Saw("flags changed"); }));

    TestPlayer& cy = Connect("Cy");
    cy.client.JoinRoom("hall");
    ASSERT_TRUE(PumpUntil([&] { return cy.events.Saw("join failed GameClosed"); }));
    cy.client.JoinRandomRoom();
    EXPECT_TRUE(PumpUntil([&] { return cy.events.Saw("random failed NoRandomMatchFound"); }));
}

TEST_F(TcpLoopbackTest, LateJoinerGetsObjectsThenBufferedCallsInOrder)
{
    TestPlayer& ann = Create("Ann", "hall");
    const std::vector<Argument> view{std::int32_t{1001}};
    ann.client.Rpc(999, "First", RpcTarget::AllBuffered);
    // Goes to Others without buffering while Ann is alone, so it must be missing from what Bo
    // receives.
    ann.client.Rpc(999, "NotKept", RpcTarget::Others);
    ASSERT_EQ(ann.client.Instantiate("NetworkPlayer", {1, 2, 0}), 1001);
    ann.client.Rpc(1001, "Second", RpcTarget::AllBufferedViaServer, view);
    // Leaves out its sender, so it does not add to Ann's own count below, yet it is kept for Bo.
    ann.client.Rpc(999, "Third", RpcTarget::OthersBuffered);
    ASSERT_TRUE(
        PumpUntil([&] { return ann.events.Calls().size() == 2; })); // First, and Second back from the server

    TestPlayer& bo = Join("Bo", "hall");
    ASSERT_TRUE(PumpUntil([&] { return bo.events.Calls().size() == 3; }));
    // Compares the whole event list. The object comes before all the calls, although First was
    // sent before it was created; the calls keep their sending order.
    EXPECT_EQ(bo.events.events, (std::vector<std::string>{
                                    "connected", "connected to master", "joined",
                                    "instantiated NetworkPlayer 1001 by 1", "call First() on 999 from 1",
                                    "call Second(i32:1001) on 1001 from 1", "call Third() on 999 from 1"}));
}

TEST_F(TcpLoopbackTest, CallsThroughTheServerReachEveryClientInOneOrder)
{
    TestPlayer& ann = Create("Ann", "hall");
    TestPlayer& bo = Join("Bo", "hall");
    TestPlayer& cy = Join("Cy", "hall");
    constexpr int perSender = 50;
    for (int i = 0; i < perSender; ++i)
    {
        for (TestPlayer* sender : {&ann, &bo, &cy})
        {
            const Argument n{std::int32_t{i}};
            // Senders get their own calls back through the server too, so each client ends with 3
            // * 50 = 150 calls.
            sender->client.Rpc(999, "Step", RpcTarget::AllViaServer, std::span(&n, 1));
        }
        for (auto& player : players)
        {
            player->client.Service(); // interleave the senders' frames at the server
        }
    }
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return ann.events.Calls().size() == 3 * perSender && bo.events.Calls().size() == 3 * perSender &&
                   cy.events.Calls().size() == 3 * perSender;
        }));
    // The order between senders depends on arrival and is not fixed, so the lists are compared
    // with each other and not with an expected one.
    EXPECT_EQ(ann.events.Calls(), bo.events.Calls());
    EXPECT_EQ(bo.events.Calls(), cy.events.Calls());
}

// The calls that arrive in the same read as the join are taken on the connection's first thread,
// what follows on its room's: none is lost or overtaken, whichever thread the room lives on.
TEST_F(TcpLoopbackTest, CallsSentWithTheJoinKeepTheirOrderWhileTheConnectionMovesToItsRoom)
{
    constexpr int rooms = 6; // every pairing of accepting and room threads of three
    constexpr int calls = 40;
    const auto step = [](ByteWriter& _writer, int _n)
    {
        // The call holds a span over this local, which is fine because EncodeFrame has written the
        // bytes before the lambda returns.
        const Argument n{std::int32_t{_n}};
        EncodeFrame(_writer, RemoteCall{RpcTarget::Others, 999, "Step", std::span(&n, 1), {}});
    };
    std::vector<std::unique_ptr<RawSocket>> guests;
    for (int i = 0; i < rooms; ++i)
    {
        const std::string room = "hall-" + std::to_string(i);
        // The host enters first and is actor 1, which makes the guest actor 2, as the expected
        // text "from 2" needs.
        Create("Host", room);
        ByteWriter burst;
        // The greeting, the join and calls 0 to 19 leave in a single write, without waiting for
        // the server's answer to any of them.
        EncodeFrame(burst, Hello{Limits::ProtocolVersion, "tessik", "1.0", "Guest", 60000});
        EncodeFrame(burst, JoinRoom{room});
        for (int n = 0; n < calls / 2; ++n)
        {
            step(burst, n);
        }
        // The sockets stay in the vector to the end of the test; a destroyed one would close its
        // connection and the guest would leave.
        auto& guest = *guests.emplace_back(std::make_unique<RawSocket>(server.Port()));
        guest.Write(burst.Bytes());
        // Calls 20 to 39 go out in a write each, so they can reach the server during or after the
        // move.
        for (int n = calls / 2; n < calls; ++n)
        {
            ByteWriter one;
            step(one, n);
            guest.Write(one.Bytes());
        }
    }
    std::vector<std::string> expected;
    for (int n = 0; n < calls; ++n)
    {
        expected.push_back("call Step(i32:" + std::to_string(n) + ") on 999 from 2");
    }
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            // Uses >= so that a duplicated call ends the wait and shows up in the comparison
            // below, instead of running into the time limit. The list holds the hosts alone, as
            // the guests are raw sockets.
            return std::all_of(players.begin(), players.end(),
                               [](const auto& _host) { return _host->events.Calls().size() >= calls; });
        }));
    for (const auto& host : players)
    {
        EXPECT_EQ(host->events.Calls(), expected);
    }
}

TEST_F(TcpLoopbackTest, ClientKilledWithoutClosingIsReportedAsLeftWithinItsTimeOut)
{
    TestPlayer& ann = Create("Ann", "hall");
    RawSocket ghost(server.Port());
    // The last field is the time-out in milliseconds that this client asks for, here 1 s.
    ghost.Send(Hello{Limits::ProtocolVersion, "tessik", "1.0", "Ghost", 1000});
    ghost.Send(JoinRoom{"hall"});
    ASSERT_TRUE(PumpUntil([&] { return ann.events.Saw("entered 2 Ghost"); }));

    // The socket stays open but nothing more is sent, as when a device loses its network.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil([&] { return ann.events.Saw("left 2 Ghost"); }, 4s));
    const auto waited = std::chrono::steady_clock::now() - start;
    // A little under the full second, because the clock starts when Ann has heard of the entry,
    // somewhat after the server last heard from the ghost.
    EXPECT_GE(waited, 900ms);
    EXPECT_LT(waited, 2500ms); // the 1 s time-out, the server's 100 ms tick and a busy machine's slack
    EXPECT_EQ(ann.client.CurrentRoom()->PlayerCount(), 1);
}

TEST_F(TcpLoopbackTest, CloseArrivingWithDataIsNoticedAtOnce)
{
    ByteWriter call;
    EncodeFrame(call, RemoteCall{RpcTarget::Others, 999, "Move", {}, {}});
    // Half of a four-byte length header. It can never become a frame, so the end of the stream is
    // what must end this connection.
    const std::vector<std::uint8_t> halfHeader{0, 0};
    // These are views: call and halfHeader must outlive the loop that sends them, and call must
    // not be written to again.
    const std::vector<std::span<const std::uint8_t>> lastWords{call.Bytes(), halfHeader};

    constexpr int closes = 8;
    std::vector<std::unique_ptr<RawSocket>> ghosts;
    for (int i = 0; i < closes; ++i)
    {
        const std::string room = "hall-" + std::to_string(i);
        TestPlayer& host = Create("Host", room);
        auto& ghost = *ghosts.emplace_back(std::make_unique<RawSocket>(server.Port()));
        ghost.Send(Hello{Limits::ProtocolVersion, "tessik", "1.0", "Ghost", 60000}); // a long time-out
        ghost.Send(JoinRoom{room});
        ASSERT_TRUE(PumpUntil([&] { return host.events.Saw("entered 2 Ghost"); }));
    }
    for (int i = 0; i < closes; ++i)
    {
        // Even rooms get a complete call before the close and odd rooms the half header, four of
        // each.
        ghosts[static_cast<std::size_t>(i)]->WriteAndClose(lastWords[static_cast<std::size_t>(i) % 2]);
    }
    // Far below the ghosts' time-out: noticed from the end of the stream, not from silence.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return std::all_of(players.begin(), players.end(),
                               [](const auto& _host) { return _host->events.Saw("left 2 Ghost"); });
        },
        3s));
}

// Calls are relayed on the shared path; what it cannot take (a refusal, the rate limit) must still
// be answered as the service's rules say.
TEST_F(TcpLoopbackTest, CallsTheRelayPathCannotTakeAreRefusedAsEver)
{
    TestPlayer& ann = Create("Ann", "hall");
    TestPlayer& bo = Join("Bo", "hall");
    ann.client.Rpc(5001, "ToNoObject", RpcTarget::Others);
    // A refused call does not cost the connection: Ann's next call still reaches Bo.
    ASSERT_TRUE(PumpUntil([&] { return ann.events.Saw("refused InvalidView"); }));
    ann.client.Rpc(999, "Move", RpcTarget::Others);
    ASSERT_TRUE(PumpUntil([&] { return bo.events.Calls().size() == 1; }));

    // The limit of 1000 calls is two and a half times the burst, so the loop ends even if the
    // disconnect goes unseen until the pumping below.
    for (int i = 0; i < 1000 && !bo.events.Saw("disconnected RateLimited"); ++i)
    {
        bo.client.Rpc(999, "Spam", RpcTarget::Others); // far above the 400-message burst
    }
    EXPECT_TRUE(
        PumpUntil([&] { return bo.events.Saw("disconnected RateLimited") && ann.events.Saw("left 2 Bo"); }));
    EXPECT_TRUE(ann.client.InRoom());
}

TEST_F(TcpLoopbackTest, MasterLeavingSwitchesTheMaster)
{
    TestPlayer& ann = Create("Ann", "hall");
    TestPlayer& bo = Join("Bo", "hall");
    ann.client.Disconnect();
    ASSERT_TRUE(PumpUntil([&] { return bo.events.Saw("master 2"); }));
    // Checked without further pumping, so the leave must have been reported no later than the
    // change of master.
    EXPECT_TRUE(bo.events.Saw("left 1 Ann"));
    EXPECT_TRUE(bo.client.IsMasterClient());
    EXPECT_TRUE(bo.client.LocalPlayer().isMasterClient);
    EXPECT_EQ(ann.events.events.back(), "disconnected DisconnectByClient");
}

TEST_F(TcpLoopbackTest, InactivePlaceRejoinedWithinItsTimeToLiveGetsTheBufferedCalls)
{
    TestPlayer& ann = Create("Ann", "hall", TwoPlayers(30000));
    TestPlayer& bo = Join("Bo", "hall");
    bo.client.LeaveRoom(true);
    ASSERT_TRUE(PumpUntil([&] { return ann.events.Saw("left 2 Bo inactive"); }));
    // Sent while Bo is out of the room, so the buffer is the one way this call can reach him.
    ann.client.Rpc(999, "WhileAway", RpcTarget::AllBuffered);

    // Reconnected on a new connection, the client still holds its place's secret.
    bo.client.Disconnect();
    bo.client.Connect();
    ASSERT_TRUE(PumpUntil([&] { return bo.client.IsConnectedAndReady(); }));
    // Drops the events of the first stay, so that the count and index below refer to what the
    // rejoin delivers.
    bo.events.Clear();
    ASSERT_TRUE(bo.client.RejoinRoom("hall"));
    ASSERT_TRUE(PumpUntil([&] { return bo.events.Calls().size() == 1; }));
    EXPECT_EQ(bo.events.Calls()[0], "call WhileAway() on 999 from 1");
    // Taking the old place back restores actor number 2, where a new entry would have been given
    // another.
    EXPECT_EQ(bo.client.LocalPlayer().actorNumber, 2);
    EXPECT_TRUE(PumpUntil([&] { return ann.events.events.back() == "entered 2 Bo"; }));
    EXPECT_EQ(ann.client.CurrentRoom()->PlayerCount(), 2);
}

TEST_F(TcpLoopbackTest, MalformedOversizedAndUnknownFramesAreRefusedWhileOtherRoomsPlay)
{
    TestPlayer& ann = Create("Ann", "hall");
    TestPlayer& bo = Join("Bo", "hall");
    const auto hello = [](RawSocket& _socket) {
        _socket.Send(Hello{Limits::ProtocolVersion, "tessik", "1.0", "Bad", 10000});
    };

    // One way to misbehave and the cause the server must name in its last message before closing.
    struct Case
    {
        const char* name;
        std::function<void(RawSocket&)> misbehave;
        DisconnectCause cause;
    };
    const std::vector<Case> cases{
        {"oversized",
         [&](RawSocket& _s)
         {
             hello(_s);
             // The header announces 0x00010001 = 65537 bytes but one follows, so the server has to
             // refuse on the length alone, without waiting for the rest.
             _s.Write(std::vector<std::uint8_t>{0, 1, 0, 1, 64});
         },
         DisconnectCause::FrameTooLarge},
        {"unknown type",
         [&](RawSocket& _s)
         {
             hello(_s);
             // Length and payload agree here (one byte), so the frame itself is complete and the
             // refusal concerns its content.
             _s.Write(std::vector<std::uint8_t>{0, 0, 0, 1, 0xEE});
         },
         DisconnectCause::ProtocolViolation},
        {"malformed",
         [&](RawSocket& _s)
         {
             hello(_s);
             _s.Write(std::vector<std::uint8_t>{0, 0, 0, 2, 7, 9});
         },
         DisconnectCause::ProtocolViolation},
        {"empty frame",
         [&](RawSocket& _s) {
             _s.Write(std::vector<std::uint8_t>{0, 0, 0, 0});
         },
         DisconnectCause::ProtocolViolation},
        {"no hello first", [&](RawSocket& _s) { _s.Send(JoinRandomRoom{}); },
         DisconnectCause::ProtocolViolation},
        {"the previous protocol version",
         [&](RawSocket& _s)
         {
             _s.Send(Hello{1, "tessik", "1.0", "Old", 1000}); // before redirects
         },
         DisconnectCause::ProtocolVersionMismatch},
        {"no application id",
         [&](RawSocket& _s) {
             _s.Send(Hello{Limits::ProtocolVersion, "", "1.0", "X", 1000});
         },
         DisconnectCause::InvalidAuthentication},
    };
    int step = 0;
    for (const Case& c : cases)
    {
        RawSocket bad(server.Port());
        c.misbehave(bad);
        const auto messages = bad.ReadUntilClosed();
        // Stops the test here when nothing was received, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(messages.empty()) << c.name;
        ASSERT_TRUE(std::holds_alternative<Closing>(messages.back())) << c.name;
        EXPECT_EQ(std::get<Closing>(messages.back()).cause, c.cause) << c.name;

        // The number grows over all cases and doubles as Bo's expected total: after the third case
        // he must have exactly three calls. This shows after each bad client that the room still
        // relays.
        const Argument n{std::int32_t{++step}};
        ann.client.Rpc(999, "Move", RpcTarget::Others, std::span(&n, 1));
        EXPECT_TRUE(PumpUntil([&] { return bo.events.Calls().size() == static_cast<std::size_t>(step); }))
            << c.name;
    }
    EXPECT_TRUE(ann.client.InRoom() && bo.client.InRoom());
}

TEST_F(TcpLoopbackTest, ClientThatStopsReadingIsCutOffAndTheRoomGoesOn)
{
    TestPlayer& ann = Create("Ann", "hall");
    RawSocket slow(server.Port());
    // The long time-out keeps silence from being the reason for the cut-off, since the test waits
    // far less than 60 s.
    slow.Send(Hello{Limits::ProtocolVersion, "tessik", "1.0", "Slow", 60000});
    slow.Send(JoinRoom{"hall"});
    ASSERT_TRUE(PumpUntil([&] { return ann.events.Saw("entered 2 Slow"); }));

    // Far more than the socket buffers and the server's 1 MiB queue hold, within the rate limit.
    const Argument big{std::string(60000, 'x')};
    // At most 300 * 60000 = 18,000,000 bytes of text, some 17 times the queue. The loop stops
    // early once the server has dropped the slow client.
    for (int i = 0; i < 300 && !ann.events.Saw("left 2 Slow"); ++i)
    {
        ann.client.Rpc(999, "Big", RpcTarget::Others, std::span(&big, 1));
        // Servicing inside the loop lets Ann take in the "left" event that ends it.
        ann.client.Service();
    }
    EXPECT_TRUE(PumpUntil([&] { return ann.events.Saw("left 2 Slow"); }));
    EXPECT_TRUE(ann.client.InRoom());
}

TEST_F(TcpLoopbackTest, StoppingTheServerTellsEveryClientWhy)
{
    TestPlayer& ann = Create("Ann", "hall");
    // Bo stays outside any room, so the test covers a client in a room and one that is merely
    // connected.
    TestPlayer& bo = Connect("Bo");
    server.Stop();
    ASSERT_TRUE(PumpUntil([&] { return !ann.client.IsConnected() && !bo.client.IsConnected(); }));
    EXPECT_EQ(ann.events.events.back(), "disconnected ServerShutdown");
    EXPECT_TRUE(ann.events.Saw("left room"));
    EXPECT_EQ(bo.events.events.back(), "disconnected ServerShutdown");
}

TEST(TcpClientTest, ServerThatNeverAnswersOrIsNotThereIsReported)
{
    asio::io_context io;
    // The system completes the handshake for a listening socket by itself, so the client does
    // connect and then waits for an answer that never comes.
    asio::ip::tcp::acceptor silent(io, {asio::ip::make_address("127.0.0.1"), 0}); // listens, never accepts
    asio::ip::tcp::acceptor closed(io, {asio::ip::make_address("127.0.0.1"), 0});
    // The port must be read before the close, as a closed acceptor has no local endpoint.
    // Afterwards nothing listens there and a connection is refused.
    const std::uint16_t closedPort = closed.local_endpoint().port();
    closed.close();

    for (const auto& [port, expected] :
         {std::pair{silent.local_endpoint().port(), "disconnected ClientTimeout"},
          std::pair{closedPort, "disconnected ExceptionOnConnect"}})
    {
        TestPlayer player(std::make_unique<TcpTransport>("127.0.0.1", port), std::chrono::steady_clock::now,
                          "Ann");
        // Well below the 5 s deadline of the loop, so the client's own time-out is what ends the
        // silent case.
        player.client.DisconnectTimeout(1000ms);
        // Returns true for the closed port as well: the failure comes later, as an event during
        // Service.
        ASSERT_TRUE(player.client.Connect());
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // There is no fixture here, so the test services its client itself. If the deadline passes
        // first, the check of the last event fails.
        while (player.client.State() != ClientState::Disconnected &&
               std::chrono::steady_clock::now() < deadline)
        {
            player.client.Service();
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_EQ(player.events.events.back(), expected);
    }
}

} // namespace
} // namespace Tessik::Rooms::Testing
