#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;

// A board point was pressed and is a legal target for the selector's piece.
class TileSelectedEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit TileSelectedEventArgs(Core::CoreSystem::ObjectReference _owner,
                                   Runtime::Ref<Runtime::GameObject> _selector = nullptr,
                                   LevelPropsTileData* _selected = nullptr)
        : MutableEventArgs(_owner), selector(_selector), selected(_selected)
    {
    }

    // The scene object of the pressing player.
    Runtime::GameObject* Selector() const { return selector.Get(); }
    LevelPropsTileData* Selected() const { return selected; }

    void SetSelector(Core::CoreSystem::ObjectReference _caller, Runtime::Ref<Runtime::GameObject> _selector)
    {
        CheckOwner(_caller);
        selector = _selector;
    }
    void SetSelected(Core::CoreSystem::ObjectReference _caller, LevelPropsTileData* _selected)
    {
        CheckOwner(_caller);
        selected = _selected;
    }

private:
    Runtime::Ref<Runtime::GameObject> selector;
    // Points live as long as the board.
    LevelPropsTileData* selected;
};

} // namespace Quorvel::Game::Tessik::Engine
