#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "game/Engine/Utilities/LineSegment.h"
#include "runtime/object/Ref.h"
#include "runtime/render/LineRenderer.h"
#include "runtime/space/Vector3.h"

#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;

// Builds the board's drawn lines once, at creation: the segments the rules read (published with the
// board geometry) and the polyline that draws them. Needs the tiles manager created first.
class LevelPropsTileLineManger : public Core::Engine::ManagerBaseSingleton<LevelPropsTileLineManger>
{
public:
    Runtime::Ref<Runtime::LineRenderer> line;
    // Shifts every drawn vertex, and so every point a piece moves to.
    Runtime::Vector3 offset;

    Runtime::Vector3 Offset() const { return offset; }
    const std::vector<Utilities::LineSegment>& Segments() const { return segments; }

    // Where a point is drawn and where a piece moving to it stops: cell corner, plus the cell centre,
    // plus the offset.
    Runtime::Vector3 PointPosition(const LevelPropsTileData& _point) const;

protected:
    void OnSingletonAwake() override;

private:
    void GenerateLines();

    std::vector<Utilities::LineSegment> segments;
};

} // namespace Quorvel::Game::Tessik::Engine
