/*
 * Adds the objects a round needs when a seat is played over the network. One branch under the
 * scene root holds the game manager, the controller and the player template with its manager. The
 * turn cycle goes on the caller's players object, and a reference to it goes back to the caller.
 */
#include "scenes/parts/NetworkSeat.h"

#include "core/Online/Multiplayer/Photon/Matchmaking/MultiplayerPhotonGameManager.h"
#include "core/Online/Multiplayer/Photon/PhotonView.h"
#include "game/Online/Multiplayer/MultiplayerPlayerController.h"
#include "game/Online/Multiplayer/MultiplayerPlayerInputManager.h"
#include "game/Online/Multiplayer/MultiplayerPlayerInstantiateBehaviour.h"
#include "game/Online/Multiplayer/MultiplayerPlayerManager.h"
#include "game/Online/Multiplayer/MultiplayerPlayersTurnManager.h"
#include "scenes/parts/RoomServiceRoot.h"

namespace Quorvel::Game::Tessik::Scenes
{

using namespace Online::Multiplayer;

Engine::PlayersTurnManager& AddNetworkTurnCycle(ComposedScene& _scene, Runtime::GameObject& _players)
{
    Runtime::GameObject& network = _scene.root.CreateChild("Network");
    network.AddComponent<Core::Online::Multiplayer::MultiplayerPhotonGameManager>();
    _scene.AddRegistered<MultiplayerPlayerController>(network);

    // Inactive: only its copies, made by the room service, come to life.
    Runtime::GameObject& networkPlayer = network.CreateChild(NetworkPlayerPrefabName);
    // Switched off before its components are added, so none of them joins an active object.
    networkPlayer.SetActive(false);
    networkPlayer.AddComponent<Core::Online::Multiplayer::PhotonView>();
    networkPlayer.AddComponent<MultiplayerPlayerInstantiateBehaviour>();
    networkPlayer.AddComponent<MultiplayerPlayerInputManager>();
    network.AddComponent<MultiplayerPlayerManager>().networkPayer = &networkPlayer;

    // The fixed ID 2 stays clear of the 998 used for level loading.
    _players.AddComponent<Core::Online::Multiplayer::PhotonView>().viewID = TurnCycleViewId;
    return _scene.AddRegistered<MultiplayerPlayersTurnManager>(_players);
}

} // namespace Quorvel::Game::Tessik::Scenes
