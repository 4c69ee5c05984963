#include "core/Online/Multiplayer/Photon/Matchmaking/MultiplayerPhotonGameManager.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"

namespace Quorvel::Core::Online::Multiplayer
{

void MultiplayerPhotonGameManager::OnSingletonAwake()
{
    AttachToController(PhotonController::Instance());
    // Hooked to the master's load request rather than to the unload itself: a DestroyAll sent after
    // the load would reach the other devices behind the new scene's objects and remove those too.
    if (auto* network = PhotonNetwork::Instance())
    {
        network->LevelLoadingEvent.Subscribe(levelLoading);
        subscribed = true;
    }
}

void MultiplayerPhotonGameManager::OnDestroy()
{
    if (auto* network = PhotonNetwork::Instance(); network != nullptr && subscribed)
    {
        network->LevelLoadingEvent.Unsubscribe(levelLoading);
    }
    PhotonBehaviourBase::OnDestroy();
}

void MultiplayerPhotonGameManager::HandleSceneUnloaded()
{
    auto* client = PhotonNetwork::Client();
    if (client != nullptr && client->IsMasterClient())
    {
        client->DestroyAll();
    }
    if (auto* network = PhotonNetwork::Instance())
    {
        network->LevelLoadingEvent.Unsubscribe(levelLoading);
        subscribed = false;
    }
}

} // namespace Quorvel::Core::Online::Multiplayer
