#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Profile/PlayerProfileRetrievedEventArgs.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerNameNetSyncEventArgs.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Game::Tessik::UI
{

// A player's name on the HUD: the online profile's name, the name set in the scene, or the one a
// networked peer sends. Two people on one device keep the names they chose: the profile's is not shown.
class UIHUDPlayerNameBehaviour : public Core::Engine::BehaviourBase
{
public:
    Runtime::Ref<Core::Engine::ControllerBase> uiController;
    Runtime::Ref<Engine::PlayerController> playerController;
    Runtime::Ref<Runtime::TextLabel> nameText;
    bool showsProfileName = true;

    void Init() override {}

protected:
    void Awake() override;
    void Start() override;

private:
    void HandlePlayerProfileRetrieved(Runtime::EventSender _sender,
                                      Core::Engine::PlayerProfileRetrievedEventArgs& _args);
    void HandlePlayerNameNetSync(Runtime::EventSender _sender, Engine::PlayerNameNetSyncEventArgs& _args);
    Core::Engine::IPlayerProfileManager* ProfileManager() const;

    Runtime::EventHandler<Core::Engine::PlayerProfileRetrievedEventArgs>*
        playerProfileRetrievedEventHandlerToken = nullptr;
    Runtime::EventHandler<Engine::PlayerNameNetSyncEventArgs>* playerNameNetSysncEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::UI
