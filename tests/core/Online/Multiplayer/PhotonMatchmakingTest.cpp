/*
 * Plays automatic matchmaking from the lobby to the game against an in-process room service. The
 * device under test runs real scenes, while the other devices are RoomTestPeer clients that
 * advance only when RunUntil services them, so a peer whose answer matters has to be in its list.
 * A test installs a client, loads the lobby, announces a profile name to start the log-in and then
 * runs frames until a condition holds. The client sits in the static PhotonNetwork, so it is
 * installed before the lobby loads and removed after each test.
 */
#include "services/rooms/client/TcpTransport.h"
#include "tests/core/CoreTestWorld.h"
#include "tests/core/Online/Multiplayer/RoomTestPeer.h"

#include <asio.hpp>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace Quorvel::Core::Tests
{
namespace
{

using namespace Online::Multiplayer;
using Runtime::LogLevel;

constexpr const char* LobbyScene = "Lobby";
constexpr const char* GameScene = "OnlineGame";
// Not in the playlist, so only an explicit LoadLevel leads here.
constexpr const char* NextGameScene = "OnlineGameAgain";
constexpr const char* MenuScene = "Menu";

// One device in the lobby with automatic matchmaking, on an in-process room service that other
// (bare-client) devices join too.
class PhotonMatchmakingTest : public ::testing::Test
{
protected:
    PhotonMatchmakingTest()
    {
        // With a single entry, the scene the master starts is certain.
        config.PlayList = {GameScene};
        game.scenes.Register(LobbyScene,
                             [this](Runtime::World& _world)
                             {
                                 EngineObjects engine(_world);
                                 // Each load of the lobby replaces the earlier LobbyObjects, so
                                 // after a reload the pointers name the new scene's components and
                                 // not the destroyed ones.
                                 lobby.emplace(_world, *engine.updateManager, config, true);
                             });
        // Like every scene of the online flow, it brings its own PhotonManager, a duplicate by then.
        const auto onlineScene = [](Runtime::World& _world)
        {
            EngineObjects engine(_world);
            _world.CreateGameObject("Marker").AddComponent<MultiplayerCommonManager>().updateManager =
                engine.updateManager;
            _world.CreateGameObject("PhotonManager").AddComponent<PhotonManager>();
        };
        game.scenes.Register(GameScene, onlineScene);
        game.scenes.Register(NextGameScene, onlineScene);
        // Unlike the online scenes, this one has neither a MultiplayerCommonManager nor a
        // PhotonManager, and loading it is expected to end the session.
        game.scenes.Register(MenuScene, [](Runtime::World& _world) { EngineObjects engine(_world); });
    }
    // The body runs before the members are destroyed, so the client is removed while the host and
    // the world still exist.
    ~PhotonMatchmakingTest() override { PhotonNetwork::Uninstall(); }

    void EnterLobby()
    {
        // The client goes in before the scene loads, so the lobby's components find it.
        // ApplyPendingLoad makes the load happen at once, which fills lobby before it is used
        // below.
        InstallRoomClient(host);
        game.world.Scenes().LoadScene(LobbyScene);
        game.world.Scenes().ApplyPendingLoad();
        game.Frames(1);
        lobby->RetrieveProfile("Alice");
    }

    // Frames of the device, with every peer serviced in step, until the condition holds.
    bool RunUntil(const std::function<bool()>& _done, std::vector<RoomTestPeer*> _peers = {},
                  int _maxFrames = 200)
    {
        // The condition is checked before each frame, so one that already holds costs no frame.
        // The check after the loop catches a change made by the last frame.
        for (int frame = 0; frame < _maxFrames; ++frame)
        {
            if (_done())
                return true;
            game.Frames(1);
            for (RoomTestPeer* peer : _peers)
                peer->client.Service();
        }
        return _done();
    }

    RoomService::RoomClient& Client() { return *PhotonNetwork::Client(); }
    std::string ActiveSceneName() { return game.world.Scenes().ActiveScene().name; }

    // Declared first and therefore destroyed last, after the world whose objects may still use the
    // service.
    RoomService::LocalRoomHost host;
    CoreTestWorld game;
    PhotonConfig config;
    // Empty until the lobby scene has loaded, so no test may reach through it earlier.
    std::optional<LobbyObjects> lobby;
};

TEST_F(PhotonMatchmakingTest, TheFirstDeviceCreatesTheRoomTheSecondJoinsAndTheMasterStartsTheGameForBoth)
{
    EnterLobby();
    ASSERT_TRUE(RunUntil([&] { return Client().InRoom(); }));
    EXPECT_TRUE(Client().IsMasterClient());
    EXPECT_TRUE(game.log.Contains(LogLevel::Info, "Successfully Connected to Photon"));
    EXPECT_TRUE(game.log.Contains(LogLevel::Info, "Successfully Connected to Master. Cloud Region: "));
    EXPECT_TRUE(game.log.Contains(LogLevel::Info, "Attempting to Join Room"));
    // This failure is part of the normal path: an empty service has no room to offer, and the
    // device goes on to create one.
    EXPECT_TRUE(
        game.log.Contains(LogLevel::Warning, "Failed to Join Random Room. Error Code: 4. Error Message: "));
    // No name: the create message shows it empty.
    EXPECT_TRUE(game.log.Contains(LogLevel::Info, "Attempting to Create Room: . Max Players: 2"));
    // The room was requested without a name, so the name it received is read back from the client.
    EXPECT_TRUE(game.log.Contains(LogLevel::Info, "Room [" + Client().CurrentRoom()->name + "] Created"));
    EXPECT_EQ(Client().NickName(), "Alice");
    EXPECT_EQ(Client().GameVersion(), Engine::AppInfo{}.Version());

    RoomTestPeer bob(host, "Bob");
    bob.client.Connect();
    ASSERT_TRUE(RunUntil([&] { return bob.client.IsConnectedAndReady(); }, {&bob}));
    bob.client.JoinRandomRoom();
    // The second player fills the room of two, which is what makes the master start the game.
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneName() == GameScene; }, {&bob}));
    EXPECT_TRUE(game.log.Contains(LogLevel::Info, "New Player connected to room. PlayerName: Bob"));
    EXPECT_EQ(lobby->manager, PhotonManager::Instance()); // survived the load
    EXPECT_EQ(PhotonManager::Instance()->ActiveScene(), GameScene);
    EXPECT_EQ(PhotonManager::Instance()->LobbySceneName(), LobbyScene);
    EXPECT_EQ(PhotonManager::Instance()->NumberOfPlayersInRoom(), 2);
    // The peer hears of the scene through the service, possibly some frames after this device has
    // loaded it.
    ASSERT_TRUE(RunUntil([&] { return !bob.scenes.empty(); }, {&bob}));
    EXPECT_EQ(bob.scenes, std::vector<std::string>{GameScene});
    // The survivor still follows the room's scene loads.
    ASSERT_TRUE(PhotonNetwork::Instance()->LoadLevel(NextGameScene));
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneName() == NextGameScene; }, {&bob}));
    // Every online scene brings its own PhotonManager, so an unchanged instance shows that the
    // newcomer gave way again.
    EXPECT_EQ(lobby->manager, PhotonManager::Instance());
    EXPECT_FALSE(bob.client.CurrentRoom()->isOpen);
    EXPECT_FALSE(bob.client.CurrentRoom()->isVisible);

    // Arriving after the start: the closed room is not offered, so the newcomer gets a room of its own.
    RoomTestPeer carol(host, "Carol");
    carol.client.Connect();
    ASSERT_TRUE(RunUntil([&] { return carol.client.IsConnectedAndReady(); }, {&bob, &carol}));
    carol.client.JoinRandomRoom();
    // Ok is the peer's initial value; any other code means the answer has arrived.
    ASSERT_TRUE(
        RunUntil([&] { return carol.joinRandomFailed != RoomService::ReturnCode::Ok; }, {&bob, &carol}));
    EXPECT_EQ(carol.joinRandomFailed, RoomService::ReturnCode::NoRandomMatchFound);
    EXPECT_EQ(PhotonManager::Instance()->NumberOfPlayersInRoom(), 2);
}

TEST_F(PhotonMatchmakingTest, TwoDevicesThatEachMadeARoomAtOnceMeetInOne)
{
    EnterLobby();
    ASSERT_TRUE(RunUntil([&] { return Client().InRoom(); }));
    // Kept now, because the client is about to leave this room and the log check below needs the
    // name.
    const std::string ownRoom = Client().CurrentRoom()->name;
    // The other device found no room either and made its own, which waits for a join.
    RoomTestPeer bob(host, "Bob");
    bob.client.Connect();
    ASSERT_TRUE(RunUntil([&] { return bob.client.IsConnectedAndReady(); }, {&bob}));
    RoomService::RoomOptions options;
    // One seat stays free beside Bob, just enough for this device.
    options.maxPlayers = 2;
    bob.client.CreateRoom("bobs", options);
    ASSERT_TRUE(RunUntil([&] { return bob.client.InRoom(); }, {&bob}));

    // Alone for a few seconds, this device leaves its room and the random join finds Bob's.
    ASSERT_TRUE(RunUntil([&] { return bob.client.CurrentRoom()->PlayerCount() == 2; }, {&bob}, 60 * 8));
    // The wait above allows 60 * 8 = 480 frames instead of the default 200, since the device first
    // has to spend some seconds alone.
    EXPECT_EQ(Client().CurrentRoom()->name, "bobs");
    EXPECT_TRUE(game.log.Contains(LogLevel::Info, "Alone in room [" + ownRoom + "]"));
    // Together, nobody leaves again.
    RunUntil([] { return false; }, {&bob}, 60 * 8);
    // A condition that never holds makes RunUntil use all 480 frames, as long as the first meeting
    // was allowed to take.
    EXPECT_EQ(bob.client.CurrentRoom()->PlayerCount(), 2);
}

TEST_F(PhotonMatchmakingTest, LeavingTheOnlineFlowDisconnectsAndRemovesTheManager)
{
    EnterLobby();
    ASSERT_TRUE(RunUntil([&] { return Client().InRoom(); }));
    game.world.Scenes().LoadScene(MenuScene);
    game.Frames(1);
    EXPECT_EQ(PhotonManager::Instance(), nullptr);
    // The client stays installed and is only disconnected, so the return to the lobby below uses
    // the same one.
    EXPECT_EQ(Client().State(), RoomService::ClientState::Disconnected);

    // Back in the lobby, a new manager is not logged in until the name arrives again.
    game.world.Scenes().LoadScene(LobbyScene);
    game.Frames(1);
    ASSERT_NE(PhotonManager::Instance(), nullptr);
    // The log-in state belongs to the manager, so the new one starts without it although the
    // client is the same.
    EXPECT_FALSE(PhotonManager::Instance()->IsLoggedIn());
    EXPECT_EQ(PhotonManager::Instance()->NumberOfPlayersInRoom(), 0);
    lobby->RetrieveProfile("Alice");
    EXPECT_TRUE(RunUntil([&] { return PhotonManager::Instance()->IsInARoom(); }));
}

TEST_F(PhotonMatchmakingTest, AProfileWithoutANameYetWaitsForTheNamedOne)
{
    InstallRoomClient(host);
    game.world.Scenes().LoadScene(LobbyScene);
    game.world.Scenes().ApplyPendingLoad();
    game.Frames(1);
    lobby->RetrieveProfile("");
    // False is the wanted result: for 20 frames the client must make no attempt to connect.
    EXPECT_FALSE(
        RunUntil([&] { return Client().State() != RoomService::ClientState::Disconnected; }, {}, 20));
    lobby->RetrieveProfile("Alice");
    ASSERT_TRUE(RunUntil([&] { return Client().InRoom(); }));
    EXPECT_EQ(Client().NickName(), "Alice");
}

TEST_F(PhotonMatchmakingTest, AServiceThatIsDownReportsTheFailureWithItsCause)
{
    // A port nobody listens on: bind one, learn its number, close it.
    asio::io_context io;
    // Port 0 lets the system pick a free port.
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
    const auto port = acceptor.local_endpoint().port();
    acceptor.close();

    // EnterLobby is not used here, because it would install a client on the in-process host
    // instead of one on a TCP transport.
    auto client = std::make_unique<RoomService::RoomClient>(
        std::make_unique<RoomService::TcpTransport>("127.0.0.1", port));
    client->AppId(TestAppId);
    PhotonNetwork::Install(std::move(client));
    game.world.Scenes().LoadScene(LobbyScene);
    game.world.Scenes().ApplyPendingLoad();
    std::vector<PhotonLoginResultEventArgs::LoginResult> results;
    Runtime::EventCallback<PhotonLoginResultEventArgs> onResult(
        [&](Runtime::EventSender, PhotonLoginResultEventArgs& _args) { results.push_back(_args.Result()); });
    // Subscribed before the name arrives, so that the first result cannot be missed.
    lobby->controller->LoginResultEvent.Subscribe(onResult);
    game.Frames(1);
    lobby->RetrieveProfile("Alice");
    // The refusal arrives over a real socket, in real time.
    for (int frame = 0; frame < 5000 && results.empty(); ++frame)
    {
        game.Frames(1);
        // One millisecond a frame gives the socket up to about five seconds of real time, however
        // fast the simulated frames run.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Comparing the whole list also rules out a second result for the same attempt.
    EXPECT_EQ(results, std::vector{PhotonLoginResultEventArgs::LoginResult::Fail});
    EXPECT_TRUE(
        game.log.Contains(LogLevel::Warning, "Failed to Connect to Photon. Error: ExceptionOnConnect"));
    EXPECT_FALSE(PhotonManager::Instance()->IsLoggedIn());
}

} // namespace
} // namespace Quorvel::Core::Tests
