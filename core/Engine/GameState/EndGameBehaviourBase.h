#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Engine/GameState/EndGameController.h"
#include "core/Engine/GameState/EndGameTriggeredEventArgs.h"
#include "core/Engine/GameState/IEndGameBehaviour.h"
#include "runtime/object/GameObject.h"

#include <optional>

namespace Quorvel::Core::Engine
{

// The base of a component that detects the end of a game. It is a behaviour of the EndGameController,
// so it runs only while the game is Started. To announce an end it fills endGameTriggeredEventArgs
// (made in InitEventArgs, with itself as owner) and calls EndGameController::EndGameTriggered.
template <class T> class EndGameBehaviourBase : public BehaviourBaseSingleton<T>, public IEndGameBehaviour
{
public:
    // Deactivates the scene object and stops the per-frame calls.
    void DisableBehaviour() override
    {
        this->Owner().SetActive(false);
        this->DisableUpdate();
    }

protected:
    void OnSingletonAwake() override
    {
        this->AttachToController(EndGameController::Instance());
        InitEventArgs();
    }
    virtual void InitEventArgs() {}

    std::optional<EndGameTriggeredEventArgs> endGameTriggeredEventArgs;
};

} // namespace Quorvel::Core::Engine
