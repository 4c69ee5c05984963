/*
 * Gives player one the display name from the player-one profile. Waking subscribes to the profile
 * controller's retrieved event, and the handler later copies the name into the player's metadata.
 * Until that happens, or without a profile manager, the metadata keeps the name it already had.
 */
#include "game/Engine/Players/PlayerOneManager.h"

#include "core/Engine/Profile/PlayerOneProfileManager.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerOneManager::OnSingletonAwake()
{
    PlayerManagerBase::OnSingletonAwake();
    auto* profileManager = Core::Engine::PlayerOneProfileManager::Instance();
    if (profileManager == nullptr)
    {
        return; // a scene without the online root: the name stays the scene's
    }
    // A profile manager may have no controller; then nothing is subscribed, but the manager is
    // still handed to the base below.
    if (auto* controller = profileManager->PlayerProfileController())
    {
        playerProfileRetrievedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->PlayerProfileRetrievedEvent,
            [this](Runtime::EventSender _sender, Core::Engine::PlayerProfileRetrievedEventArgs& _args)
            { HandlePlayerProfileRetrieved(_sender, _args); });
    }
    PlayerProfileManager(profileManager);
}

void PlayerOneManager::HandlePlayerProfileRetrieved(Runtime::EventSender,
                                                    Core::Engine::PlayerProfileRetrievedEventArgs& _args)
{
    // The event can come without a profile, or when the player or its metadata is missing; in each
    // case the current name stays.
    if (auto* player = playerController.Get(); player && player->MetaData() && _args.PlayerProfile())
    {
        player->MetaData()->playerName = _args.PlayerProfile()->DisplayName;
    }
}

} // namespace Quorvel::Game::Tessik::Engine
