#include "apps/tessik/RealTimePacedClock.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/System/Platform/SystemMetaData.h"
#include "game/Engine/AI/AIWorkerPool.h"
#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/GameplayHelpers.h"
#include "runtime/events/EventCallback.h"
#include "scenes/ComputerScene.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <chrono>
#include <fmt/format.h>
#include <memory>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// From the main menu by clicks, a mode and 3x3, then Play; every seat a person would play is handed to the
// computer, as --autoplay does, and the round runs on frames paced by the wall clock (the computer's
// time-outs are real milliseconds, the turn time is frame time). The game-over panel must show what the
// board and the turns say happened.
class AutoplayFromMenuTest : public OfflineGameFixture
{
protected:
    void TearDown() override
    {
        if (auto* controller = Core::Engine::GameStateController::Instance())
            controller->GameStateEndedEvent.Unsubscribe(ended);
        for (std::size_t i = 0; i < turnEndedCallbacks.size(); ++i)
            if (Engine::PlayerController* player = players[i].Get())
                player->TurnEndedEvent.Unsubscribe(*turnEndedCallbacks[i]);
        Engine::AIWorkerPool::WaitIdle();
    }

    // Records each placed or slid piece per player, and the game time at the end.
    void Watch()
    {
        for (const auto& player : Engine::PlayersTurnManager::Instance()->Players())
        {
            Engine::PlayerController* mover = player.Get();
            players.emplace_back(mover);
            moves.push_back(0);
            const std::size_t index = moves.size() - 1;
            turnEndedCallbacks.push_back(
                std::make_unique<Runtime::EventCallback<Engine::PlayerTurnEndedEventArgs>>(
                    [this, index](Runtime::EventSender, Engine::PlayerTurnEndedEventArgs& _args)
                    { moves[index] += _args.GamePiece() != nullptr ? 1 : 0; }));
            mover->TurnEndedEvent.Subscribe(*turnEndedCallbacks.back());
        }
        Core::Engine::GameStateController::Instance()->GameStateEndedEvent.Subscribe(ended);
        roundStart = world.Time().Time();
    }

    // The player whose pieces stand in a row, with the row's kind; none when no row is on the board.
    std::pair<std::size_t, Engine::GamePiecesInARowType> RowOnTheBoard() const
    {
        const auto geometry = Engine::BoardGeometry::Current();
        const int rowLength = 3;
        for (std::size_t index = 0; index < players.size(); ++index)
        {
            std::vector<Engine::CellPosition> cells;
            for (const auto& piece : players[index]->MetaData()->GamePieces)
                if (const auto* tile = piece->MetaData()->TileData)
                    cells.push_back(tile->CellPosition());
            const auto row = Engine::GameplayHelpers::AreGamePiecesInARow(*geometry, cells, rowLength);
            if (row != Engine::GamePiecesInARowType::NotInARow)
                return {index, row};
        }
        return {players.size(), Engine::GamePiecesInARowType::NotInARow};
    }

    static const char* KindName(Engine::GamePiecesInARowType _row)
    {
        switch (_row)
        {
        case Engine::GamePiecesInARowType::Horizontal:
            return "Horizontal";
        case Engine::GamePiecesInARowType::Vertical:
            return "Vertical";
        case Engine::GamePiecesInARowType::Diagonal:
            return "Diagonal";
        case Engine::GamePiecesInARowType::NotInARow:
            break;
        }
        return "none";
    }

    static std::string GameTimeText(int _seconds)
    {
        return fmt::format("Game Time - {0}m:{1}s", _seconds / 60, _seconds % 60);
    }

    ::Tessik::RealTimePacedClock pacedClock{Runtime::SimulatedClock::defaultStep};
    Runtime::FrameLoop pacedLoop{world, pacedClock};
    std::vector<Runtime::Ref<Engine::PlayerController>> players;
    std::vector<int> moves;
    std::vector<std::unique_ptr<Runtime::EventCallback<Engine::PlayerTurnEndedEventArgs>>> turnEndedCallbacks;
    std::shared_ptr<const Core::Engine::IEndGame> endReason;
    double roundStart = 0;
    double roundEnd = 0;
    Runtime::EventCallback<Core::Engine::GameStateEndedEventArgs> ended{
        [this](Runtime::EventSender, Core::Engine::GameStateEndedEventArgs& _args)
        {
            endReason = _args.EndGame();
            roundEnd = world.Time().Time();
        }};
};

// Two Players, so that both seats are the autoplayed computer's with the test's short time-out (a computer
// mode's own seat keeps its scene's 10 s).
TEST_F(AutoplayFromMenuTest, TheGameOverPanelTellsTheRoundAsItWasPlayed)
{
    Load("MainMenu");
    Click("Two Players");
    Click<Runtime::Toggle>("3x3");
    Click("Play");
    ASSERT_EQ(ActiveScene(), "TwoPlayers3x3");

    Engine::AISettings settings;
    settings.timeout = 1000; // bounds the test; a 3x3 decision takes milliseconds
    settings.maxTreeBytes = std::int64_t{96} << 20;
    ASSERT_EQ(HandHumanSeatsToComputer(world, settings), 2);
    Watch();
    // The first turn started before the seats changed hands.
    ActivePlayer()->Owner().GetComponent<Engine::AIGamePieceSelectionBehaviour>()->SelectGamePiece();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (endReason == nullptr && std::chrono::steady_clock::now() < deadline)
        pacedLoop.RunFrame();
    ASSERT_NE(endReason, nullptr) << "the round did not end";
    Frames(3);

    const auto [winner, row] = RowOnTheBoard();
    ASSERT_LT(winner, players.size()) << "the round ended with no row on the board (a time-out?)";
    const std::string winnerName = players[winner]->MetaData()->playerName;
    EXPECT_TRUE(Shows("Player " + winnerName + " Wins")) << winnerName;
    EXPECT_TRUE(Shows(fmt::format("Won by {0} alignment", KindName(row))));
    EXPECT_TRUE(Shows(fmt::format("Move Count - {0}", moves[winner])));
    // The panel's clock counts whole seconds of the round; allow the frame or two between its start
    // and stop and the round's.
    const double played = roundEnd - roundStart;
    const double slack = 2 * Runtime::SimulatedClock::defaultStep;
    EXPECT_TRUE(Shows(GameTimeText(static_cast<int>(played - slack))) ||
                Shows(GameTimeText(static_cast<int>(played + slack))))
        << "played " << played << " s";
}

// The perfect opponent has no 5x5 scene: choosing it turns 3x3 on and locks 5x5 until another mode is chosen.
TEST_F(OfflineGameFixture, ThePerfectOpponentIsChosenOnTheSmallBoardOnly)
{
    Load("MainMenu");
    const auto toggle = [&](const std::string& _name)
    {
        for (auto* candidate : world.FindObjectsOfType<Runtime::Toggle>())
            if (candidate->Owner().Name() == _name)
                return candidate;
        return static_cast<Runtime::Toggle*>(nullptr);
    };
    const std::string& sceneName = Core::CoreSystem::SystemMetaData::Instance()->GameSceneName;
    Click("Versus Computer");
    Click<Runtime::Toggle>("5x5");
    ASSERT_EQ(sceneName, "VersusComputer5x5");

    Click("Perfect Opponent");
    EXPECT_EQ(sceneName, "Perfect3x3");
    EXPECT_TRUE(toggle("3x3")->IsOn());
    EXPECT_FALSE(toggle("5x5")->Interactable());
    Click<Runtime::Toggle>("5x5");
    EXPECT_EQ(sceneName, "Perfect3x3") << "a locked toggle ignores the click";

    Click("Two Players");
    EXPECT_TRUE(toggle("5x5")->Interactable());
    Click<Runtime::Toggle>("5x5");
    EXPECT_EQ(sceneName, "TwoPlayers5x5");
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
