/*
 * Turns two game events into one-shot sounds on the object's audio source. Awake finds the source
 * and subscribes to the end of the game state and to illegal moves; each handler then picks a clip
 * and passes it to Play. A null clip stands for silence, so the choice of sound and the playing of
 * it stay separate.
 */
#include "game/Engine/Audio/RoundSfxManager.h"

#include "core/Engine/GameState/GameStateController.h"
#include "game/Engine/Gameplay/EndGame/EndGameBase.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/ClipSynthesizer.h"
#include "runtime/object/GameObject.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Engine
{

Runtime::AudioClipPtr RoundSfxManager::EndSound(const Core::Engine::IEndGame& _end,
                                                const std::vector<Runtime::Ref<PlayerController>>& _people)
{
    // The cast gives null for an end of another type, which is then treated like an end without a
    // winner: no sound.
    const auto* end = dynamic_cast<const EndGameBase*>(&_end);
    const PlayerController* winner = end ? end->Player.Get() : nullptr;
    // Without a person known to sit here (a networked round) a win cannot be told from a loss.
    if (winner == nullptr || _people.empty())
    {
        return nullptr;
    }
    // With two people seated, a win by either matches; with one, a win by the other seat does not,
    // and gives the loss sound.
    const bool personWon =
        std::ranges::any_of(_people, [&](const auto& _person) { return _person.Get() == winner; });
    return personWon ? Runtime::ClipSynthesizer::Win() : Runtime::ClipSynthesizer::Loss();
}

void RoundSfxManager::Awake()
{
    ManagerBase::Awake();
    audioSource = GetComponent<Runtime::AudioSource>();
    auto& gameState = Core::Engine::GameStateController::Required();
    DeferedEventQueueManagerRef().Subscribe(gameState, gameState.GameStateEndedEvent, this,
                                            &RoundSfxManager::HandleGameStateEnded);
    auto& gameplay = GameplayController::Required();
    DeferedEventQueueManagerRef().Subscribe(gameplay, gameplay.IllegalMoveEvent, this,
                                            &RoundSfxManager::HandleIllegalMove);
}

void RoundSfxManager::HandleGameStateEnded(Runtime::EventSender, Core::Engine::GameStateEndedEventArgs& _args)
{
    if (const auto& end = _args.EndGame())
    {
        Play(EndSound(*end, people));
    }
}

void RoundSfxManager::HandleIllegalMove(Runtime::EventSender, IllegalMoveEventArgs&)
{
    Play(Runtime::ClipSynthesizer::Illegal());
}

void RoundSfxManager::Play(const Runtime::AudioClipPtr& _clip)
{
    // The object may have no source, and EndSound may return no clip; both cases are skipped here
    // so that the handlers need no test.
    if (auto* source = audioSource.Get(); source != nullptr && _clip)
    {
        source->PlayOneShot(_clip);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
