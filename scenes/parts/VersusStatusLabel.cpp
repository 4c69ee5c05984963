/*
 * Turns the state of the round into one line of text. While the round runs, the per-frame update
 * compares the active player, the phase and the whole seconds left with the values last shown. The
 * end-of-round event replaces that line with the result and ends the polling, so the result is not
 * overwritten. Both paths write through the same method.
 */
#include "scenes/parts/VersusStatusLabel.h"

#include "core/Engine/GameState/GameStateController.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Gameplay/EndGame/EndGameTimedOutModel.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"

#include <cmath>

namespace Quorvel::Game::Tessik::Scenes
{

using namespace Engine;

namespace
{

std::string NameOf(const PlayerController* _player)
{
    return _player != nullptr ? _player->MetaData()->PlayerName() : std::string("Nobody");
}

// Completes the sentence "wins with ..."; NotInARow leaves the switch and gets the same fallback
// as a value outside the enumeration.
const char* RowName(GamePiecesInARowType _rowType)
{
    switch (_rowType)
    {
    case GamePiecesInARowType::Horizontal:
        return "a row";
    case GamePiecesInARowType::Vertical:
        return "a column";
    case GamePiecesInARowType::Diagonal:
        return "a diagonal";
    case GamePiecesInARowType::NotInARow:
        break;
    }
    return "no row";
}

} // namespace

void VersusStatusLabel::Start()
{
    if (auto* controller = Core::Engine::GameStateController::Instance())
    {
        controller->GameStateEndedEvent.Subscribe(gameStateEndedHandler);
        // Remembered so that OnDestroy removes the handler only if it was added; without a
        // controller at this point the label never shows a result.
        isSubscribed = true;
    }
}

void VersusStatusLabel::OnDestroy()
{
    if (auto* controller = Core::Engine::GameStateController::Instance(); controller && isSubscribed)
    {
        controller->GameStateEndedEvent.Unsubscribe(gameStateEndedHandler);
    }
}

void VersusStatusLabel::Update()
{
    const PlayersTurnManager* turns = PlayersTurnManager::Instance();
    const GameplayManager* gameplay = GameplayManager::Instance();
    if (hasResult || turns == nullptr || gameplay == nullptr || gameplay->Phase() == nullptr)
    {
        return;
    }
    const auto* countDown = turns->SessionCountDown();
    // Rounds up, so 4.2 seconds left shows as 5 and 0 appears only when the time is used up. A
    // negative duration is clamped to 0, which leaves -1 free to mean that there is no countdown.
    const int secondsLeft =
        countDown != nullptr ? static_cast<int>(std::ceil(std::max(0.0, countDown->Duration()))) : -1;
    // Rebuilt only when something shown changed, so a steady frame allocates nothing.
    if (turns->ActivePlayer() == shownPlayer && gameplay->Phase() == shownPhase &&
        secondsLeft == shownSeconds)
    {
        return;
    }
    shownPlayer = turns->ActivePlayer();
    shownPhase = gameplay->Phase();
    shownSeconds = secondsLeft;
    std::string status = NameOf(shownPlayer) + " to move - " + shownPhase->Name();
    if (secondsLeft >= 0)
    {
        status += " - " + std::to_string(secondsLeft) + " s";
    }
    Show(std::move(status));
}

void VersusStatusLabel::ShowResult(const Core::Engine::GameStateEndedEventArgs& _args)
{
    // Set before the kind of ending is known: an ending of neither type below leaves the last line
    // standing, and Update still stops.
    hasResult = true;
    if (const auto* row = dynamic_cast<const EndGameGamePiecesInARowModel*>(_args.EndGame().get()))
    {
        Show(NameOf(row->Player.Get()) + " wins with " + RowName(row->RowType) + "!");
    }
    else if (const auto* timeout = dynamic_cast<const EndGameTimedOutModel*>(_args.EndGame().get()))
    {
        Show(NameOf(timeout->Player.Get()) + " wins: the opponent ran out of time");
    }
}

void VersusStatusLabel::Show(std::string _text)
{
    if (_text == text)
    {
        return;
    }
    text = std::move(_text);
    if (label)
    {
        label->Text(text);
    }
}

} // namespace Quorvel::Game::Tessik::Scenes
