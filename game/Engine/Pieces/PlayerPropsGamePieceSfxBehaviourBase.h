#pragma once

#include "game/Engine/Pieces/PlayerPropsGamePieceBehaviourBase.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventHandler.h"

#include <memory>

namespace Quorvel::Game::Tessik::Engine
{

// Plays its clip once, on the audio source of its own scene object, each time the piece raises one
// event. A one-shot: it does not cut a sound that is still playing.
template <class TArgs, Runtime::Event<TArgs> PlayerPropsGamePieceController::*TEvent>
class PlayerPropsGamePieceSfxBehaviourBase : public PlayerPropsGamePieceBehaviourBase
{
public:
    Runtime::AudioClipPtr soundSfx;

    void Init() override {}

protected:
    void Awake() override
    {
        AttachToController(gamePieceController.Get());
        audioSource = this->template GetComponent<Runtime::AudioSource>();
        eventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *gamePieceController, (*gamePieceController).*TEvent, this,
            &PlayerPropsGamePieceSfxBehaviourBase::HandleEvent);
    }

private:
    void HandleEvent(Runtime::EventSender, TArgs&)
    {
        if (audioSource && soundSfx)
        {
            audioSource->PlayOneShot(soundSfx);
        }
    }

    Runtime::Ref<Runtime::AudioSource> audioSource;
    Runtime::EventHandler<TArgs>* eventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
