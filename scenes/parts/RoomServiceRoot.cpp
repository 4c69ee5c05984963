/*
 * Creates the objects that log in to the room service, find a room and load the level. Most hang
 * under a RoomService object in the scene; the PhotonManager, which receives the configuration,
 * stands on its own in the world, outside that tree.
 */
#include "scenes/parts/RoomServiceRoot.h"

#include "core/Online/Multiplayer/Photon/Login/PhotonLoginBehaviour.h"
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonLoadLevelBehaviour.h"
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonMatchMakingBehaviour.h"
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonPlayerRoomBehaviour.h"
#include "core/Online/Multiplayer/Photon/MultiplayerCommonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonView.h"

namespace Quorvel::Game::Tessik::Scenes
{

using namespace Core::Online::Multiplayer;

void AddRoomServiceRoot(ComposedScene& _scene, const PhotonConfig& _config)
{
    Runtime::GameObject& root = _scene.root.CreateChild("RoomService");

    _scene.AddRegistered<PhotonController>(root);
    _scene.AddRegistered<MultiplayerCommonManager>(root);
    // A root object of its own: it survives the scene loads of the online flow.
    _scene.world.CreateGameObject("PhotonManager").AddComponent<PhotonManager>().config = _config;
    root.CreateChild("Login").AddComponent<PhotonLoginBehaviour>();
    root.CreateChild("MatchMaking").AddComponent<PhotonMatchMakingBehaviour>();
    root.CreateChild("PlayerRoom").AddComponent<PhotonPlayerRoomBehaviour>();
    Runtime::GameObject& loadLevel = root.CreateChild("LoadLevel");
    // The ID is a constant, so every client that builds this scene gives the object the same one,
    // as matching views across the network requires; 998 also stays below the instantiated range
    // from 1001.
    loadLevel.AddComponent<PhotonView>().viewID = LoadLevelViewId;
    loadLevel.AddComponent<PhotonLoadLevelBehaviour>();
}

} // namespace Quorvel::Game::Tessik::Scenes
