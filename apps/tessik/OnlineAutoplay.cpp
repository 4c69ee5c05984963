#include "apps/tessik/OnlineAutoplay.h"

#include "apps/tessik/AutoplayReport.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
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
    HandleSceneLoaded(World().Scenes().ActiveScene());
}

void OnlineAutoplay::OnDestroy()
{
    World().Scenes().SceneLoadedEvent.Unsubscribe(sceneLoaded);
}

void OnlineAutoplay::Update()
{
    // A connection that ended with a reason before any room was reached: nothing more will happen.
    const auto* network = PhotonNetwork::Instance();
    if (network == nullptr || failed || network->LastDisconnectReason().empty() ||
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

void OnlineAutoplay::HandleSceneLoaded(const Runtime::Scene& _scene)
{
    std::printf("scene: %s\n", _scene.name.c_str());
    std::fflush(stdout);
    const auto* playerOne = Engine::PlayerOneManager::Instance();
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
