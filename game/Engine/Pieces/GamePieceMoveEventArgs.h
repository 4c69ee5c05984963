#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/space/Vector3.h"

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;

// An order to move a piece to a board point.
class GamePieceMoveEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit GamePieceMoveEventArgs(Core::CoreSystem::ObjectReference _owner,
                                    Runtime::Vector3 _destination = {},
                                    LevelPropsTileData* _tileData = nullptr)
        : MutableEventArgs(_owner), destination(_destination), tileData(_tileData)
    {
    }

    // The world position of the target point.
    Runtime::Vector3 Destination() const { return destination; }
    LevelPropsTileData* TileData() const { return tileData; }

    void SetDestination(Core::CoreSystem::ObjectReference _caller, Runtime::Vector3 _destination)
    {
        CheckOwner(_caller);
        destination = _destination;
    }
    void SetTileData(Core::CoreSystem::ObjectReference _caller, LevelPropsTileData* _tileData)
    {
        CheckOwner(_caller);
        tileData = _tileData;
    }

private:
    Runtime::Vector3 destination;
    // Points live as long as the board, which outlives every move.
    LevelPropsTileData* tileData;
};

} // namespace Quorvel::Game::Tessik::Engine
