// With diagnostic logging on, a round's path can be read from the log: every deferred raise and
// delivery is one line naming the event, the sender, the receiver and the frame.
#include "core/System/Logging/Logging.h"
#include "runtime/log/LogCapture.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

class DeferredEventTraceTest : public OfflineGameFixture
{
protected:
    // EnableLogging is a static flag shared by the whole test process; the destructor runs even
    // when an assertion has ended the body early, so later tests do not inherit it.
    ~DeferredEventTraceTest() override { Core::CoreSystem::Logging::EnableLogging = false; }
};

// Keeps the order of the capture's entries, which both the path search and the frame comparison
// rely on.
std::vector<std::string> Trace(const Runtime::LogCapture& _capture)
{
    std::vector<std::string> trace;
    for (const Runtime::LogEntry& entry : _capture.Entries())
        if (entry.message.starts_with("Deferred "))
            trace.push_back(entry.message);
    return trace;
}

std::uint64_t FrameOf(const std::string& _line)
{
    // The last marker in the line counts, and 8 is its length: "..., frame 12" gives 12. Without a
    // marker npos + 8 wraps to 7, and stoull throws on the text there.
    return std::stoull(_line.substr(_line.rfind(", frame ") + 8));
}

TEST_F(DeferredEventTraceTest, PressMoveTurnEndWinAndPanelCanBeReadFromTheLog)
{
    {
        Runtime::LogCapture logOff;
        Load("TwoPlayers3x3"); // its first turn starts: deferred events, but no trace while logging is off
        EXPECT_EQ(Trace(logOff), std::vector<std::string>{});
    }
    Core::CoreSystem::Logging::EnableLogging = true;
    Runtime::LogCapture capture;
    WinTopRow(ActivePlayer()->MetaData()->playerName);
    const std::vector<std::string> trace = Trace(capture);

    // Matched as prefixes: the second stops inside the piece's name so that any piece fits, the
    // others just before the frame number.
    const char* path[] = {
        "Deferred PlayerInputMouseDownEventArgs raised by PlayerInputManager on 'Controller' for "
        "PlayerPropsGamePiecesInputManager on 'Controller', frame ",
        "Deferred GamePieceMoveEventArgs from PlayerSelectionBehaviour on 'Controller' delivered to "
        "PlayerPropsGamePieceMotionBehaviour on 'Piece",
        "Deferred GameplayTurnEndedEventArgs from PlayersTurnManager on 'Players' delivered to "
        "GameplayGamePiecesInARowBehaviour on 'Gameplay', frame ",
        "Deferred GameplayGamePiecesInARowEventArgs from GameplayGamePiecesInARowBehaviour on 'Gameplay' "
        "delivered to EndGameGamePiecesInARowBehaviour on 'EndGame', frame ",
        "Deferred GameStateEndedEventArgs from EndedGameStateCommand delivered to UIGameOverArcadeBehaviour "
        "on "
        "'GameOverPanel', frame ",
    };
    auto at = trace.begin();
    for (const char* step : path)
    {
        // The search resumes at the previous match, so other lines may lie between two steps, but
        // a step logged only earlier is not found.
        at = std::find_if(at, trace.end(), [&](const std::string& _line) { return _line.starts_with(step); });
        ASSERT_NE(at, trace.end()) << "no '" << step << "' after the previous step";
    }
    // Equal frames pass, since several events can share one frame; only a step backwards fails.
    for (std::size_t i = 1; i < trace.size(); ++i)
        EXPECT_LE(FrameOf(trace[i - 1]), FrameOf(trace[i])) << trace[i];
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
