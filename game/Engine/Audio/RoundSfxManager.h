#pragma once

#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "core/Engine/GameState/IEndGame.h"
#include "game/Engine/Input/IllegalMoveEventArgs.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/object/Ref.h"

#include <vector>

namespace Runtime
{
class AudioSource;
}

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// The round's own sounds, through the AudioSource on its object (on the effects mixer): a win when a
// person on this device wins (either of two people), a loss when the computer beats the person, and a
// buzz for a press that moves nothing.
class RoundSfxManager : public Core::Engine::ManagerBase
{
public:
    // The seats a person plays on this device; set by the scene.
    std::vector<Runtime::Ref<PlayerController>> people;

    // The sound for the end of a round: the win, the loss, or none when no seat won or no seat is
    // known to be a person's.
    static Runtime::AudioClipPtr EndSound(const Core::Engine::IEndGame& _end,
                                          const std::vector<Runtime::Ref<PlayerController>>& _people);

protected:
    void Awake() override;

private:
    void HandleGameStateEnded(Runtime::EventSender _sender, Core::Engine::GameStateEndedEventArgs& _args);
    void HandleIllegalMove(Runtime::EventSender _sender, IllegalMoveEventArgs& _args);
    void Play(const Runtime::AudioClipPtr& _clip);

    Runtime::Ref<Runtime::AudioSource> audioSource;
};

} // namespace Quorvel::Game::Tessik::Engine
