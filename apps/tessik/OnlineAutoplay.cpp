/*
 * Plays an online game from the lobby on without a person at the controls. The component outlives
 * scene loads, and HandleSceneLoaded gives the seat to the computer and adds an AutoplayReport
 * when a scene holds a round. PressLan is tried at each scene load and in each Update until it has
 * pressed once. Update also watches for a lost connection and sets the static failed, which
 * RunGame reads for its exit code.
 */
#include "apps/tessik/OnlineAutoplay.h"

#include "apps/tessik/AutoplayReport.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/UI-Online/UIMultiplayerLanLobbyBehaviour.h"
#include "game/Engine/AI/AISettings.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerOneManager.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"
#include "scenes/ComputerScene.h"

#include <cstdio>
#include <string>

namespace Tessik
{

using namespace Quorvel::Game::Tessik;
using Quorvel::Core::Online::Multiplayer::PhotonNetwork;

void OnlineAutoplay::Awake()
{
    World().DontDestroyOnLoad(Owner());
    World().Scenes().SceneLoadedEvent.Subscribe(sceneLoaded);
    // The active scene was loaded before the subscription, so no event will come for it and it is
    // handled directly.
    HandleSceneLoaded(World().Scenes().ActiveScene());
}

void OnlineAutoplay::OnDestroy()
{
    World().Scenes().SceneLoadedEvent.Unsubscribe(sceneLoaded);
}

void OnlineAutoplay::Update()
{
    // Comes before the check below, so a press made in this frame already ends the waiting.
    PressLan();
    // A connection that ended with a reason outside a round (a round shows its notice and goes on to
    // its end or the lobby), and no local-network game still to look for: nothing more will happen.
    const auto* network = PhotonNetwork::Instance();
    const bool waiting = !lan.empty() && !lanPressed;
    // Testing failed keeps the message to a single line if further frames run after the quit
    // request.
    if (network == nullptr || failed || waiting || Engine::PlayersTurnManager::Instance() != nullptr ||
        network->LastDisconnectReason().empty() ||
        PhotonNetwork::Client()->State() !=
            Quorvel::Core::Online::Multiplayer::RoomService::ClientState::Disconnected)
    {
        return;
    }
    std::fprintf(stderr, "tessik: online autoplay stopped: %s\n",
                 std::string(network->LastDisconnectReason()).c_str());
    failed = true;
    World().RequestQuit();
}

void OnlineAutoplay::PressLan()
{
    auto* lobby = World().FindObjectOfType<Quorvel::Core::UIOnline::UIMultiplayerLanLobbyBehaviour>();
    auto* network = PhotonNetwork::Instance();
    if (lan.empty() || lanPressed || lobby == nullptr || network == nullptr)
    {
        return;
    }
    Quorvel::Core::Online::Multiplayer::LanPlay& play = network->Lan();
    if (lan == "host")
    {
        lobby->Host();
        for (const auto& address : play.HostingAddresses())
        {
            std::printf("lan: hosting on %s\n", address.ToString().c_str());
        }
    }
    else if (lan == "found")
    {
        const auto& games = play.HostedGames().Games();
        if (games.empty())
        {
            // No game has been heard yet. lanPressed stays false, so the next frame tries again.
            return;
        }
        std::printf("lan: joining %s at %s\n", games.front().hostName.c_str(),
                    games.front().address.ToString().c_str());
        // Index 0 is the game just printed from games.front().
        lobby->JoinHostedGame(0);
    }
    else if (auto* field = lobby->addressField.Get())
    {
        field->Text(lan);
        lobby->JoinTypedAddress();
    }
    lanPressed = true;
    std::fflush(stdout);
}

void OnlineAutoplay::HandleSceneLoaded(const Runtime::Scene& _scene)
{
    std::printf("scene: %s\n", _scene.name.c_str());
    std::fflush(stdout);
    PressLan();
    const auto* playerOne = Engine::PlayerOneManager::Instance();
    // Lobby scenes have no turn manager and stop here, so only a round gets a computer player and
    // a report.
    if (Engine::PlayersTurnManager::Instance() == nullptr || playerOne == nullptr)
    {
        return;
    }
    auto* seat = dynamic_cast<Engine::PlayerController*>(playerOne->GetController());
    if (seat != nullptr)
    {
        Scenes::HandSeatToComputer(World(), *seat, Engine::AISettings{});
        World().CreateGameObject("Autoplay").AddComponent<AutoplayReport>();
    }
}

} // namespace Tessik
