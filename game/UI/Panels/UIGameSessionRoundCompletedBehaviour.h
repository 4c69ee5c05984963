#pragma once

#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "core/System/Scene/Menu/UIGameTimedMenuBehaviour.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

#include <string>

namespace Quorvel::Game::Tessik::UI
{

// A session round's result: shown for activeTime seconds after the round ends, then it loads
// SceneName (the next round) by itself.
class UIGameSessionRoundCompletedBehaviour : public Core::UI::UIGameTimedMenuBehaviour
{
public:
    Runtime::Ref<Runtime::TextLabel> textGameTime;
    Runtime::Ref<Runtime::TextLabel> textWinner;
    Runtime::Ref<Runtime::TextLabel> textWinnerAlignmentType;
    Runtime::Ref<Runtime::TextLabel> moveCountText;
    std::string SceneName;

protected:
    void Awake() override;
    void Start() override;
    void HandleActiveTimeTimerCompleted(Runtime::EventSender _sender,
                                        Core::CoreSystem::CountDownTimerCompletedEventArgs& _args) override;

private:
    void HandleGameStateEnded(Runtime::EventSender _sender, Core::Engine::GameStateEndedEventArgs& _args);

    Runtime::EventHandler<Core::Engine::GameStateEndedEventArgs>* gameStateEndedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::UI
