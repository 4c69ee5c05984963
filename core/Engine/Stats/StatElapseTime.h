#pragma once

#include "core/Engine/GameState/GameStateChangedEventArgs.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/Stats/StatKind.h"
#include "core/System/Timers/ElapseTimer.h"
#include "core/System/Timers/ElapseTimerUpdatedEventArgs.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Ref.h"

#include <memory>

namespace Quorvel::Core::Engine
{

// Whole seconds of play, counted in real time from the first frame (so a pause keeps counting)
// until the game state becomes Ended.
class StatElapseTime : public StatKind<StatElapseTime>
{
public:
    StatElapseTime();

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleElapseTimerUpated(Runtime::EventSender _sender,
                                 CoreSystem::ElapseTimerUpdatedEventArgs& _args);
    void HandleGameStateChanged(Runtime::EventSender _sender, GameStateChangedEventArgs& _args);

    Runtime::Ref<GameStateController> gameStateController;
    std::unique_ptr<CoreSystem::ElapseTimer> elapseTimer;
    Runtime::EventHandler<GameStateChangedEventArgs>* gameStateChangedEventHandlerToken = nullptr;
    Runtime::EventCallback<CoreSystem::ElapseTimerUpdatedEventArgs> elapseTimerUpatedHandler;
};

} // namespace Quorvel::Core::Engine
