/*
 * Registers the player template as a prefab when the singleton awakes and instantiates it through
 * the network at the first frame, at player one's position. Registration has to come first,
 * because both steps refer to the template by its name.
 */
#include "game/Online/Multiplayer/MultiplayerPlayerManager.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "game/Engine/Players/PlayerOneManager.h"

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

using Core::Online::Multiplayer::PhotonNetwork;

void MultiplayerPlayerManager::OnSingletonAwake()
{
    AttachToController(Core::Online::Multiplayer::PhotonController::Instance());
    // Known before the room's held messages are delivered, which may already name the other's copy.
    if (auto* network = PhotonNetwork::Instance(); network != nullptr && networkPayer)
    {
        network->RegisterPrefab(networkPayer->Name(), *networkPayer);
    }
}

void MultiplayerPlayerManager::Start()
{
    auto* network = PhotonNetwork::Instance();
    const auto* playerOne = Engine::PlayerOneManager::Instance();
    if (network != nullptr && network->RoomClient().IsConnectedAndReady() && networkPayer &&
        playerOne != nullptr)
    {
        network->Instantiate(networkPayer->Name(), playerOne->Owner().Transform().Position());
    }
    if (networkPayer)
    {
        // Done after Instantiate and also when there is no ready connection, so the template
        // itself stays out of play either way.
        networkPayer->SetActive(false);
    }
}

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
