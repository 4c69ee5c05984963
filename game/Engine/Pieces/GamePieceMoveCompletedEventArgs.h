/*
 * Carries the player and the piece of a finished move to the handlers of the arrival event. The
 * owner is handed to the base at construction, and both setters pass their caller to CheckOwner
 * before they write. The motion behaviour builds one instance per piece in Awake and raises that
 * same instance at each arrival.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;
// Only declared here, because the piece controller's header includes this one.
class PlayerPropsGamePieceController;

// A piece arrived at its destination; the arrival ends the mover's turn.
class GamePieceMoveCompletedEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    // Inside the class the getters' names hide the controller types of the same name, so the types
    // are written with Engine:: in front.
    explicit GamePieceMoveCompletedEventArgs(
        Core::CoreSystem::ObjectReference _owner,
        Runtime::Ref<Engine::PlayerController> _playerController = nullptr,
        Runtime::Ref<Engine::PlayerPropsGamePieceController> _playerPropsGamePieceController = nullptr)
        : MutableEventArgs(_owner), playerController(_playerController),
          playerPropsGamePieceController(_playerPropsGamePieceController)
    {
    }

    // The mover.
    Engine::PlayerController* PlayerController() const { return playerController.Get(); }
    Engine::PlayerPropsGamePieceController* PlayerPropsGamePieceController() const
    {
        return playerPropsGamePieceController.Get();
    }

    void SetPlayerController(Core::CoreSystem::ObjectReference _caller,
                             Runtime::Ref<Engine::PlayerController> _playerController)
    {
        CheckOwner(_caller);
        playerController = _playerController;
    }
    void SetPlayerPropsGamePieceController(
        Core::CoreSystem::ObjectReference _caller,
        Runtime::Ref<Engine::PlayerPropsGamePieceController> _playerPropsGamePieceController)
    {
        CheckOwner(_caller);
        playerPropsGamePieceController = _playerPropsGamePieceController;
    }

private:
    Runtime::Ref<Engine::PlayerController> playerController;
    Runtime::Ref<Engine::PlayerPropsGamePieceController> playerPropsGamePieceController;
};

} // namespace Quorvel::Game::Tessik::Engine
