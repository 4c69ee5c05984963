/*
 * Folds the piece positions of a round into one 32-bit number that two devices can compare. The
 * map's ascending keys fix the order of the players, and a piece adds only its tile's index or a
 * no-tile value, so no pointer enters the result. The order of GamePieces and of the tile list
 * counts too: the same position listed in another order gives another number.
 */
#include "game/Online/Multiplayer/NetworkBoardDigest.h"

#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

namespace
{

// FNV-1a, 32 bits.
class Fnv1a
{
public:
    void Add(std::uint32_t _value)
    {
        // Takes the low byte first by shifting, so the machine's byte order has no effect. The
        // unsigned product wraps modulo 2^32, which the hash relies on.
        for (int shift = 0; shift < 32; shift += 8)
        {
            hash = (hash ^ ((_value >> shift) & 0xFFu)) * 16777619u;
        }
    }
    std::uint32_t Value() const { return hash; }

private:
    std::uint32_t hash = 2166136261u;
};

} // namespace

std::int32_t
NetworkBoardDigest(const std::map<std::int32_t, Runtime::Ref<Engine::PlayerController>>& _playersByViewId)
{
    // Tile indices start at 0, so a spare piece needs a value of its own to differ from a piece on
    // the first tile.
    constexpr std::uint32_t spare = 0xFFFFFFFFu;
    const auto* tiles = Engine::LevelPropsTilesManager::Instance();
    Fnv1a digest;
    for (const auto& [viewId, player] : _playersByViewId)
    {
        digest.Add(static_cast<std::uint32_t>(viewId));
        if (!player)
        {
            continue;
        }
        for (const auto& piece : player->MetaData()->GamePieces)
        {
            const Engine::LevelPropsTileData* tile = piece ? piece->MetaData()->TileData : nullptr;
            std::uint32_t point = spare;
            if (tile != nullptr && tiles != nullptr)
            {
                const auto& list = tiles->TileList();
                const auto found = std::find(list.begin(), list.end(), tile);
                point = found == list.end() ? spare : static_cast<std::uint32_t>(found - list.begin());
            }
            digest.Add(point);
        }
    }
    // The cast keeps the bit pattern, so the number fits the signed digest argument of
    // NetworkEndTurn.
    return static_cast<std::int32_t>(digest.Value());
}

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
