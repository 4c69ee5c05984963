// Press on one device -> the replayed press on the other, over loopback TCP through the room server:
// a second device (a bare room client) presses its piece; this device's networked round replays it.
// Frames run at 60 a second on the real clock, as a player's would. Reported: the time from the press
// to the replay (p50, p99, in ms and frames) and the frames from the relay's arrival to the replay,
// whose goal is at most one.
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/RealClock.h"
#include "runtime/object/World.h"
#include "scenes/parts/RoomServiceRoot.h"
#include "scenes/parts/SceneParts.h"
#include "services/rooms/client/TcpTransport.h"
#include "services/rooms/server/TcpServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using namespace Quorvel::Game::Tessik;
using Quorvel::Core::Online::Multiplayer::PhotonNetwork;
namespace RoomService = Quorvel::Core::Online::Multiplayer::RoomService;
using Clock = std::chrono::steady_clock;

// Under the room client's 10 s time-out: a client that only sends hears nothing back (the presses go
// to the other device only), and the client pings only when it has sent nothing for a while.
constexpr int Samples = 80;
constexpr auto FramePeriod = std::chrono::microseconds(16667);

// This device's client records when a relayed press arrived, in its frame count.
class ArrivalProbe final : public RoomService::RoomListener
{
public:
    void OnRemoteCall(const RoomService::RemoteCallEvent& _call) override
    {
        if (_call.method == "SelectGamePiece")
            arrivalFrame = frame;
    }
    std::uint64_t frame = 0;
    std::uint64_t arrivalFrame = 0;
};

double Percentile(std::vector<double> _values, double _fraction)
{
    std::sort(_values.begin(), _values.end());
    const auto index = static_cast<std::size_t>(_fraction * static_cast<double>(_values.size() - 1) + 0.5);
    return _values[std::min(index, _values.size() - 1)];
}

int Run()
{
    Runtime::AudioDevice audio(true);
    RoomService::TcpServer server({asio::ip::address_v4::loopback(), 0}, {});
    auto install = std::make_unique<RoomService::RoomClient>(
        std::make_unique<RoomService::TcpTransport>("127.0.0.1", server.Port()));
    install->AppId("tessik");
    PhotonNetwork::Install(std::move(install));
    RoomService::RoomClient& device = *PhotonNetwork::Client();
    RoomService::RoomClient peer(std::make_unique<RoomService::TcpTransport>("127.0.0.1", server.Port()));
    peer.AppId("tessik");
    device.NickName("device");
    peer.NickName("peer");
    ArrivalProbe probe;

    Runtime::World world;
    Runtime::RealClock clock;
    Runtime::FrameLoop loop(world, clock);
    auto next = Clock::now();
    bool sceneBuilt = false;
    const auto frame = [&]
    {
        ++probe.frame;
        if (!sceneBuilt)
            device.Service(); // before the scene's PhotonManager exists nobody else services it
        loop.RunFrame();
        peer.Service();
        next += FramePeriod;
        std::this_thread::sleep_until(next);
    };
    const auto until = [&](const std::function<bool()>& _done, int _maxFrames)
    {
        for (int i = 0; i < _maxFrames && !_done(); ++i)
            frame();
        return _done();
    };

    device.Connect();
    peer.Connect();
    if (!until([&] { return device.IsConnectedAndReady() && peer.IsConnectedAndReady(); }, 300))
        return std::fprintf(stderr, "online bench: cannot connect\n"), 1;
    RoomService::RoomOptions options;
    options.maxPlayers = 2;
    device.CreateRoom("bench", options);
    if (!until([&] { return device.InRoom(); }, 300))
        return std::fprintf(stderr, "online bench: no room\n"), 1;
    peer.JoinRoom("bench");
    if (!until([&] { return peer.InRoom() && device.CurrentRoom()->PlayerCount() == 2; }, 300))
        return std::fprintf(stderr, "online bench: the peer did not join\n"), 1;

    std::array<Engine::PlayerController*, 2> seats{};
    {
        const Runtime::World::AwakeBatch batch(world);
        Scenes::ComposedScene scene = Scenes::AddEngineRoot(world, Scenes::SystemSetUp::None);
        Scenes::AddRoomServiceRoot(scene, {});
        Scenes::VersusSceneSettings round = Scenes::VersusSettings(3, 3, 3, 2.0f);
        round.startingPlayerIndex = 1; // the other device's player is on turn and presses
        round.gameSettings.enablePlayerTurnTime = false;
        Scenes::AddRound(
            scene, round,
            {Scenes::Seat{Scenes::SeatKind::Network, {}}, Scenes::Seat{Scenes::SeatKind::Network, {}}});
        seats = scene.seats;
    }
    sceneBuilt = true;
    device.AddListener(probe);

    // The peer's networked player and its ready report, as the other device's round sends them.
    if (!until([&] { return PhotonNetwork::Instance()->FindView(1001) != nullptr; }, 300))
        return std::fprintf(stderr, "online bench: no networked player\n"), 1;
    const std::int32_t peerView = peer.Instantiate(Scenes::NetworkPlayerPrefabName, {});
    peer.Rpc(Scenes::TurnCycleViewId, "NotifyClientReady", RoomService::RpcTarget::MasterClient);
    if (!until(
            [&]
            {
                return Engine::PlayersTurnManager::Instance()->ActivePlayer() == seats[1] &&
                       Engine::PlayersTurnManager::Instance()->AllPlayersReady;
            },
            600))
        return std::fprintf(stderr, "online bench: the round did not start\n"), 1;

    std::uint64_t replayFrame = 0;
    Clock::time_point replayed{};
    Runtime::EventCallback<Engine::PlayerInputMouseDownEventArgs> onReplay(
        [&](Runtime::EventSender, Engine::PlayerInputMouseDownEventArgs&)
        {
            replayFrame = probe.frame;
            replayed = Clock::now();
        });
    seats[1]->MouseDownEvent.Subscribe(onReplay);

    std::vector<double> milliseconds;
    std::vector<double> framesFromPress;
    std::vector<double> framesFromArrival;
    const RoomService::Argument piece[] = {std::uint8_t{0}};
    for (int sample = 0; sample < Samples; ++sample)
    {
        replayFrame = 0;
        const std::uint64_t pressFrame = probe.frame;
        const auto pressed = Clock::now();
        peer.Rpc(peerView, "SelectGamePiece", RoomService::RpcTarget::Others, piece);
        if (!until([&] { return replayFrame != 0; }, 120))
            return std::fprintf(stderr, "online bench: press %d was not replayed\n", sample), 1;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(replayed - pressed).count());
        framesFromPress.push_back(static_cast<double>(replayFrame - pressFrame));
        framesFromArrival.push_back(static_cast<double>(replayFrame - probe.arrivalFrame));
        for (int i = 0; i < 3; ++i)
            frame(); // the replays' spacing, and the piece's select and unselect settle
    }
    seats[1]->MouseDownEvent.Unsubscribe(onReplay);
    device.RemoveListener(probe);

    std::printf("press -> replay over loopback, %d presses at 60 frames a second:\n", Samples);
    std::printf("  p50 %.2f ms (%.0f frames), p99 %.2f ms (%.0f frames) from the press\n",
                Percentile(milliseconds, 0.5), Percentile(framesFromPress, 0.5),
                Percentile(milliseconds, 0.99), Percentile(framesFromPress, 0.99));
    const double worstFromArrival = *std::max_element(framesFromArrival.begin(), framesFromArrival.end());
    std::printf("  p50 %.0f, p99 %.0f, worst %.0f frames from the relay's arrival\n",
                Percentile(framesFromArrival, 0.5), Percentile(framesFromArrival, 0.99), worstFromArrival);
    const bool met = worstFromArrival <= 1;
    std::printf("goal %s: every press replayed within one frame after its relay arrives\n",
                met ? "met" : "MISSED");
    PhotonNetwork::Uninstall();
    server.Stop();
    server.Join();
    return met ? 0 : 1;
}

} // namespace

int main()
{
    return Run();
}
