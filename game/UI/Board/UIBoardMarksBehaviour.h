#pragma once

#include "game/Engine/CellPosition.h"
#include "game/Engine/GamePiecesInARowType.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/render/LineRenderer.h"
#include "runtime/render/SpriteRenderer.h"

#include <vector>

namespace Quorvel::Game::Tessik::Engine
{
class IGamePhase;
class PlayerController;
class PlayerPropsGamePieceController;
} // namespace Quorvel::Game::Tessik::Engine

namespace Quorvel::Game::Tessik::UI
{

// Marks on the board that explain the game to the players: the points the selected piece may go to,
// the point of the last move, and once the round is won the winning row (a ring round each of its
// pieces and a line through them). It reads the round each frame and moves its marks only when what
// it shows changes, so a steady frame allocates nothing.
class UIBoardMarksBehaviour : public Runtime::Component
{
public:
    // World units: the pieces' diameter, which the marks are sized by.
    float pieceDiameter = 0.9f;
    int sortingOrder = 3;

    UIBoardMarksBehaviour() { ReceiveUpdates(true); }
    UIBoardMarksBehaviour(const UIBoardMarksBehaviour&) = delete;

    // The cells of the row the winner's pieces make (_cells: the winner's pieces on the board), or none.
    static std::vector<Engine::CellPosition> WinningRow(const std::vector<Engine::CellPosition>& _cells,
                                                        Engine::GamePiecesInARowType _rowType,
                                                        int _rowLength);

protected:
    void Start() override;
    void Update() override;

private:
    // What the destination marks were computed for.
    struct SelectionKey
    {
        const Engine::PlayerController* player = nullptr;
        const Engine::PlayerPropsGamePieceController* piece = nullptr;
        const void* target = nullptr;
        const Engine::IGamePhase* phase = nullptr;
        std::size_t moves = 0;
        bool started = false;
        bool operator==(const SelectionKey&) const = default;
    };

    Runtime::SpriteRenderer& AddMark(Runtime::SpritePtr _sprite, Runtime::Color _color, int _order);
    void ShowDestinations(const SelectionKey& _key);
    void ShowLastMove(std::size_t _moves);
    void ShowWinningRow();
    static void Hide(std::vector<Runtime::Ref<Runtime::SpriteRenderer>>& _marks, std::size_t _from);
    void Place(Runtime::SpriteRenderer& _mark, Engine::CellPosition _cell) const;

    std::vector<Runtime::Ref<Runtime::SpriteRenderer>> destinationMarks;
    std::vector<Runtime::Ref<Runtime::SpriteRenderer>> rowMarks;
    Runtime::Ref<Runtime::SpriteRenderer> lastMoveMark;
    Runtime::Ref<Runtime::LineRenderer> rowLine;
    SelectionKey shownSelection;
    std::size_t shownMoves = 0;
    bool rowShown = false;
};

} // namespace Quorvel::Game::Tessik::UI
