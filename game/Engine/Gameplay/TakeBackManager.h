#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "game/Engine/Players/GameplayTurnEndedEventArgs.h"
#include "game/Engine/Players/GameplayTurnStartedEventArgs.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Vector3.h"

#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

class IGamePhase;
class LevelPropsTileData;
class PlayerController;
class PlayerPropsGamePieceController;

// Takes moves back in an offline round: one move when two people play, and when a person plays the
// computer, back to the person's own previous turn (the computer's reply and the person's move). The
// board, the players' move records and the board-state history then describe the round as finally
// played, and the person whose move was taken back is on turn again with a fresh turn time. A move is
// taken back only during play, on a person's turn before they set a piece moving, and within the
// phase it was made in (the last placement, which starts the sliding phase, stays).
class TakeBackManager : public Core::Engine::ManagerBaseSingleton<TakeBackManager>
{
public:
    // The seats a person plays on this device; set by the scene.
    std::vector<Runtime::Ref<PlayerController>> people;

    TakeBackManager();
    TakeBackManager(const TakeBackManager&) = delete;

    bool CanTakeBack() const;
    // Does nothing unless CanTakeBack.
    void TakeBack();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct PieceAtTurnStart
    {
        Runtime::Ref<PlayerPropsGamePieceController> piece;
        LevelPropsTileData* tile = nullptr;
        Runtime::Vector3 localPosition;
    };
    struct Move
    {
        Runtime::Ref<PlayerController> mover;
        PieceAtTurnStart from;
        const IGamePhase* phase = nullptr;
    };

    bool IsPerson(const PlayerController* _player) const;
    // How many moves, from the last, go back to a person's move; 0 when none may be taken back.
    std::size_t MovesToTakeBack() const;
    void Undo(const Move& _move);
    void HandleTurnStarted(Runtime::EventSender _sender, GameplayTurnStartedEventArgs& _args);
    void HandleTurnEnded(Runtime::EventSender _sender, GameplayTurnEndedEventArgs& _args);

    std::vector<PieceAtTurnStart> atTurnStart;
    std::vector<Move> moves;
    // Immediate, not deferred: the pieces are seen as they stand when the turn starts and ends.
    Runtime::EventCallback<GameplayTurnStartedEventArgs> turnStarted;
    Runtime::EventCallback<GameplayTurnEndedEventArgs> turnEnded;
    bool subscribed = false;
};

} // namespace Quorvel::Game::Tessik::Engine
