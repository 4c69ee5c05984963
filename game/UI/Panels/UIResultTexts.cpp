/*
 * Builds the result texts from the abstract end of a game. Dynamic casts find out which kind of
 * end it is, and WinnerMetaData gives Winner and MoveCount the winning player's data. Missing data
 * leads to a fallback text, not an error.
 */
#include "game/UI/Panels/UIResultTexts.h"

#include "game/Engine/Gameplay/EndGame/EndGameBase.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Gameplay/EndGame/EndGameTimedOutModel.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/UI/Text/UITextFormat.h"

#include <fmt/format.h>

namespace Quorvel::Game::Tessik::UI
{
namespace
{

// Returns null when the end is not an EndGameBase, names no player, or the player has no metadata;
// callers must check.
const Engine::PlayerMetaData* WinnerMetaData(const Core::Engine::IEndGame& _endGame)
{
    const auto* endGame = dynamic_cast<const Engine::EndGameBase*>(&_endGame);
    const auto* winner = endGame ? endGame->Player.Get() : nullptr;
    return winner ? winner->MetaData() : nullptr;
}

} // namespace

std::string UIResultTexts::Winner(const Core::Engine::IEndGame& _endGame)
{
    const auto* metaData = WinnerMetaData(_endGame);
    // Without metadata the name is empty and the text becomes "Player", two spaces, "Wins".
    return fmt::format("Player {0} Wins", metaData ? metaData->playerName : std::string());
}

std::string UIResultTexts::WinType(const Core::Engine::IEndGame& _endGame, const std::string& _timedOutText)
{
    if (const auto* row = dynamic_cast<const Engine::EndGameGamePiecesInARowModel*>(&_endGame))
    {
        return fmt::format("Won by {0} alignment", UITextFormat::WinTypeName(row->RowType));
    }
    if (const auto* timedOut = dynamic_cast<const Engine::EndGameTimedOutModel*>(&_endGame))
    {
        // The caller's own text takes precedence over the name of the player who timed out.
        if (!_timedOutText.empty())
        {
            return _timedOutText;
        }
        // This is the player whose time ran out, not the winner that WinnerMetaData looks up. With
        // the name "Ann" the text is "Ann ran out of time".
        const auto* player = timedOut->TimedOutPlayer.Get();
        const auto* metaData = player ? player->MetaData() : nullptr;
        return metaData ? fmt::format("{0} ran out of time", metaData->playerName) : "Other player timed out";
    }
    return {};
}

std::string UIResultTexts::MoveCount(const Core::Engine::IEndGame& _endGame)
{
    const auto* metaData = WinnerMetaData(_endGame);
    // Five entries in the winner's PlayerMoves give "Move Count - 5"; without a winner the count
    // is 0.
    return fmt::format("Move Count - {0}", metaData ? metaData->PlayerMoves.size() : 0);
}

std::string UIResultTexts::GameTime(const Core::Engine::StatElapseTime* _stat)
{
    return _stat ? UITextFormat::GameTime(_stat->DisplayName(), _stat->Value()) : std::string();
}

std::string UIResultTexts::PlayerLevel(std::int32_t _level)
{
    return fmt::format("Level {0}", _level);
}

} // namespace Quorvel::Game::Tessik::UI
