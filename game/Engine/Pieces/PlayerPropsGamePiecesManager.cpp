#include "game/Engine/Pieces/PlayerPropsGamePiecesManager.h"

#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Settings/GameSettingsManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerPropsGamePiecesManager::Awake()
{
    Pieces.push_back(gamePiecePrefab);
    const Runtime::Vector3 origin = gamePiecePrefab->Transform().LocalPosition();
    const std::int32_t piecesPerPlayer = GameSettingsManager::Required().Settings().GamePiecesPerPlayer();
    // One batch for all copies: ending a copy's own batch wakes whatever else is waiting, and the player
    // manager, which collects the pieces, must not wake before the last copy exists.
    const Runtime::World::AwakeBatch copies(World());
    for (std::int32_t i = 1; i < piecesPerPlayer; ++i)
    {
        PlayerPropsGamePieceController& copy = World().Instantiate(*gamePiecePrefab, &Owner());
        const auto step = static_cast<float>(i);
        copy.Transform().LocalPosition({origin.x + padding.x * step, origin.y + padding.y * step, origin.z});
        Pieces.emplace_back(&copy);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
