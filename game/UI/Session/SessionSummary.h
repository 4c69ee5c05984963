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

    // The finished session to summarise: none when there is no session or the only one is still
    // open; with two or more the second-to-last, since the last is the one the current scene opened.
    static const Engine::SessionConfig::FrameList*
    ChooseFinishedSession(const Engine::SessionFrameDictionary& _sessions,
                          const Core::CoreSystem::Guid& _openSessionId);
    // The same choice over the run's sessions; the open one is the SessionManager's, if the scene has one.
    static const Engine::SessionConfig::FrameList* FinishedSession();
};

} // namespace Quorvel::Game::Tessik::UI
