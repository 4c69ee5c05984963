/*
 * Adds the winner, the kind of win and the move count to the elapsed time that the base class
 * writes.
 */
#include "game/UI/Panels/UIGameOverArcadeBehaviour.h"

#include "game/UI/Panels/UIResultTexts.h"

namespace Quorvel::Game::Tessik::UI
{

void UIGameOverArcadeBehaviour::UpdateTextElements()
{
    UIGameOverBehaviourBase::UpdateTextElements();
    // With no stored result the three labels below keep the text they had.
    if (!endGame)
    {
        return;
    }
    if (moveCountText)
    {
        moveCountText->Text(UIResultTexts::MoveCount(*endGame));
    }
    if (textWinner)
    {
        textWinner->Text(UIResultTexts::Winner(*endGame));
    }
    if (textTypeLineWinner)
    {
        textTypeLineWinner->Text(UIResultTexts::WinType(*endGame));
    }
}

} // namespace Quorvel::Game::Tessik::UI
