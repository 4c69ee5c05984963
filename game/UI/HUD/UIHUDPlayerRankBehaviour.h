#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Profile/IPlayerProfileManager.h"
#include "core/Engine/Profile/PlayerProfileRetrievedEventArgs.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabEventArgs.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

#include <string>

namespace Quorvel::Game::Tessik::UI
{

// One of the player's online statistics on the HUD (e.g. the wins the ranking counts): asked for when
// the scene starts online and whenever the profile has been retrieved again.
class UIHUDPlayerRankBehaviour : public Core::Engine::BehaviourBase
{
public:
    Runtime::Ref<Core::Engine::ControllerBase> uiController;
    Runtime::Ref<Runtime::TextLabel> rankValueText;
    std::string statsName;
    // Carries the profile manager whose retrievals refresh the value (optional).
    Runtime::Ref<Runtime::GameObject> playerProfileGameObject;
    Core::Engine::IPlayerProfileManager* playerProfileManager = nullptr;

    void Init() override {}

protected:
    void Awake() override;
    void Start() override;

private:
    void RequestStatistic();
    void HandlePlayerProfileRetrieved(Runtime::EventSender _sender,
                                      Core::Engine::PlayerProfileRetrievedEventArgs& _args);
    void HandlePlayerStatisticsRetrieved(Runtime::EventSender _sender,
                                         Core::Online::StatsPlayFabPlayerStatisticsRetrievedEventArgs& _args);
    bool TextIsActive() const { return rankValueText && rankValueText->Owner().ActiveInHierarchy(); }

    Runtime::EventHandler<Core::Engine::PlayerProfileRetrievedEventArgs>*
        playerProfileRetrievedEventHandlerToken = nullptr;
    Runtime::EventHandler<Core::Online::StatsPlayFabPlayerStatisticsRetrievedEventArgs>*
        playerStatisticsRetrievedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::UI
