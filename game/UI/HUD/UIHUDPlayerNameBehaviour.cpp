/*
 * Fills a player's name label from several sources, where the latest write wins. Awake subscribes
 * to profile retrievals and to names synced over the network. Start then writes a first name, from
 * the profile when online and from the player's metadata otherwise. Both reach the profile through
 * ProfileManager, so one flag and one set of null checks decide whether it is used.
 */
#include "game/UI/HUD/UIHUDPlayerNameBehaviour.h"

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "core/Engine/Profile/IPlayerProfileManager.h"
#include "core/Engine/Profile/PlayerProfileController.h"
#include "core/Online/Common/OnlineManager.h"
#include "game/Engine/Players/PlayerMetaData.h"

namespace Quorvel::Game::Tessik::UI
{

void UIHUDPlayerNameBehaviour::Awake()
{
    AttachToController(uiController.Get());
    // Decided once: switching showsProfileName on after Awake does not add this subscription.
    if (auto* profiles = ProfileManager())
    {
        if (auto* controller = profiles->PlayerProfileController())
        {
            playerProfileRetrievedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
                *controller, controller->PlayerProfileRetrievedEvent,
                [this](Runtime::EventSender _sender, Core::Engine::PlayerProfileRetrievedEventArgs& _args)
                { HandlePlayerProfileRetrieved(_sender, _args); });
        }
    }
    if (auto* player = playerController.Get())
    {
        playerNameNetSysncEventHandlerToken =
            &DeferedEventQueueManagerRef().Subscribe(*player, player->PlayerNameNetSyncEvent, this,
                                                     &UIHUDPlayerNameBehaviour::HandlePlayerNameNetSync);
    }
}

void UIHUDPlayerNameBehaviour::Start()
{
    const auto* player = playerController.Get();
    if (!nameText || !player)
    {
        return;
    }
    const auto* online = Core::Online::OnlineManager::Instance();
    const auto* profiles = ProfileManager();
    // An empty display name falls through to the metadata name, so a profile without a name does
    // not blank the label here.
    if (online && online->IsOnline() && profiles && profiles->PlayerProfile() &&
        !profiles->PlayerProfile()->DisplayName.empty())
    {
        nameText->Text(profiles->PlayerProfile()->DisplayName);
    }
    else if (player->MetaData())
    {
        nameText->Text(player->MetaData()->playerName);
    }
}

Core::Engine::IPlayerProfileManager* UIHUDPlayerNameBehaviour::ProfileManager() const
{
    const auto* player = playerController.Get();
    // Null when showsProfileName is off or the player or its manager is missing; callers take null
    // to mean there is no profile to show.
    return showsProfileName && player && player->PlayerManager()
               ? player->PlayerManager()->PlayerProfileManager()
               : nullptr;
}

void UIHUDPlayerNameBehaviour::HandlePlayerProfileRetrieved(
    Runtime::EventSender, Core::Engine::PlayerProfileRetrievedEventArgs& _args)
{
    if (nameText && _args.PlayerProfile())
    {
        nameText->Text(_args.PlayerProfile()->DisplayName);
    }
}

void UIHUDPlayerNameBehaviour::HandlePlayerNameNetSync(Runtime::EventSender,
                                                       Engine::PlayerNameNetSyncEventArgs& _args)
{
    if (nameText)
    {
        nameText->Text(_args.Name);
    }
}

} // namespace Quorvel::Game::Tessik::UI
