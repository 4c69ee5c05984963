// The service's rules, through the real client on the in-process transport and a hand-driven clock.
#include "TestPlayer.h"
#include "services/rooms/client/LocalRoomHost.h"
#include "services/rooms/protocol/ServerMessages.h"

#include <gtest/gtest.h>

namespace Tessik::Rooms::Testing
{
namespace
{

using namespace std::chrono_literals;

// Speaks the protocol directly, for what the client library would never send.
class RawPeer final : private TransportHandler
{
public:
    // Opening happens in the body, once the decoder and the received list exist, because the
    // callbacks use them. The transport is given this object's address, so a peer must stay where
    // it was built.
    explicit RawPeer(LocalRoomHost& _host) : transport(_host.NewTransport()) { transport->Open(*this); }

    template <typename Message> void Send(const Message& _message)
    {
        // The writer gathers frames one after another, so without this the previous message would
        // be sent again.
        writer.Clear();
        EncodeFrame(writer, _message);
        transport->Send(writer.Bytes());
    }
    void Poll() { transport->Poll(); }
    // Searches from the newest message backwards and gives null if none of that type has arrived.
    // The pointer leads into received, so it must not be used after further messages come in or
    // the list is cleared.
    template <typename Message> const Message* Last() const
    {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
        {
            if (const auto* message = std::get_if<Message>(&*it))
            {
                return message;
            }
        }
        return nullptr;
    }

    bool closed = false;
    std::vector<ServerMessage> received;

private:
    void TransportOpened() override {}
    void TransportReceived(std::span<const std::uint8_t> _bytes) override
    {
        // Bytes may end in the middle of a frame. The decoder keeps the rest for the next
        // delivery, so it has to live as long as the connection.
        decoder.Append(_bytes);
        std::span<const std::uint8_t> payload;
        while (decoder.Next(payload))
        {
            received.push_back(DecodeServerMessage(payload));
        }
    }
    void TransportClosed(DisconnectCause) override { closed = true; }

    std::unique_ptr<Transport> transport;
    ByteWriter writer;
    FrameDecoder decoder;
};

class RoomServiceTest : public ::testing::Test
{
protected:
    // The limits are low enough for a test to reach. A burst of 100 messages is soon spent while
    // the clock stands still, and 1.5 MiB of cached calls leaves a second room only part of what a
    // first one can hold.
    static ServerConfig Config()
    {
        ServerConfig config;
        config.region = "test-region";
        config.messagesPerSecond = 50;
        config.messageBurst = 100;
        config.cachedBytes.total = 1536 * 1024;
        return config;
    }

    TestPlayer& Connect(const std::string& _nickname, const std::string& _gameVersion = "1.0")
    {
        // Players are held by pointer, so the reference returned here stays valid when later
        // connections make the vector grow.
        auto& player = *players.emplace_back(std::make_unique<TestPlayer>(
            host.NewTransport(), [this] { return now; }, _nickname, _gameVersion));
        player.client.Connect();
        // Carries the handshake to its end, so a test starts with a connected client. It also
        // delivers whatever the earlier players had still to send.
        Pump();
        return player;
    }

    void Pump()
    {
        // A request, its answer and what other clients then receive each need a turn of servicing,
        // so one round would not do. Players are served in the order they connected, raw peers
        // after them. The clock does not move here.
        for (int round = 0; round < 4; ++round)
        {
            for (auto& player : players)
            {
                // Skipping the client stops both its heartbeats and its reading, which is how a
                // dead device looks to the server.
                if (player.get() != silent)
                {
                    player->client.Service();
                }
            }
            for (RawPeer* raw : raws)
            {
                raw->Poll();
            }
        }
    }

    void Advance(std::chrono::milliseconds _time)
    {
        // Moves in steps of 100 ms with servicing in between, as one large jump would look like
        // silence from every client. The time is rounded up to whole steps: 5100 ms takes 51 of
        // them, 5150 ms takes 52.
        for (auto step = 0ms; step < _time; step += 100ms)
        {
            now += 100ms;
            Pump();
        }
    }

    // Ann creates "hall" for _maxPlayers; the others join it in order.
    std::vector<TestPlayer*> Room(std::initializer_list<const char*> _nicknames, RoomOptions _options)
    {
        std::vector<TestPlayer*> joined;
        for (const char* nickname : _nicknames)
        {
            TestPlayer& player = Connect(nickname);
            // The first nickname creates the room and is its master. Each join is completed before
            // the next one starts, so actor numbers follow the list: 1, 2, 3.
            if (joined.empty())
                player.client.CreateRoom("hall", _options);
            else
                player.client.JoinRoom("hall");
            Pump();
            // An EXPECT is needed here, because ASSERT can only return from a void function.
            EXPECT_TRUE(player.client.InRoom()) << nickname;
            joined.push_back(&player);
        }
        // Cleared after the last join, since every join adds an "entered" line for the players
        // already there.
        for (TestPlayer* player : joined)
        {
            player->events.Clear();
        }
        return joined;
    }

    // The one clock for the host and all clients, which read it through their lambdas. It is
    // declared before the host so that it has its value by the time the host is built with a
    // lambda that reads it.
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{} + 1h;
    // Members are destroyed in reverse order, so standing before players makes the host outlive
    // the clients connected to it.
    LocalRoomHost host{Config(), [this] { return now; }};
    std::vector<std::unique_ptr<TestPlayer>> players;
    // Addresses of peers that live in a test's body. Pump must not run once such a peer is gone.
    std::vector<RawPeer*> raws;
    // At most one player is left out of servicing; null means that all are served.
    TestPlayer* silent = nullptr;
};

TEST_F(RoomServiceTest, ConnectionReportsConnectedThenMasterWithTheRegion)
{
    TestPlayer& ann = Connect("Ann");
    EXPECT_EQ(ann.events.events, (std::vector<std::string>{"connected", "connected to master"}));
    EXPECT_TRUE(ann.client.IsConnectedAndReady());
    EXPECT_FALSE(ann.client.InRoom());
    EXPECT_EQ(ann.client.CurrentRoom(), nullptr);
    EXPECT_EQ(ann.client.Region(), "test-region");
    EXPECT_FALSE(ann.client.Connect()) << "a second connect while connected does nothing";
}

TEST_F(RoomServiceTest, RoomOperationsFailWithTheirReturnCodes)
{
    Room({"Ann", "Bo"}, TwoPlayers()); // "hall", full
    TestPlayer& cy = Connect("Cy");
    cy.client.CreateRoom("closed", TwoPlayers());
    // Cy has to be in the room, as its master, before the flags can be changed on the next line.
    // That change travels while Dee connects.
    Pump();
    cy.client.SetRoomFlags(false, true);
    TestPlayer& dee = Connect("Dee");

    RoomOptions tooBig;
    tooBig.maxPlayers = Limits::MaxPlayersPerRoom + 1;
    // Neither room has a seat to offer: "hall" is full and "closed" takes nobody, which is also
    // why the random join finds no match.
    const std::vector<std::pair<std::function<bool()>, std::string>> cases{
        {[&] { return dee.client.JoinRoom("nowhere"); }, "join failed GameDoesNotExist"},
        {[&] { return dee.client.JoinRoom("hall"); }, "join failed GameFull"},
        {[&] { return dee.client.JoinRoom("closed"); }, "join failed GameClosed"},
        {[&] { return dee.client.JoinOrCreateRoom("closed", {}); }, "join failed GameClosed"},
        {[&] { return dee.client.JoinRandomRoom(); }, "random failed NoRandomMatchFound"},
        {[&] { return dee.client.CreateRoom("hall", {}); }, "create failed GameIdAlreadyExists"},
        {[&] { return dee.client.CreateRoom("", tooBig); }, "create failed InvalidArgument"},
        {[&] { return dee.client.RejoinRoom("hall"); }, ""}, // no place kept there: refused locally
    };
    for (const auto& [operation, expected] : cases)
    {
        dee.events.Clear();
        // An empty expectation means that the client turns the call down itself: it returns false
        // and no event follows. In the other cases the call returns true, since the request was
        // sent, and the failure arrives with Pump.
        EXPECT_EQ(operation(), !expected.empty()) << expected;
        Pump();
        EXPECT_EQ(dee.events.events, expected.empty() ? std::vector<std::string>{} : std::vector{expected});
        EXPECT_TRUE(dee.client.IsConnectedAndReady()) << "back in the lobby after: " << expected;
    }
}

TEST_F(RoomServiceTest, ClientsOfDifferentGameVersionsNeverMeet)
{
    TestPlayer& ann = Connect("Ann", "1.0");
    ann.client.CreateRoom("hall", {});
    TestPlayer& bo = Connect("Bo", "2.0");
    bo.client.JoinRandomRoom();
    // The first attempt has to be answered before the second starts, so that the two failures
    // arrive one by one and in this order.
    Pump();
    bo.client.JoinRoom("hall");
    Pump();
    // Joining by name fails as if there were no such room, although "hall" exists for version 1.0.
    EXPECT_EQ(bo.events.events,
              (std::vector<std::string>{"connected", "connected to master",
                                        "random failed NoRandomMatchFound", "join failed GameDoesNotExist"}));
}

TEST_F(RoomServiceTest, RandomJoinTakesTheOldestOpenVisibleRoomWithASeat)
{
    // Every room gets a creator of its own, who stays inside and holds one of its two seats.
    const auto create = [&](const char* _nickname, const char* _room, bool _open, bool _visible)
    {
        TestPlayer& player = Connect(_nickname);
        RoomOptions options = TwoPlayers();
        options.isOpen = _open;
        options.isVisible = _visible;
        player.client.CreateRoom(_room, options);
        Pump();
    };
    // The first three rooms each miss one condition: the first is closed, the second is hidden and
    // the third loses its free seat to C2. That leaves "older" and "newer", and the one created
    // first must win.
    create("A", "closed", false, true);
    create("B", "hidden", true, false);
    create("C", "full", true, true);
    Connect("C2").client.JoinRoom("full");
    create("D", "older", true, true);
    create("E", "newer", true, true);

    TestPlayer& joiner = Connect("F");
    joiner.client.JoinRandomRoom();
    Pump();
    ASSERT_TRUE(joiner.client.InRoom());
    EXPECT_EQ(joiner.client.CurrentRoom()->name, "older");
}

TEST_F(RoomServiceTest, RoomWithoutANameGetsOneFromTheServer)
{
    TestPlayer& ann = Connect("Ann");
    ann.client.CreateRoom("", TwoPlayers());
    Pump();
    ASSERT_TRUE(ann.client.InRoom());
    EXPECT_EQ(ann.events.events,
              (std::vector<std::string>{"connected", "connected to master", "created", "joined"}));
    const RoomInfo& room = *ann.client.CurrentRoom();
    EXPECT_FALSE(room.name.empty());
    EXPECT_EQ(room.maxPlayers, 2);
    EXPECT_TRUE(room.isOpen && room.isVisible);
    EXPECT_EQ(ann.client.LocalPlayer().actorNumber, 1);
    EXPECT_TRUE(ann.client.IsMasterClient());

    TestPlayer& bo = Connect("Bo");
    // Uses the name the server chose, so this also shows that a generated name can be joined like
    // any other.
    bo.client.JoinOrCreateRoom(room.name, TwoPlayers());
    Pump();
    EXPECT_EQ(bo.events.events.back(), "joined") << "join-or-create joins the existing room";
    EXPECT_FALSE(bo.events.Saw("created"));
}

TEST_F(RoomServiceTest, PlayersAreNumberedAnnouncedAndTheMasterPassesToTheLowestActor)
{
    auto room = Room({"Ann", "Bo", "Cy"}, {});
    TestPlayer& ann = *room[0];
    TestPlayer& bo = *room[1];
    TestPlayer& cy = *room[2];
    EXPECT_EQ(cy.client.LocalPlayer().actorNumber, 3);
    // All three are counted, the local player included.
    EXPECT_EQ(cy.client.CurrentRoom()->PlayerCount(), 3);
    EXPECT_EQ(cy.client.CurrentRoom()->masterClientId, 1);

    ann.client.LeaveRoom();
    Pump();
    EXPECT_EQ(ann.events.events, (std::vector<std::string>{"left room", "connected to master"}));
    // The departure is reported before the new master. Bo follows Ann because 2 is the lowest
    // number left.
    EXPECT_EQ(bo.events.events, (std::vector<std::string>{"left 1 Ann", "master 2"}));
    EXPECT_EQ(cy.events.events, (std::vector<std::string>{"left 1 Ann", "master 2"}));
    EXPECT_TRUE(bo.client.IsMasterClient());
    EXPECT_TRUE(cy.client.CurrentRoom()->FindPlayer(2)->isMasterClient);
    EXPECT_EQ(cy.client.CurrentRoom()->PlayerCount(), 2);

    // Ann's seat is free again, but numbering goes on after 3, so Dee becomes 4.
    TestPlayer& dee = Connect("Dee");
    dee.client.JoinRoom("hall");
    Pump();
    EXPECT_EQ(bo.events.events.back(), "entered 4 Dee") << "actor numbers are never reused";
}

TEST_F(RoomServiceTest, EachTargetReachesItsClients)
{
    struct Case
    {
        RpcTarget target;
        bool senderAtOnce;          // before any Service call
        std::vector<int> receivers; // 0 Ann (master), 1 Bo (sender), 2 Cy
    };
    const std::vector<Case> cases{
        {RpcTarget::All, true, {0, 1, 2}},
        {RpcTarget::Others, false, {0, 2}},
        {RpcTarget::MasterClient, false, {0}},
        {RpcTarget::AllBuffered, true, {0, 1, 2}},
        {RpcTarget::OthersBuffered, false, {0, 2}},
        {RpcTarget::AllViaServer, false, {0, 1, 2}},
        {RpcTarget::AllBufferedViaServer, false, {0, 1, 2}},
    };
    auto room = Room({"Ann", "Bo", "Cy"}, {});
    for (const Case& c : cases)
    {
        for (TestPlayer* player : room)
        {
            player->events.Clear();
        }
        const Argument argument{std::uint8_t{static_cast<std::uint8_t>(c.target)}};
        // The target travels as the argument, so a call that reached a player late from an earlier
        // case would not match the expected line.
        ASSERT_TRUE(room[1]->client.Rpc(999, "Hit", c.target, std::span(&argument, 1)));
        // Checked before Pump: with All and AllBuffered the sender runs its own call at once,
        // while the ViaServer targets make it wait for the server like everyone else.
        EXPECT_EQ(!room[1]->events.Calls().empty(), c.senderAtOnce) << int(c.target);
        Pump();
        const std::string expected = "call Hit(u8:" + std::to_string(int(c.target)) + ") on 999 from 2";
        for (int i = 0; i < 3; ++i)
        {
            const bool receives = std::find(c.receivers.begin(), c.receivers.end(), i) != c.receivers.end();
            // Comparing the full list also shows that a sender who ran the call at once does not
            // get a second copy from the server.
            EXPECT_EQ(room[i]->events.Calls(), receives ? std::vector{expected} : std::vector<std::string>{})
                << "target " << int(c.target) << " player " << i;
        }
    }
}

TEST_F(RoomServiceTest, MasterCallingTheMasterClientRunsItAtOnce)
{
    auto room = Room({"Ann", "Bo"}, {});
    // Ann is the master herself, so the call has no need to travel and runs before any servicing.
    room[0]->client.Rpc(999, "LoadLevel", RpcTarget::MasterClient);
    EXPECT_EQ(room[0]->events.Calls(), (std::vector<std::string>{"call LoadLevel() on 999 from 1"}));
    Pump();
    // Still one call after servicing: the server did not send it back to her.
    EXPECT_EQ(room[0]->events.Calls().size(), 1u);
    EXPECT_TRUE(room[1]->events.Calls().empty());
}

TEST_F(RoomServiceTest, ServerRefusesMasterOperationsAndForeignViewsFromOthers)
{
    auto room = Room({"Ann", "Bo"}, {});
    TestPlayer& other = Connect("Oz");
    other.client.CreateRoom("elsewhere", {});
    Pump();
    // A view that exists on the server, but in a room the raw peer is not in.
    const std::int32_t foreignView = other.client.Instantiate("Thing", {});
    Pump();

    RawPeer raw(host);
    // The fixture has to know the peer before Pump, or its answers would stay unread.
    raws.push_back(&raw);
    // Both messages go out without waiting for a welcome, and the server handles them in the order
    // sent.
    raw.Send(Hello{Limits::ProtocolVersion, "tessik", "1.0", "Raw", 10000});
    raw.Send(JoinRoom{"hall"});
    Pump();
    ASSERT_NE(raw.Last<RoomJoined>(), nullptr);
    ASSERT_EQ(raw.Last<RoomJoined>()->localActor, 3);
    // This local refusal is the reason for the raw peer: the normal client would not let these
    // requests reach the server.
    EXPECT_FALSE(room[1]->client.SetRoomFlags(false, false)) << "the client refuses too";

    const std::vector<std::pair<std::function<void()>, ReturnCode>> cases{
        {[&] {
             raw.Send(SetRoomFlags{false, false});
         },
         ReturnCode::NotMasterClient},
        {[&] { raw.Send(LoadScene{"Board5"}); }, ReturnCode::NotMasterClient},
        {[&] { raw.Send(DestroyAll{}); }, ReturnCode::NotMasterClient},
        {[&] {
             raw.Send(RemoteCall{RpcTarget::All, foreignView, "Steal", {}, {}});
         },
         ReturnCode::InvalidView},
        {[&] {
             raw.Send(RemoteCall{RpcTarget::All, 1001, "Ghost", {}, {}});
         },
         ReturnCode::InvalidView},
        {[&] {
             raw.Send(RemoteCall{RpcTarget::All, 999, "", {}, {}});
         },
         ReturnCode::InvalidArgument},
        {[&] { raw.Send(JoinRoom{"elsewhere"}); }, ReturnCode::AlreadyInRoom},
    };
    for (const auto& [send, code] : cases)
    {
        // Emptied for each case, so that the failure found below answers this request and not an
        // earlier one.
        raw.received.clear();
        send();
        Pump();
        ASSERT_NE(raw.Last<OperationFailed>(), nullptr) << ToString(code);
        EXPECT_EQ(raw.Last<OperationFailed>()->code, code);
    }
    EXPECT_TRUE(room[0]->events.events.size() == 1 && room[0]->events.events[0] == "entered 3 Raw")
        << "nothing refused reached the room";
    EXPECT_TRUE(room[0]->client.CurrentRoom()->isOpen);

    // The refusals did not cost the peer its connection or its place: a permitted call still goes
    // through.
    raw.Send(RemoteCall{RpcTarget::Others, 999, "Hello", {}, {}});
    Pump();
    EXPECT_EQ(room[0]->events.Calls(), (std::vector<std::string>{"call Hello() on 999 from 3"}))
        << "the server stamps the sender from the connection";
}

TEST_F(RoomServiceTest, ObjectsGoWithTheirOwnerOrWhenTheMasterDestroysAll)
{
    auto room = Room({"Ann", "Bo", "Cy"}, {});
    // View ids start from the actor number: actor 2's first object is 2001 and actor 3's is 3001.
    EXPECT_EQ(room[1]->client.Instantiate("Piece", {1, 2, 0}), 2001);
    EXPECT_EQ(room[1]->events.events, (std::vector<std::string>{"instantiated Piece 2001 by 2"}))
        << "the creator has its copy at once";
    EXPECT_EQ(room[2]->client.Instantiate("Piece", {}), 3001);
    // A buffered call on Cy's own object, kept for later joiners. It must disappear along with the
    // object below.
    room[2]->client.Rpc(3001, "Buffered", RpcTarget::AllBuffered);
    Pump();
    EXPECT_TRUE(room[0]->events.Saw("instantiated Piece 2001 by 2"));

    room[1]->client.LeaveRoom();
    Pump();
    // The objects are reported destroyed before the player is reported gone, so "left" is the last
    // line.
    EXPECT_EQ(room[0]->events.events.back(), "left 2 Bo");
    EXPECT_TRUE(room[0]->events.Saw("destroyed 2"));

    EXPECT_FALSE(room[2]->client.DestroyAll()) << "only the master";
    EXPECT_TRUE(room[0]->client.DestroyAll());
    Pump();
    // Here 0 stands for all owners; the objects of a single player are reported with that player's
    // number, as above.
    EXPECT_EQ(room[2]->events.events.back(), "destroyed 0");

    TestPlayer& late = Connect("Late");
    late.client.JoinRoom("hall");
    Pump();
    EXPECT_EQ(late.events.events.back(), "joined") << "a late joiner gets neither objects nor their calls";
}

TEST_F(RoomServiceTest, InactivePlaceExpiresAfterItsTimeToLive)
{
    // Five seconds is how long an inactive player's place is kept.
    auto room = Room({"Ann", "Bo"}, TwoPlayers(5000));
    room[1]->client.LeaveRoom(true);
    Pump();
    EXPECT_EQ(room[0]->events.events, (std::vector<std::string>{"left 2 Bo inactive"}));
    // The count leaves out inactive players, although the seat is still taken, as Cy finds out
    // below.
    EXPECT_EQ(room[0]->client.CurrentRoom()->PlayerCount(), 1);
    TestPlayer& cy = Connect("Cy");
    cy.client.JoinRoom("hall");
    Pump();
    EXPECT_EQ(cy.events.events.back(), "join failed GameFull") << "an inactive place keeps its seat";

    // One step past the five seconds. The second "left", without the suffix, tells the room that
    // the place is now gone.
    Advance(5100ms);
    EXPECT_EQ(room[0]->events.events.back(), "left 2 Bo");
    // Bo's client still remembers a place in "hall", so the request goes to the server, which
    // reports that the place has expired. With no remembered place the client would refuse by
    // itself.
    room[1]->client.RejoinRoom("hall");
    Pump();
    EXPECT_EQ(room[1]->events.events.back(), "join failed RejoinNotFound");
}

TEST_F(RoomServiceTest, EmptyRoomLivesForItsTimeToLive)
{
    TestPlayer& ann = Connect("Ann");
    // No time for inactive places, and three seconds of life for the room once it is empty.
    ann.client.CreateRoom("hall", TwoPlayers(0, 3000));
    Pump();
    ann.client.LeaveRoom();
    // Two of the three seconds pass, so the room must still be there for Bo.
    Advance(2000ms);
    TestPlayer& bo = Connect("Bo");
    bo.client.JoinRoom("hall");
    Pump();
    EXPECT_TRUE(bo.client.InRoom());
    EXPECT_TRUE(bo.client.IsMasterClient()) << "the only player of a room is its master";
    bo.client.LeaveRoom();
    // Advance moves the clock before it services the clients, so the leave may reach the server
    // 100 ms late. With 3100 ms the full three seconds still pass after it.
    Advance(3100ms);
    ann.client.JoinRoom("hall");
    Pump();
    EXPECT_EQ(ann.events.events.back(), "join failed GameDoesNotExist");
}

TEST_F(RoomServiceTest, SilentClientIsDroppedAfterItsOwnTimeOut)
{
    TestPlayer& ann = Connect("Ann");
    // The room keeps places for a minute, so a dropped player shows up as inactive instead of
    // leaving for good.
    ann.client.CreateRoom("hall", TwoPlayers(60000));
    // Built by hand instead of through Connect, because the time-out has to be set before the
    // client connects.
    TestPlayer& bo = *players.emplace_back(std::make_unique<TestPlayer>(
        host.NewTransport(), [this] { return now; }, "Bo"));
    bo.client.DisconnectTimeout(2000ms);
    bo.client.Connect();
    Pump();
    bo.client.JoinRoom("hall");
    Pump();
    ann.events.Clear();

    // During this time Bo is still serviced. He is cut off from here on, and 2200 ms then exceeds
    // his two seconds but stays far below Ann's limit.
    Advance(1500ms);
    EXPECT_TRUE(ann.events.events.empty()) << "heartbeats keep a serviced client in";
    silent = &bo;
    Advance(2200ms);
    EXPECT_EQ(ann.events.events, (std::vector<std::string>{"left 2 Bo inactive"}));
    EXPECT_TRUE(ann.client.IsConnectedAndReady()) << "Ann's own time-out is the default 10 s";

    // Once serviced again, Bo's client reads why it was dropped. It reports leaving the room first
    // and the disconnection last.
    silent = nullptr;
    Pump();
    EXPECT_EQ(bo.events.events.back(), "disconnected ServerTimeout");
    EXPECT_TRUE(bo.events.Saw("left room"));
    EXPECT_FALSE(bo.client.IsConnected());
}

TEST_F(RoomServiceTest, ClientThatOnlySendsIsNotTimedOut)
{
    // A player pressing away while the other device sends nothing: its own calls keep the server
    // from timing it out, but only an answer from the server proves the link to it.
    auto room = Room({"Ann", "Bo"}, TwoPlayers(60000));
    const Argument argument{std::uint8_t{1}};
    // Fifteen seconds is longer than the default time-out of ten. One call per 100 ms makes ten a
    // second, well under the allowed 50, so the rate limit does not come into play.
    for (auto step = 0ms; step < 15s; step += 100ms)
    {
        ASSERT_TRUE(room[0]->client.Rpc(999, "Press", RpcTarget::Others, std::span(&argument, 1)));
        now += 100ms;
        Pump();
    }
    EXPECT_TRUE(room[0]->client.IsConnected());
    EXPECT_TRUE(room[0]->client.InRoom());
    EXPECT_FALSE(room[0]->events.Saw("disconnected ClientTimeout"));
}

TEST_F(RoomServiceTest, SceneLoadsFollowTheMasterAndHoldRoomMessagesUntilLoaded)
{
    auto room = Room({"Ann", "Bo"}, {});
    std::vector<std::string> loads;
    for (TestPlayer* player : room)
    {
        player->client.AutomaticallySyncScene(true);
        // The loader just notes the request. Loading counts as finished when the test switches the
        // message queue on again, so the held state can be examined.
        player->client.SetSceneLoader([&loads, player](const std::string& _scene)
                                      { loads.push_back(player->client.NickName() + " loads " + _scene); });
    }
    EXPECT_FALSE(room[1]->client.LoadLevel("Board5")) << "only the master loads for the room";
    ASSERT_TRUE(room[0]->client.LoadLevel("Board5"));
    // Sent right after the scene change, so it reaches Bo while his scene is still loading.
    room[0]->client.Rpc(999, "AfterLoad", RpcTarget::Others);
    Pump();
    EXPECT_EQ(loads, (std::vector<std::string>{"Ann loads Board5", "Bo loads Board5"}));
    EXPECT_FALSE(room[1]->client.IsMessageQueueRunning());
    EXPECT_TRUE(room[1]->events.Calls().empty()) << "held while the scene loads";
    // Switching the queue on delivers what was held at once, without any servicing.
    room[1]->client.IsMessageQueueRunning(true);
    EXPECT_EQ(room[1]->events.Calls(), (std::vector<std::string>{"call AfterLoad() on 999 from 1"}));

    // Loading paused Ann's own queue as well, so it has to be resumed like Bo's.
    room[0]->client.IsMessageQueueRunning(true);
    room[0]->client.Rpc(999, "Ready", RpcTarget::AllBuffered);
    TestPlayer& cy = Connect("Cy");
    cy.client.AutomaticallySyncScene(true);
    cy.client.SetSceneLoader([&](const std::string& _scene) { loads.push_back("Cy loads " + _scene); });
    cy.client.JoinRoom("hall");
    Pump();
    EXPECT_EQ(loads.back(), "Cy loads Board5") << "a late joiner loads the room's scene";
    EXPECT_TRUE(cy.events.Calls().empty());
    cy.client.IsMessageQueueRunning(true);
    // Only the buffered call is replayed to a late joiner. "AfterLoad" went to Others unbuffered
    // and is not kept.
    EXPECT_EQ(cy.events.Calls(), (std::vector<std::string>{"call Ready() on 999 from 1"}));
}

TEST_F(RoomServiceTest, BufferedCallsAreBoundedPerRoomAndForTheServer)
{
    auto hall = Room({"Ann", "Bo"}, {});
    TestPlayer& cy = Connect("Cy");
    cy.client.CreateRoom("other", {});
    Pump();
    // Seventeen such texts are 1,020,000 bytes, below the 1,048,576 of a room; an eighteenth would
    // pass it. Of the server's 1,572,864 bytes about 552,000 are then left, room for nine more but
    // not for ten.
    const Argument big{std::string(60000, 'x')}; // about 59 KiB a call
    // Returns how many calls of this batch were refused. Earlier events are cleared first, so each
    // batch is counted on its own.
    const auto send = [&](TestPlayer& _player, int _count)
    {
        _player.events.Clear();
        for (int i = 0; i < _count; ++i)
        {
            _player.client.Rpc(999, "Big", RpcTarget::OthersBuffered, std::span(&big, 1));
        }
        Pump();
        return std::count(_player.events.events.begin(), _player.events.events.end(), "refused LimitReached");
    };
    EXPECT_EQ(send(*hall[0], 18), 1) << "17 fit a room's 1 MiB";
    EXPECT_EQ(hall[1]->events.Calls().size(), 17u) << "a refused call is not relayed either";
    EXPECT_EQ(send(cy, 10), 1) << "9 more fit the server's 1.5 MiB";

    // Destroying everything also drops the room's buffered calls, although they were made on view
    // 999 and not on an object of a player.
    hall[0]->client.DestroyAll();
    Pump();
    EXPECT_EQ(send(cy, 1), 0) << "what a room gives back is free for the others";
}

TEST_F(RoomServiceTest, FloodingClientIsCutOffWhileItsRoomKeepsPlaying)
{
    auto room = Room({"Ann", "Bo", "Cy"}, {});
    // The clock stands still during the loop, so no allowance comes back: 150 calls run past the
    // burst of 100.
    for (int i = 0; i < 150; ++i)
    {
        room[2]->client.Rpc(999, "Spam", RpcTarget::Others);
    }
    // Sent after the flood from another connection, to show that the limit is counted per
    // connection and not per room.
    room[0]->client.Rpc(999, "Move", RpcTarget::Others);
    Pump();
    EXPECT_EQ(room[2]->events.events.back(), "disconnected RateLimited");
    EXPECT_TRUE(room[1]->events.Saw("left 3 Cy"));
    EXPECT_EQ(room[1]->events.Calls().back(), "call Move() on 999 from 1");
    EXPECT_TRUE(room[0]->client.InRoom() && room[1]->client.InRoom());
}

// Budgets small enough to fill, and clients from addresses of their own.
class FairShareTest : public RoomServiceTest
{
protected:
    ~FairShareTest() override { players.clear(); } // before the host they are connected to

    static ServerConfig SmallShares()
    {
        ServerConfig config = Config();
        // Each budget narrows from the server to the address to the connection, and the tests run
        // into the three limits separately. In each, one connection fills its share first, a
        // second from the same address fills the rest of that address's, and others use up the
        // total.
        config.rooms = {.total = 6, .perAddress = 4, .perConnection = 3};
        config.inactivePlaces = {.total = 6, .perAddress = 3, .perConnection = 2};
        config.cachedBytes = {
            .total = 6 * CallBytes, .perAddress = 4 * CallBytes, .perConnection = 3 * CallBytes};
        return config;
    }

    TestPlayer& From(const std::string& _address, const std::string& _nickname)
    {
        // Uses the host with the small budgets and a chosen address. Connect and Room from the
        // base fixture reach the other host, which does not have these shares.
        auto& player = *players.emplace_back(std::make_unique<TestPlayer>(
            small.NewTransport(_address), [this] { return now; }, _nickname));
        player.client.Connect();
        Pump();
        return player;
    }

    // What each attempt answered, in order: "ok" or the failure.
    using Attempt = std::function<std::string(TestPlayer&)>;
    std::vector<std::string> Attempts(TestPlayer& _player, int _count, const Attempt& _attempt)
    {
        std::vector<std::string> answers;
        for (int i = 0; i < _count; ++i)
        {
            answers.push_back(_attempt(_player));
        }
        return answers;
    }

    // A call holds 1000 bytes of text and its overhead fits in the other hundred, so the budgets
    // count whole calls. In 3300 bytes there is room for three, while four would need over 4000.
    static constexpr std::size_t CallBytes = 1100; // one buffered call below, framed and stamped
    // As a member of the derived class this host is destroyed before the base fixture's players,
    // which is why the destructor has to clear them first.
    LocalRoomHost small{SmallShares(), [this] { return now; }};
    // Counts up across all attempts of a test, so that every room gets a new name.
    int rooms = 0;
};

TEST_F(FairShareTest, RoomsCountAgainstTheirCreatorsConnectionAndAddressUntilTheyGo)
{
    const Attempt createAndLeave = [&](TestPlayer& _player)
    {
        _player.events.Clear();
        // An empty room lives for 300 seconds, far longer than the attempts take, so the rooms
        // pile up while their creators are already out of them.
        _player.client.CreateRoom("room-" + std::to_string(++rooms), TwoPlayers(0, 300000));
        Pump();
        if (!_player.client.InRoom())
        {
            return _player.events.events.back();
        }
        _player.client.LeaveRoom(); // the room stays for its time-to-live, still counted
        Pump();
        return std::string("ok");
    };
    const std::vector<std::string> ok{"ok"}, refused{"create failed LimitReached"};
    // A uses up the connection's three rooms. B adds a fourth from the same address and is stopped
    // there. C and D bring the server to six, so E gets nothing, although neither E nor its
    // address holds a room.
    EXPECT_EQ(Attempts(From("greedy", "A"), 4, createAndLeave),
              (std::vector<std::string>{"ok", "ok", "ok", refused[0]}))
        << "a connection's share";
    EXPECT_EQ(Attempts(From("greedy", "B"), 2, createAndLeave), (std::vector<std::string>{"ok", refused[0]}))
        << "an address's share, across its connections";
    EXPECT_EQ(Attempts(From("honest", "C"), 1, createAndLeave), ok) << "others keep theirs";
    EXPECT_EQ(Attempts(From("honest-2", "D"), 1, createAndLeave), ok);
    EXPECT_EQ(Attempts(From("late", "E"), 1, createAndLeave), refused) << "the server's total";

    // The earlier clients stay connected all this time, so it is the end of the rooms, not of
    // their creators, that makes space for F.
    Advance(300100ms); // the rooms' time-to-live: what they held comes back
    EXPECT_EQ(Attempts(From("greedy", "F"), 1, createAndLeave), ok);
}

TEST_F(FairShareTest, InactivePlacesAreKeptOnlyWithinTheLeaversShare)
{
    // Each attempt joins a room of its own and leaves keeping its place, so that places pile up.
    const Attempt leaveAPlace = [&](TestPlayer& _player)
    {
        const std::string name = "hall-" + std::to_string(++rooms);
        // The owner comes from an address of its own, so its room does not count against the
        // leaver's address. The attempts below create six rooms in all, which is the server's
        // whole room budget; a seventh would need a larger one.
        TestPlayer& owner = From("owner-" + name, "Owner");
        owner.client.CreateRoom(name, TwoPlayers(60000));
        Pump();
        _player.client.JoinRoom(name);
        Pump();
        _player.client.LeaveRoom(true);
        Pump();
        // The owner's last event tells how the others see the departure: with "inactive" the place
        // was kept, without it the player is gone.
        return owner.events.events.back();
    };
    // A keeps two places and loses the third. B, from the same address, can keep one more before
    // that address reaches its three.
    EXPECT_EQ(Attempts(From("greedy", "A"), 3, leaveAPlace),
              (std::vector<std::string>{"left 2 A inactive", "left 2 A inactive", "left 2 A"}))
        << "past its connection's share the player leaves for good";
    EXPECT_EQ(Attempts(From("greedy", "B"), 2, leaveAPlace),
              (std::vector<std::string>{"left 2 B inactive", "left 2 B"}))
        << "past its address's share";
    EXPECT_EQ(Attempts(From("honest", "C"), 1, leaveAPlace), (std::vector<std::string>{"left 2 C inactive"}))
        << "others keep theirs";
}

TEST_F(FairShareTest, CachedCallsCountAgainstTheirSendersShare)
{
    const Argument payload{std::string(1000, 'x')};
    const Attempt bufferACall = [&](TestPlayer& _player)
    {
        _player.events.Clear();
        // The player is alone in the room, so the call is merely stored. A refusal is then the one
        // event that can follow, and silence means success.
        _player.client.Rpc(999, "Big", RpcTarget::OthersBuffered, std::span(&payload, 1));
        Pump();
        return _player.events.events.empty() ? std::string("ok") : _player.events.events.back();
    };
    const auto inRoom = [&](const std::string& _address, const std::string& _nickname)
    {
        TestPlayer& player = From(_address, _nickname);
        player.client.CreateRoom(_nickname + "'s room", {});
        Pump();
        // A lambda returns by value unless told otherwise, which would mean copying the player.
        // The wrapper converts back to a reference where it is used.
        return std::ref(player);
    };
    const std::string refused = "refused LimitReached";
    TestPlayer& a = inRoom("greedy", "A");
    // A stores three calls and B one more, which fills their address's four. C's two bring the
    // server to six, so D is refused with an untouched share of its own.
    EXPECT_EQ(Attempts(a, 4, bufferACall), (std::vector<std::string>{"ok", "ok", "ok", refused}));
    EXPECT_EQ(Attempts(inRoom("greedy", "B"), 2, bufferACall), (std::vector<std::string>{"ok", refused}));
    EXPECT_EQ(Attempts(inRoom("honest", "C"), 2, bufferACall), (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(Attempts(inRoom("late", "D"), 1, bufferACall), (std::vector<std::string>{refused}))
        << "the server's total";

    // A's three calls are given back to the server's total, which leaves space for E.
    a.client.DestroyAll();
    Pump();
    EXPECT_EQ(Attempts(inRoom("late-2", "E"), 1, bufferACall), (std::vector<std::string>{"ok"}))
        << "what a room gives back is free again";
}

} // namespace
} // namespace Tessik::Rooms::Testing
