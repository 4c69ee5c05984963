/*
 * Passes a selected piece, and the player object that selected it, to the handlers of the event.
 * PlayerSelectionBehaviour stores Selected() as its player's current piece, so the piece set here
 * is the one a later tile press moves. The piece's own tint handler ignores the contents and
 * reacts to the event alone.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerPropsGamePieceController;

// A piece became selected for a move.
class GamePieceSelectedEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    // Both values default to null, so Selected() returns null until a piece is given here or
    // through SetSelected.
    explicit GamePieceSelectedEventArgs(Core::CoreSystem::ObjectReference _owner,
                                        Runtime::Ref<Runtime::GameObject> _selector = nullptr,
                                        Runtime::Ref<PlayerPropsGamePieceController> _selected = nullptr)
        : MutableEventArgs(_owner), selector(_selector), selected(_selected)
    {
    }

    // The scene object of the selecting player.
    Runtime::GameObject* Selector() const { return selector.Get(); }
    PlayerPropsGamePieceController* Selected() const { return selected.Get(); }

    void SetSelector(Core::CoreSystem::ObjectReference _caller, Runtime::Ref<Runtime::GameObject> _selector)
    {
        CheckOwner(_caller);
        selector = _selector;
    }
    void SetSelected(Core::CoreSystem::ObjectReference _caller,
                     Runtime::Ref<PlayerPropsGamePieceController> _selected)
    {
        CheckOwner(_caller);
        selected = _selected;
    }

private:
    Runtime::Ref<Runtime::GameObject> selector;
    Runtime::Ref<PlayerPropsGamePieceController> selected;
};

} // namespace Quorvel::Game::Tessik::Engine
