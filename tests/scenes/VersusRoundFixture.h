#pragma once

#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTileLineManger.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/events/EventHandler.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/space/Camera.h"
#include "scenes/VersusScene.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Quorvel::Game::Tessik::Scenes
{

// Plays a round of a versus scene headless: builds the scene, runs frames on the simulated clock and
// presses where a person would, at the screen points of pieces and board points.
class VersusRoundFixture : public ::testing::Test
{
protected:
    using Cell = Engine::CellPosition;

    static VersusSceneSettings ThreeByThree()
    {
        // Untimed, and player one starts, so that a test decides when turns end.
        VersusSceneSettings settings = VersusSettings(3, 3, 3, 2.0f);
        settings.gameSettings.enablePlayerTurnTime = false;
        settings.startingPlayerIndex = 0;
        return settings;
    }

    // Builds the scene as a scene load does and runs its first frame.
    void Start(const VersusSceneSettings& _settings)
    {
        {
            Runtime::World::AwakeBatch batch(world);
            BuildVersusScene(world, _settings);
        }
        Core::Engine::GameStateController::Instance()->GameStateEndedEvent.Subscribe(endRecorder);
        Engine::GameplayController::Instance()->IllegalMoveEvent.Subscribe(illegalMoveRecorder);
        Frames(2);
    }

    void TearDown() override
    {
        if (auto* controller = Core::Engine::GameStateController::Instance())
            controller->GameStateEndedEvent.Unsubscribe(endRecorder);
        if (auto* controller = Engine::GameplayController::Instance())
            controller->IllegalMoveEvent.Unsubscribe(illegalMoveRecorder);
    }

    void Frames(int _count)
    {
        for (int i = 0; i < _count; ++i)
            loop.RunFrame();
    }

    // Runs frames until the condition holds; false if it still does not after _maxFrames.
    bool RunUntil(const std::function<bool()>& _condition, int _maxFrames = 600)
    {
        for (int i = 0; i < _maxFrames; ++i)
        {
            if (_condition())
                return true;
            loop.RunFrame();
        }
        return _condition();
    }

    // A mouse press and release at a world point, as the player on turn would make it.
    void PressAt(Runtime::Vector3 _worldPoint)
    {
        const Runtime::Vector3 screen = Runtime::Camera::Main(world)->WorldToScreenPoint(_worldPoint);
        world.Input().MoveMouse({screen.x, screen.y});
        world.Input().PressMouseButton(0);
        Frames(1);
        world.Input().ReleaseMouseButton(0);
        Frames(2);
    }

    Engine::PlayerController& Player(int _index) const
    {
        return *Engine::PlayersTurnManager::Instance()->Players().at(static_cast<std::size_t>(_index));
    }
    Engine::PlayerController* ActivePlayer() const
    {
        return Engine::PlayersTurnManager::Instance()->ActivePlayer();
    }

    Engine::PlayerPropsGamePieceController& SparePiece(const Engine::PlayerController& _player) const
    {
        for (const auto& piece : _player.MetaData()->GamePieces)
            if (piece->MetaData()->TileData == nullptr)
                return *piece;
        throw std::logic_error("the player has no spare piece");
    }

    Engine::LevelPropsTileData& Point(Cell _cell) const
    {
        return *Engine::LevelPropsTilesManager::Instance()->Tiles().at(_cell);
    }
    Runtime::Vector3 PointPosition(Cell _cell) const
    {
        return Engine::LevelPropsTileLineManger::Instance()->PointPosition(Point(_cell));
    }
    Runtime::Vector3 PiecePosition(const Engine::PlayerPropsGamePieceController& _piece) const
    {
        return _piece.Transform().Position();
    }

    // The player on turn picks up _piece and names _cell; returns once the turn has passed or the game
    // has ended.
    void Move(Engine::PlayerPropsGamePieceController& _piece, Cell _cell)
    {
        Engine::PlayerController* mover = ActivePlayer();
        PressAt(PiecePosition(_piece));
        PressAt(PointPosition(_cell));
        ASSERT_TRUE(RunUntil([&] { return ActivePlayer() != mover || GameEnded(); }))
            << "the move to (" << _cell.x << ", " << _cell.y << ") did not end the turn";
    }
    // The player on turn places a spare piece on _cell.
    void Place(Cell _cell) { Move(SparePiece(*ActivePlayer()), _cell); }
    // The piece that stands on _cell.
    Engine::PlayerPropsGamePieceController& PieceOn(Cell _cell) const { return *Point(_cell).GamePiece(); }

    bool GameEnded() const { return endReason != nullptr; }

    // The pieces' sounds play into SDL's dummy driver, as in a headless run of the game.
    Runtime::AudioDevice audio{true};
    Runtime::World world;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop{world, clock};

    // What the game-over screens would see.
    std::shared_ptr<const Core::Engine::IEndGame> endReason;
    int endings = 0;
    struct IllegalMove
    {
        Engine::PlayerController* player;
        Engine::PlayerPropsGamePieceController* piece;
        Engine::LevelPropsTileData* tile;
    };
    std::vector<IllegalMove> illegalMoves;

private:
    template <class TArgs> class Recorder : public Runtime::EventHandler<TArgs>
    {
    public:
        explicit Recorder(std::function<void(TArgs&)> _record) : record(std::move(_record)) {}
        void Invoke(Runtime::EventSender, TArgs& _args) override { record(_args); }

    private:
        std::function<void(TArgs&)> record;
    };

    Recorder<Core::Engine::GameStateEndedEventArgs> endRecorder{[this](auto& _args)
                                                                {
                                                                    endReason = _args.EndGame();
                                                                    ++endings;
                                                                }};
    Recorder<Engine::IllegalMoveEventArgs> illegalMoveRecorder{[this](auto& _args) {
        illegalMoves.push_back({_args.Player(), _args.Piece(), _args.IllegalTile()});
    }};
};

} // namespace Quorvel::Game::Tessik::Scenes
