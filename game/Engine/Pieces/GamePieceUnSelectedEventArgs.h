/*
 * Tells handlers which piece lost its selection and which object caused it. The motion behaviour
 * fills one instance in Awake and raises it twice at each arrival, first on the piece's event and
 * then through the player's controller. PlayerSelectionBehaviour clears its player's selection
 * only when UnSelected() is the piece it has stored.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerPropsGamePieceController;

// A piece lost the selection.
class GamePieceUnSelectedEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit GamePieceUnSelectedEventArgs(Core::CoreSystem::ObjectReference _owner,
                                          Runtime::Ref<Runtime::GameObject> _unSelector = nullptr,
                                          Runtime::Ref<PlayerPropsGamePieceController> _unSelected = nullptr)
        : MutableEventArgs(_owner), unSelector(_unSelector), unSelected(_unSelected)
    {
    }

    // The scene object of the player, or of the piece that arrived.
    Runtime::GameObject* UnSelector() const { return unSelector.Get(); }
    // Handlers compare this pointer by identity, so a null here matches no stored piece and leaves
    // the selection as it is.
    PlayerPropsGamePieceController* UnSelected() const { return unSelected.Get(); }

    void SetUnSelector(Core::CoreSystem::ObjectReference _caller,
                       Runtime::Ref<Runtime::GameObject> _unSelector)
    {
        CheckOwner(_caller);
        unSelector = _unSelector;
    }
    void SetUnSelected(Core::CoreSystem::ObjectReference _caller,
                       Runtime::Ref<PlayerPropsGamePieceController> _unSelected)
    {
        CheckOwner(_caller);
        unSelected = _unSelected;
    }

private:
    Runtime::Ref<Runtime::GameObject> unSelector;
    Runtime::Ref<PlayerPropsGamePieceController> unSelected;
};

} // namespace Quorvel::Game::Tessik::Engine
