#pragma once

#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Board/LevelPropsTileLineManger.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/space/Camera.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TextLabel.h"
#include "runtime/ui/Toggle.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace Quorvel::Game::Tessik::Scenes
{

// Plays the offline game headless as a person would: starts at the main menu, clicks buttons and
// toggles by their screen rectangles and presses pieces and board points, on the simulated clock.
// The stored preferences live in a folder of the test's own.
class OfflineGameFixture : public ::testing::Test
{
protected:
    using Cell = Engine::CellPosition;

    OfflineGameFixture()
    {
        std::filesystem::remove_all(prefsFolder);
        Engine::PlayerPrefs::UseFolder(prefsFolder);
    }
    ~OfflineGameFixture() override
    {
        Engine::PlayerPrefs::Store().DeleteAll();
        Engine::PlayerPrefs::Store().Save();
        std::filesystem::remove_all(prefsFolder);
    }

    void Load(const char* _scene)
    {
        world.Scenes().LoadScene(_scene);
        world.Scenes().ApplyPendingLoad();
        Frames(2);
    }
    void Frames(int _count)
    {
        for (int i = 0; i < _count; ++i)
            loop.RunFrame();
    }
    bool RunUntil(const std::function<bool()>& _condition, int _maxFrames = 1200)
    {
        for (int i = 0; i < _maxFrames && !_condition(); ++i)
            loop.RunFrame();
        return _condition();
    }
    const std::string& ActiveScene() { return world.Scenes().ActiveScene().name; }

    void ClickAt(Runtime::Vector2 _screenPoint)
    {
        world.Input().MoveMouse(_screenPoint);
        Frames(1);
        world.Input().PressMouseButton(0);
        Frames(1);
        world.Input().ReleaseMouseButton(0);
        Frames(2);
    }
    // Clicks the middle of the active control whose scene object has that name (buttons are named
    // after their text).
    template <class TControl = Runtime::Button> void Click(const std::string& _name)
    {
        TControl* control = nullptr;
        for (auto* candidate : world.FindObjectsOfType<TControl>())
            if (candidate->Owner().Name() == _name && candidate->Owner().ActiveInHierarchy())
                control = candidate;
        ASSERT_NE(control, nullptr) << "no control named " << _name;
        Runtime::Canvas::ForceUpdateCanvases();
        const auto& rect = control->template GetComponent<Runtime::RectTransform>()->CanvasRect();
        ClickAt({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }

    // A text shown anywhere in the scene, by its exact content.
    bool Shows(const std::string& _text) const
    {
        for (auto* label : world.FindObjectsOfType<Runtime::TextLabel>())
            if (label->Text() == _text && label->Owner().ActiveInHierarchy())
                return true;
        return false;
    }

    Engine::PlayerController* ActivePlayer() const
    {
        return Engine::PlayersTurnManager::Instance()->ActivePlayer();
    }
    void PressAt(Runtime::Vector3 _worldPoint)
    {
        const auto screen = Runtime::Camera::Main(world)->WorldToScreenPoint(_worldPoint);
        world.Input().MoveMouse({screen.x, screen.y});
        world.Input().PressMouseButton(0);
        Frames(1);
        world.Input().ReleaseMouseButton(0);
        Frames(2);
    }
    // The player on turn places a spare piece on _cell and the turn passes (or the game ends).
    void Place(Cell _cell)
    {
        auto* mover = ActivePlayer();
        Engine::PlayerPropsGamePieceController* spare = nullptr;
        for (const auto& piece : mover->MetaData()->GamePieces)
            if (piece->MetaData()->TileData == nullptr)
            {
                spare = piece.Get();
                break;
            }
        ASSERT_NE(spare, nullptr);
        PressAt(spare->Transform().Position());
        auto* tile = Engine::LevelPropsTilesManager::Instance()->Tiles().at(_cell);
        PressAt(Engine::LevelPropsTileLineManger::Instance()->PointPosition(*tile));
        ASSERT_TRUE(RunUntil(
            [&]
            {
                return ActivePlayer() != mover ||
                       Core::Engine::GameStateManager::Instance()->State() == Core::Engine::GameState::Ended;
            }));
    }
    // Deploys so that _winner completes the top row, whoever starts; returns once the game is over.
    void WinTopRow(const std::string& _winner)
    {
        const Cell winnerCells[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
        const Cell loserCells[] = {{0, -2, 0}, {2, -1, 0}, {1, -2, 0}};
        int won = 0;
        int lost = 0;
        while (won < 3)
        {
            if (ActivePlayer()->MetaData()->playerName == _winner)
            {
                Place(winnerCells[won++]);
                continue;
            }
            ASSERT_LT(lost, 3);
            Place(loserCells[lost++]);
        }
        // The turn may pass before the row is found, one delivery later.
        ASSERT_TRUE(RunUntil(
            [] {
                return Core::Engine::GameStateManager::Instance()->State() == Core::Engine::GameState::Ended;
            }));
        Frames(3);
    }

    std::filesystem::path prefsFolder = std::filesystem::temp_directory_path() / "tessik-offline-scene-test";
    // The music and effects play into SDL's dummy driver, as in a headless run of the game.
    Runtime::AudioDevice audio{true};
    Runtime::World world;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop{world, clock};
};

} // namespace Quorvel::Game::Tessik::Scenes
