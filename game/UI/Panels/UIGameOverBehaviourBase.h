#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "core/Engine/GameState/IEndGame.h"
#include "core/Engine/Stats/StatElapseTime.h"
#include "core/Online/Profile/OnlinePlayerProfileEventArgs.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabEventArgs.h"
#include "game/UI/Panels/UIGameOverController.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/TextLabel.h"

#include <memory>
#include <string>

namespace Quorvel::Game::Tessik::UI
{

// A game-over panel: hidden from its first frame until the game ends, then filled and shown for the
// rest of the scene. Once the game's online statistics are stored it has the profile and player data
// fetched again, so every screen shows the new values; the level text shows the fresh player level.
class UIGameOverBehaviourBase : public Core::Engine::BehaviourBase
{
public:
    Runtime::Ref<UIGameOverController> gameOverController;
    Runtime::Ref<Runtime::TextLabel> textGameTime;
    Runtime::Ref<Runtime::TextLabel> textScore;
    Runtime::Ref<Runtime::TextLabel> textPlayerDataPlayerLevel;
    std::string playerDataPlayerLevelName;
    int leaderboardRetrievalWaitTime = 1;

    void Init() override {}

protected:
    void Awake() override;
    void Start() override;
    virtual void SetUpStats();
    virtual void SubscribeToEvents();
    virtual void UpdateTextElements();
    virtual void HandleGameStateEnded(Runtime::EventSender _sender,
                                      Core::Engine::GameStateEndedEventArgs& _args);
    virtual void HandleOnlinePlayerDataRetrieved(Runtime::EventSender _sender,
                                                 Core::Online::OnlinePlayerDataRetrievedEventArgs& _args);

    Runtime::Ref<Runtime::Canvas> baseCanvas;
    Runtime::Ref<Core::Engine::StatElapseTime> playerOneStatElapseTime;
    std::shared_ptr<const Core::Engine::IEndGame> endGame;

private:
    void HandleGameOverServerUpdated(Runtime::EventSender _sender,
                                     Core::Online::StatsPlayFabGameOverServerUpdatedEventArgs& _args);
    void HandleOnlinePlayerProfileRetrieved(Runtime::EventSender,
                                            Core::Online::OnlinePlayerProfileRetrievedEventArgs&)
    {
    }

    Runtime::EventHandler<Core::Engine::GameStateEndedEventArgs>* gameStateEndedEventHandlerToken = nullptr;
    Runtime::EventHandler<Core::Online::StatsPlayFabGameOverServerUpdatedEventArgs>*
        gameOverServerUpdatedEventHandlerToken = nullptr;
    Runtime::EventHandler<Core::Online::OnlinePlayerDataRetrievedEventArgs>*
        onlinePlayerDataRetrievedEventHandlerToken = nullptr;
    Runtime::EventHandler<Core::Online::OnlinePlayerProfileRetrievedEventArgs>*
        onlinePlayerProfileRetrievedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::UI
