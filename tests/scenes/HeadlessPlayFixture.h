#pragma once

#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTileLineManger.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/space/Camera.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Scenes
{

// What the headless scene fixtures share: a world on the simulated clock, frames, and presses where a
// person would make them, at the screen points of pieces and board points.
class HeadlessPlayFixture : public ::testing::Test
{
protected:
    using Cell = Engine::CellPosition;

    // _waitFrames: how many frames RunUntil waits by default.
    explicit HeadlessPlayFixture(int _waitFrames) : waitFrames(_waitFrames) {}

    void Frames(int _count)
    {
        for (int i = 0; i < _count; ++i)
            loop.RunFrame();
    }

    // Runs frames until the condition holds; false if it still does not after _maxFrames.
    bool RunUntil(const std::function<bool()>& _condition) { return RunUntil(_condition, waitFrames); }
    bool RunUntil(const std::function<bool()>& _condition, int _maxFrames)
    {
        for (int i = 0; i < _maxFrames && !_condition(); ++i)
            loop.RunFrame();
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

    // Whether the round is over, as far as Move waits for it.
    virtual bool RoundOver() const
    {
        return Core::Engine::GameStateManager::Instance()->State() == Core::Engine::GameState::Ended;
    }

    // The player on turn picks up _piece and names _cell; returns once the turn has passed or the round
    // is over.
    void Move(Engine::PlayerPropsGamePieceController& _piece, Cell _cell)
    {
        Engine::PlayerController* mover = ActivePlayer();
        PressAt(PiecePosition(_piece));
        PressAt(PointPosition(_cell));
        ASSERT_TRUE(RunUntil([&] { return ActivePlayer() != mover || RoundOver(); }))
            << "the move to (" << _cell.x << ", " << _cell.y << ") did not end the turn";
    }
    // The player on turn places a spare piece on _cell.
    void Place(Cell _cell) { Move(SparePiece(*ActivePlayer()), _cell); }

    // The pieces' sounds and the music play into SDL's dummy driver, as in a headless run of the game.
    Runtime::AudioDevice audio{true};
    Runtime::World world;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop{world, clock};

private:
    int waitFrames;
};

} // namespace Quorvel::Game::Tessik::Scenes
