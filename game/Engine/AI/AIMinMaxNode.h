#pragma once

#include "game/Engine/AI/AIMinMaxNodeType.h"
#include "game/Engine/CellPosition.h"

namespace Quorvel::Game::Tessik::Engine
{

// Part of the AI's vocabulary; no algorithm of the AI reads or writes it.
class AIMinMaxNode
{
public:
    CellPosition CellPositon() const { return cellPositon; }
    void CellPositon(CellPosition _cellPositon) { cellPositon = _cellPositon; }
    AIMinMaxNodeType NodeType() const { return nodeType; }
    void NodeType(AIMinMaxNodeType _nodeType) { nodeType = _nodeType; }

private:
    CellPosition cellPositon;
    AIMinMaxNodeType nodeType = AIMinMaxNodeType::Empty;
};

} // namespace Quorvel::Game::Tessik::Engine
