#pragma once

#include "game/Engine/Game/Session/SessionConfig.h"
#include "game/Engine/Game/Session/SessionFrameDictionary.h"
#include "game/Engine/GamePiecesInARowType.h"

namespace Quorvel::Game::Tessik::UI
{

// What the session summaries compute from the rounds of a finished session.
class SessionSummary
{
public:
    int wins = 0;
    int losses = 0;
    double averageRoundTime = 0;
    Engine::GamePiecesInARowType mostWinType = Engine::GamePiecesInARowType::NotInARow;

    // Over the rounds that have statistics: wins are rounds won by a person, losses rounds won
    // by the computer; the most frequent row kind counts the persons' wins, and on a tie the kind
    // first met later wins.
    static SessionSummary Of(const Engine::SessionConfig::FrameList& _rounds);

    // The rounds of the session played last in this run (the one that just ended, when the summary
    // follows a session); null before any.
    static const Engine::SessionConfig::FrameList* FinishedSession();
};

} // namespace Quorvel::Game::Tessik::UI
