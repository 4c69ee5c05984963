#pragma once

#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/AI/AIWorkerPool.h"
#include "core/Online/Common/BackgroundFileWriter.h"
#include "core/Online/Common/OnlineDataFolder.h"
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/object/World.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TextLabel.h"
#include "runtime/ui/Toggle.h"
#include "tests/scenes/HeadlessPlayFixture.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace Quorvel::Game::Tessik::Scenes
{

// Plays the offline game headless as a person would: starts at the main menu, clicks buttons and
// toggles by their screen rectangles and presses pieces and board points, on the simulated clock.
// The stored preferences and the online files live in a folder of the test's own; no backend is
// reachable, so the game plays offline.
class OfflineGameFixture : public HeadlessPlayFixture
{
protected:
    OfflineGameFixture() : HeadlessPlayFixture(1200)
    {
        std::filesystem::remove_all(prefsFolder);
        Engine::PlayerPrefs::UseFolder(prefsFolder);
        Core::Online::OnlineDataFolder::Use(prefsFolder);
        Core::Online::PlayFabClientAPI::UseTransport({});
    }
    ~OfflineGameFixture() override
    {
        // The computer's workers (a decision, a seat's pre-fault of its tree memory) hold only copies,
        // but must not outlive the test.
        Engine::AIWorkerPool::WaitIdle();
        Engine::PlayerPrefs::Store().DeleteAll();
        Engine::PlayerPrefs::Store().Save();
        Core::Online::BackgroundFileWriter::Flush();
        std::filesystem::remove_all(prefsFolder);
    }

    void Load(const char* _scene)
    {
        world.Scenes().LoadScene(_scene);
        world.Scenes().ApplyPendingLoad();
        Frames(2);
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

    // One folder per test process: CTest runs each test as its own process, in parallel.
    std::filesystem::path prefsFolder =
        std::filesystem::temp_directory_path() / ("tessik-offline-scene-test-" + std::to_string(::getpid()));
};

} // namespace Quorvel::Game::Tessik::Scenes
