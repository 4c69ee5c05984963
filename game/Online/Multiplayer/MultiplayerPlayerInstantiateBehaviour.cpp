/*
 * Ties a networked player object to a local player, chosen by who owns its view, and puts that
 * player's subtree under it. Awake finds the manager and controller, which the later steps need
 * and without which they do nothing. OnPhotonInstantiate then announces the controller with its
 * view id, Start moves the subtree and passes on the nickname, and OnPhotonDestroy reverses the
 * move.
 */
#include "game/Online/Multiplayer/MultiplayerPlayerInstantiateBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonView.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayerNameNetSyncEventArgs.h"
#include "game/Engine/Players/PlayerOneManager.h"
#include "game/Engine/Players/PlayerTwoManager.h"
#include "game/Online/Multiplayer/MultiplayerPlayerController.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

void MultiplayerPlayerInstantiateBehaviour::Awake()
{
    const auto* view = GetPhotonView();
    // The same networked object is player one on its owner's device and player two on the other. A
    // missing view counts as not owned.
    if (view != nullptr && view->IsMine())
    {
        playerManager = Engine::PlayerOneManager::Instance();
    }
    else
    {
        playerManager = Engine::PlayerTwoManager::Instance();
    }
    if (playerManager == nullptr)
    {
        return;
    }
    playerController = dynamic_cast<Engine::PlayerController*>(playerManager->GetController());
    AttachToController(playerController.Get());
}

void MultiplayerPlayerInstantiateBehaviour::OnPhotonInstantiate()
{
    auto* controller = MultiplayerPlayerController::Instance();
    const auto* view = GetPhotonView();
    if (controller == nullptr || view == nullptr || !playerController)
    {
        return;
    }
    MultiplayerPlayerInstantiatedEventArgs args(playerController, view->ViewID());
    controller->PlayerInstantiated(this, args);
}

void MultiplayerPlayerInstantiateBehaviour::OnPhotonDestroy()
{
    if (playerManager == nullptr || !playerController)
    {
        return;
    }
    Runtime::GameObject& playerObject = *playerManager->GetGameObject();
    // A subtree that Start never moved, or that has since gone to another parent, stays where it
    // is.
    if (playerObject.Parent() == &Owner())
    {
        playerObject.SetParent(Owner().Parent());
    }
}

void MultiplayerPlayerInstantiateBehaviour::Start()
{
    if (playerManager == nullptr || !playerController)
    {
        return;
    }
    Runtime::GameObject& playerObject = *playerManager->GetGameObject();
    // The order keeps the player in place: this object first takes the player's position and
    // parent, and only then becomes its parent.
    Owner().Transform().Position(playerObject.Transform().Position());
    Owner().SetParent(playerObject.Parent());
    playerObject.SetParent(&Owner());
    playerObject.Transform().LocalPosition({});

    std::string nickName = GetPhotonView()->OwnerNickName();
    playerController->MetaData()->PlayerName(nickName);
    Engine::PlayerNameNetSyncEventArgs args(std::move(nickName));
    playerController->PlayerNameNetSync(this, args);
}

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
