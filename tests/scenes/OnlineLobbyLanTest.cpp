// The lobby on real loopback sockets: hosting here, what a host that cannot listen or an address
// that is none gets, hosting ending with the online flow, and a room service that does not answer.
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/UI-Online/UIMultiplayerLanLobbyBehaviour.h"
#include "core/UI-Online/UIMultiplayerPhotonLoginStatusBehaviour.h"
#include "runtime/ui/TextLabel.h"
#include "scenes/GameModes.h"
#include "services/rooms/client/TcpTransport.h"
#include "tests/core/Online/Multiplayer/RoomTestPeer.h"
#include "tests/scenes/HeadlessPlayFixture.h"

#include <thread>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Core::Online::Multiplayer::LanPlay;
using Core::Online::Multiplayer::PhotonNetwork;
namespace RoomService = Core::Online::Multiplayer::RoomService;

class OnlineLobbyLanTest : public HeadlessPlayFixture
{
protected:
    OnlineLobbyLanTest() : HeadlessPlayFixture(2000)
    {
        Core::Tests::InstallRoomClient(home);
        Lan().settings.listen = {"127.0.0.1", 0};
        // A beacon port of its own on loopback, so nothing leaves the machine.
        asio::ip::udp::socket probe(io, {asio::ip::address_v4::loopback(), 0});
        Lan().settings.beacon = {"127.0.0.1", probe.local_endpoint().port()};
        probe.close();
        world.Scenes().LoadScene("OnlineLobby");
        world.Scenes().ApplyPendingLoad();
        lobby = world.FindObjectOfType<Core::UIOnline::UIMultiplayerLanLobbyBehaviour>();
        Frames(1);
    }
    ~OnlineLobbyLanTest() override { PhotonNetwork::Uninstall(); }

    static LanPlay& Lan() { return PhotonNetwork::Instance()->Lan(); }
    static RoomService::RoomClient& Client() { return *PhotonNetwork::Client(); }
    std::string Status() const { return lobby->lanStatusText->Text(); }

    // Frames at about the real pace, for what goes over real sockets.
    bool RunRealTimeUntil(const std::function<bool()>& _done)
    {
        return RunUntil(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return _done();
            });
    }

    asio::io_context io;
    Core::Tests::LocalRoomHost home; // the run's own room service
    Core::UIOnline::UIMultiplayerLanLobbyBehaviour* lobby = nullptr;
};

TEST_F(OnlineLobbyLanTest, HostingRunsTheServiceHereUntilTheOnlineFlowIsLeft)
{
    ASSERT_NE(lobby, nullptr);
    lobby->Host();
    ASSERT_TRUE(Lan().IsHosting());
    const auto hosted = Lan().HostingAddresses().at(0);
    EXPECT_EQ(Status(), "Hosting: the other player joins " + hosted.ToString());
    EXPECT_FALSE(lobby->hostButton->Interactable());

    // The log-in reaches the service this game hosts, and the matchmaking makes a room there.
    Core::Tests::AnnounceProfile("Alice");
    ASSERT_TRUE(RunRealTimeUntil([&] { return Client().InRoom(); }));
    EXPECT_EQ(Client().Region(), "lan");

    // Back to the menu: the service goes, and the client is pointed at the run's own again.
    world.Scenes().LoadScene(MainMenuSceneName);
    Frames(1);
    EXPECT_FALSE(Lan().IsHosting());
    asio::ip::tcp::socket socket(io);
    asio::error_code refused;
    socket.connect({asio::ip::make_address(hosted.host), hosted.port}, refused);
    EXPECT_TRUE(refused) << "nothing listens there any more";
    Client().Connect(); // serviced by the test: the menu has no room-service manager
    ASSERT_TRUE(RunUntil(
        [&]
        {
            Client().Service();
            return Client().IsConnectedAndReady();
        }));
    EXPECT_NE(Client().Region(), "lan");
}

TEST_F(OnlineLobbyLanTest, AHostThatCannotListenOrAnAddressThatIsNoneIsSaidInWords)
{
    asio::ip::tcp::acceptor taken(io, {asio::ip::address_v4::loopback(), 0});
    Lan().settings.listen.port = taken.local_endpoint().port();
    lobby->Host();
    EXPECT_FALSE(Lan().IsHosting());
    EXPECT_TRUE(Status().starts_with("cannot host on 127.0.0.1:")) << Status();
    EXPECT_EQ(lobby->lanStatusText->Color(), lobby->failedColor);
    EXPECT_TRUE(lobby->hostButton->Interactable());

    lobby->addressField->Text("no such:host:1");
    lobby->JoinTypedAddress();
    EXPECT_TRUE(Status().starts_with("Type the host's address")) << Status();
    EXPECT_EQ(Client().State(), RoomService::ClientState::Disconnected) << "nothing was tried";
}

TEST_F(OnlineLobbyLanTest, TheIconShowsTheConnectionStillOpenWhenTheLobbyIsEnteredAgain)
{
    Core::Tests::AnnounceProfile("Alice");
    const auto icon = [&]
    {
        return world.FindObjectOfType<Core::UIOnline::UIMultiplayerPhotonLoginStatusBehaviour>()
            ->statusIcon->Color();
    };
    const Runtime::Color connected =
        world.FindObjectOfType<Core::UIOnline::UIMultiplayerPhotonLoginStatusBehaviour>()->connectedColor;
    ASSERT_TRUE(RunRealTimeUntil([&] { return icon() == connected; }));
    // As after a round: another online scene, then the lobby again, the connection kept throughout.
    world.Scenes().LoadScene("OnlineLobby");
    Frames(2);
    ASSERT_TRUE(Client().IsConnectedAndReady());
    EXPECT_EQ(icon(), connected);
}

// The run's room service does not answer: the lobby says so in words and stops claiming to connect.
TEST_F(OnlineLobbyLanTest, AnUnreachableServiceTurnsTheIconRedAndSaysSo)
{
    asio::ip::tcp::acceptor closed(io, {asio::ip::address_v4::loopback(), 0});
    const auto port = closed.local_endpoint().port();
    closed.close();
    auto client = std::make_unique<RoomService::RoomClient>(
        std::make_unique<RoomService::TcpTransport>("127.0.0.1", port));
    client->AppId(Core::Tests::TestAppId);
    PhotonNetwork::Install(std::move(client));
    world.Scenes().LoadScene("OnlineLobby");
    world.Scenes().ApplyPendingLoad();
    Frames(1);
    auto& status = *world.FindObjectOfType<Core::UIOnline::UIMultiplayerPhotonLoginStatusBehaviour>();
    EXPECT_EQ(status.progressText->Text(), "Connecting...");

    Core::Tests::AnnounceProfile("Alice");
    ASSERT_TRUE(RunRealTimeUntil([&] { return status.statusIcon->Color() == status.errorColor; }));
    EXPECT_TRUE(status.reasonText->Text().starts_with("Cannot reach the room service: "))
        << status.reasonText->Text();
    EXPECT_EQ(status.progressText->Text(), "Not connected");
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
