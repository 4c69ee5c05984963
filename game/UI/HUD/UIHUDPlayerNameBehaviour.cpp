#include "game/UI/HUD/UIHUDPlayerNameBehaviour.h"

#include "game/Engine/Players/PlayerMetaData.h"

namespace Quorvel::Game::Tessik::UI
{

void UIHUDPlayerNameBehaviour::Awake()
{
    AttachToController(uiController.Get());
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
    if (nameText && player && player->MetaData())
    {
        nameText->Text(player->MetaData()->playerName);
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
