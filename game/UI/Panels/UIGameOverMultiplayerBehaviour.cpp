/*
 * Lets the arcade version fill all labels, then overwrites the winner and win-type texts from the
 * local player's side.
 */
#include "game/UI/Panels/UIGameOverMultiplayerBehaviour.h"

#include "game/Engine/Gameplay/EndGame/EndGameBase.h"
#include "game/Engine/Players/PlayerOneManager.h"
#include "game/UI/Panels/UIResultTexts.h"

namespace Quorvel::Game::Tessik::UI
{

void UIGameOverMultiplayerBehaviour::UpdateTextElements()
{
    UIGameOverArcadeBehaviour::UpdateTextElements();
    const auto* endGameBase = dynamic_cast<const Engine::EndGameBase*>(endGame.get());
    // A null endGame also casts to null, so this check covers both a missing result and one that
    // is no EndGameBase; the arcade texts then stand.
    if (endGameBase == nullptr)
    {
        return;
    }
    const auto* local = Engine::PlayerOneManager::Instance();
    // Without a PlayerOneManager this is false, so the winner is named and a time-out reads "You
    // timed out".
    const bool localWon = local && endGameBase->Player == local->playerController;
    if (textWinner)
    {
        textWinner->Text(localWon ? std::string("You Win") : UIResultTexts::Winner(*endGame));
    }
    if (textTypeLineWinner)
    {
        textTypeLineWinner->Text(
            UIResultTexts::WinType(*endGame, localWon ? "Other player timed out" : "You timed out"));
    }
}

} // namespace Quorvel::Game::Tessik::UI
