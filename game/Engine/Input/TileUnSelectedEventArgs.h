#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;

// The point pressed before lost its highlight because another one was pressed.
class TileUnSelectedEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit TileUnSelectedEventArgs(Core::CoreSystem::ObjectReference _owner,
                                     Runtime::Ref<Runtime::GameObject> _unSelector = nullptr,
                                     LevelPropsTileData* _unSelected = nullptr)
        : MutableEventArgs(_owner), unSelector(_unSelector), unSelected(_unSelected)
    {
    }

    // The scene object of the pressing player.
    Runtime::GameObject* UnSelector() const { return unSelector.Get(); }
    LevelPropsTileData* UnSelected() const { return unSelected; }

    void SetUnSelector(Core::CoreSystem::ObjectReference _caller,
                       Runtime::Ref<Runtime::GameObject> _unSelector)
    {
        CheckOwner(_caller);
        unSelector = _unSelector;
    }
    void SetUnSelected(Core::CoreSystem::ObjectReference _caller, LevelPropsTileData* _unSelected)
    {
        CheckOwner(_caller);
        unSelected = _unSelected;
    }

private:
    Runtime::Ref<Runtime::GameObject> unSelector;
    // Points live as long as the board.
    LevelPropsTileData* unSelected;
};

} // namespace Quorvel::Game::Tessik::Engine
