/*
 * Checks the ownership rule shared by the reusable event argument classes: each is built with an
 * owner, and its setter takes the caller as first argument and throws when that is a different
 * object. One test builds an argument object of each class for the same owner and runs all the
 * setters through a common list.
 */
#include "game/Engine/Gameplay/GamePhaseChangedEventArgs.h"
#include "game/Engine/Gameplay/GameplayGamePiecesInARowEventArgs.h"
#include "game/Engine/Input/IllegalMoveEventArgs.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "game/Engine/Input/TileSelectedEventArgs.h"
#include "game/Engine/Pieces/GamePieceMoveEventArgs.h"
#include "game/Engine/Players/GameplayTurnEndedEventArgs.h"
#include "game/Engine/Players/PlayerTurnEndedEventArgs.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{
namespace
{

// Owner and stranger are both of this type, so a refusal has to depend on which object calls, not
// on its class.
struct Raiser
{
    virtual ~Raiser() = default;
};

// Every reusable argument object refuses changes from anybody but the component that built it, and
// accepts them from its owner.
TEST(EventArgsOwnerTest, OnlyTheOwnerChangesReusableArguments)
{
    Raiser owner;
    Raiser stranger;
    GamePhaseChangedEventArgs phase(&owner);
    GameplayGamePiecesInARowEventArgs row(&owner);
    IllegalMoveEventArgs illegal(&owner);
    PlayerInputMouseDownEventArgs press(&owner);
    TileSelectedEventArgs tile(&owner);
    GamePieceMoveEventArgs move(&owner);
    GameplayTurnEndedEventArgs turnEnded(&owner);
    PlayerTurnEndedEventArgs playerTurnEnded(&owner);

    // Wrapping each setter in a function of the caller alone lets one loop cover classes with
    // different setters. The lambdas capture the argument objects by reference, so those are
    // declared first and outlive the list.
    const std::vector<std::function<void(const Raiser&)>> setters{
        [&](const Raiser& _caller) { phase.SetGamePhase(&_caller, nullptr); },
        [&](const Raiser& _caller) { row.SetRowType(&_caller, GamePiecesInARowType::Diagonal); },
        [&](const Raiser& _caller) { illegal.SetIllegalTile(&_caller, nullptr); },
        [&](const Raiser& _caller) { press.SetMouseButton(&_caller, 0); },
        [&](const Raiser& _caller) { tile.SetSelected(&_caller, nullptr); },
        [&](const Raiser& _caller) {
            move.SetDestination(&_caller, {1.0f, 2.0f, 0.0f});
        },
        [&](const Raiser& _caller) { turnEnded.SetPlayer(&_caller, nullptr); },
        [&](const Raiser& _caller) { playerTurnEnded.SetGamePiece(&_caller, nullptr); },
    };
    for (std::size_t i = 0; i < setters.size(); ++i)
    {
        // The stranger goes first, which also shows that a refused call leaves the object usable
        // by its owner. Null payloads are accepted; only the caller is checked.
        EXPECT_THROW(setters[i](stranger), std::invalid_argument) << "setter " << i;
        EXPECT_NO_THROW(setters[i](owner)) << "setter " << i;
    }
    EXPECT_EQ(row.RowType(), GamePiecesInARowType::Diagonal);
    EXPECT_EQ(move.Destination(), (Runtime::Vector3{1.0f, 2.0f, 0.0f}));
}

} // namespace
} // namespace Quorvel::Game::Tessik::Engine
