#include "scenes/ComputerScene.h"

#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "game/Engine/AI/Managers/AIMinMaxManager.h"
#include "game/Engine/Input/PlayerInputManager.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Settings/GameSettingsManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"
#include "scenes/parts/ComputerSeat.h"

#include <stdexcept>

namespace Quorvel::Game::Tessik::Scenes
{

using namespace Engine;

namespace
{

// The seat's mouse no longer plays for it.
void RemoveHumanInput(Runtime::World& _world, Runtime::GameObject& _seat)
{
    // A seat without this component is left as it is. HandHumanSeatsToComputer recognises a
    // person's seat by the same component, so removing it also marks the seat as handed over.
    if (auto* input = _seat.GetComponent<PlayerInputManager>())
    {
        _world.DestroyImmediate(*input);
    }
}

} // namespace

ComputerSceneSettings ComputerRound(std::int32_t _side, std::int32_t _piecesPerPlayer,
                                    std::int32_t _winRowCount, float _pointSpacing)
{
    ComputerSceneSettings settings;
    // Replaces the whole versus part, so the names must be set after it. The opponent and the AI
    // settings keep their defaults.
    settings.versus = VersusSettings(_side, _piecesPerPlayer, _winRowCount, _pointSpacing);
    settings.versus.playerOneName = "Player";
    settings.versus.playerTwoName = "Computer";
    return settings;
}

void BuildComputerScene(Runtime::World& _world, const ComputerSceneSettings& _settings)
{
    ComposedScene scene = AddEngineRoot(_world, SystemSetUp::None);
    AddRound(scene, _settings.versus, {Seat{}, Seat{_settings.opponent, _settings.aiSettings}});
    AddStatusLine(scene);
}

// The loaded scene is searched here, unlike in a part: the scene was built without knowing that a
// seat would change hands. It has one update manager, so the search cannot pick the wrong one.
void HandSeatToComputer(Runtime::World& _world, PlayerController& _player, const AISettings& _aiSettings)
{
    const Runtime::World::AwakeBatch batch(_world);
    if (_world.FindObjectOfType<AIMinMaxManager>() == nullptr)
    {
        auto* updateManager = _world.FindObjectOfType<Core::Engine::UpdateManager>();
        if (updateManager == nullptr)
        {
            throw std::logic_error("ComputerScene - the scene has no update manager");
        }
        AddComputerManagers(updateManager->Owner(), *updateManager, _aiSettings);
    }
    RemoveHumanInput(_world, _player.Owner());
    AddComputerPlayer(_player, _aiSettings);
}

void HandSeatToPerfectPlayer(Runtime::World& _world, PlayerController& _player)
{
    // Checked before the seat changes, so a refused seat keeps its human input.
    const auto* settings = _world.FindObjectOfType<GameSettingsManager>();
    RequirePerfectBoard(settings == nullptr ? Vector2Int{} : settings->Settings().BoardSize());
    const Runtime::World::AwakeBatch batch(_world);
    RemoveHumanInput(_world, _player.Owner());
    AddPerfectPlayer(_player);
}

int HandHumanSeatsToComputer(Runtime::World& _world, const AISettings& _aiSettings)
{
    const Runtime::World::AwakeBatch batch(_world);
    int seats = 0;
    for (PlayerController* player : _world.FindObjectsOfType<PlayerController>())
    {
        // Seats without human input, such as those already played by the computer, are skipped and
        // not counted. The first seat handed over brings the shared managers and later ones reuse
        // them.
        if (player->Owner().GetComponent<PlayerInputManager>() != nullptr)
        {
            HandSeatToComputer(_world, *player, _aiSettings);
            ++seats;
        }
    }
    return seats;
}

} // namespace Quorvel::Game::Tessik::Scenes
