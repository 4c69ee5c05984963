#pragma once

#include "core/Engine/GameState/GameStateController.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/World.h"
#include "scenes/VersusScene.h"
#include "tests/scenes/HeadlessPlayFixture.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvel::Game::Tessik::Scenes
{

// Plays a round of a versus scene headless: builds the scene, runs frames on the simulated clock and
// presses where a person would, at the screen points of pieces and board points.
class VersusRoundFixture : public HeadlessPlayFixture
{
protected:
    VersusRoundFixture() : HeadlessPlayFixture(600) {}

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

    Engine::PlayerController& Player(int _index) const
    {
        return *Engine::PlayersTurnManager::Instance()->Players().at(static_cast<std::size_t>(_index));
    }
    // The piece that stands on _cell.
    Engine::PlayerPropsGamePieceController& PieceOn(Cell _cell) const { return *Point(_cell).GamePiece(); }

    bool GameEnded() const { return endReason != nullptr; }
    bool RoundOver() const override { return GameEnded(); }

    // What the game-over screens would see.
    std::shared_ptr<const Core::Engine::IEndGame> endReason;
    int endings = 0;
    struct IllegalMove
    {
        Engine::PlayerController* player;
        Engine::PlayerPropsGamePieceController* piece;
        Engine::LevelPropsTileData* tile;
        Engine::IllegalMoveReason reason;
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
        illegalMoves.push_back({_args.Player(), _args.Piece(), _args.IllegalTile(), _args.Reason()});
    }};
};

} // namespace Quorvel::Game::Tessik::Scenes
